/*
 * Keeps the kind, range, length, decimals and admitted characters of a grid column in step with
 * each other. Each setter changes its own value and then adjusts those that depend on it, mostly
 * by way of SetChars, which grants a period or a minus only if the decimals or the minimum call
 * for it. The setters of the range return a complaint, or an empty text on success.
 */
#include <tavernwick/grid/ColumnRules.h>

#include <tavernwick/common/Limits.h>
#include <tavernwick/grid/GridText.h>
#include <tavernwick/platform/text/Format.h>

#include <cmath>

namespace tavernwick {

namespace {

constexpr int MaxDecimals = 10;
constexpr int MaxDigits = 18;
constexpr int MaxWholeDigits = 10;

struct KindLimits {
    int maxLength;
    long double minValue, maxValue;
};

// Indexed by the kind's value, so the rows must stay in the order of the enumeration.
constexpr KindLimits LimitsOfKind[] = {
    {0, 0, 0},              // ntgDontCare
    {10, INT_MIN, INT_MAX}, // ntgInteger
    {5, 0, 99999},          // ntgZeroFillInteger
    {12, INT_MIN, INT_MAX}, // ntgExtend
    {12, INT_MIN, INT_MAX}, // ntgCurrency
    {7, 0, 0},              // ntgDateym
    {10, 0, 0},             // ntgDateymd
    {5, 0, 0},              // ntgTimehm
    {8, 0, 0},              // ntgTimehms
    {7, 0, 0},              // ntgWareki
};

} // namespace

void ColumnRules::SetKind(TQNumericType value)
{
    // Setting the same kind again keeps a range that was set by hand. An unknown kind must not
    // reach the table below.
    if (value == kind || value < ntgDontCare || value > ntgWareki)
        return;
    // The table's length is only a lower bound for numeric kinds: ntgInteger has 10 there, but
    // -2147483648 needs 11.
    const KindLimits& limits = LimitsOfKind[value];
    minValue = limits.minValue;
    maxValue = limits.maxValue;
    // Room for every figure of the range, the minimum's minus included.
    maxLength = limits.maxLength == 0 || !ColumnRules{value}.IsNumeric()
                    ? limits.maxLength
                    : qMax(limits.maxLength, LengthOfRange(minValue, maxValue, 0));

    const ColumnRules next{value};
    TQCharTypes useful;
    useful.setFlag(ctgPeriod, decimals > 0 && (value == ntgDontCare || next.IsFractional()));
    useful.setFlag(ctgMinus, minValue < 0);
    useful.setFlag(ctgConmma, value != ntgZeroFillInteger && !next.IsMoment());
    // This runs under the old kind, which is replaced last, but with the new minimum. Characters
    // are only taken away here: a new kind never adds one that was not admitted before.
    SetChars(chars & useful);
    if (!chars.testFlag(ctgPeriod))
        decimals = 0;
    kind = value;
}

void ColumnRules::SetChars(TQCharTypes value)
{
    if (kind == ntgDontCare) {
        chars = value;
        return;
    }
    const TQCharTypes changed = chars ^ value;
    if (IsFractional() && changed.testFlag(ctgPeriod)) {
        if (!value.testFlag(ctgPeriod))
            decimals = 0;
        // A period is refused while there are no decimals, so SetDecimals has to store its count
        // before it asks for one.
        chars.setFlag(ctgPeriod, decimals > 0);
    }
    if (IsNumeric() && changed.testFlag(ctgMinus))
        chars.setFlag(ctgMinus, value.testFlag(ctgMinus) && minValue < 0);
    if (IsNumeric())
        chars.setFlag(ctgConmma, value.testFlag(ctgConmma));
}

void ColumnRules::Admit(TQCharType type, bool admitted)
{
    SetChars(TQCharTypes(chars).setFlag(type, admitted));
}

void ColumnRules::SetDecimals(int value)
{
    if (value == decimals || value > MaxDecimals)
        return;
    if (value > 0 && IsFractional()) {
        const int shortest = value + int(qstrlen("0."));
        if (maxLength != 0 && maxLength < shortest)
            maxLength += shortest;
        // The length only grows here: going from 4 decimals to 2 keeps the longer one.
        if (maxLength != 0)
            maxLength = qMax(maxLength, LengthOfRange(minValue, maxValue, value));
        decimals = value;
        Admit(ctgPeriod, true);
        return;
    }
    if (value <= 0)
        Admit(ctgPeriod, false);
    // A positive count for a kind without fractions ends here too, and leaves the admitted
    // characters alone.
    decimals = 0;
}

QString ColumnRules::CheckMagnitude(long double value, bool designing) const
{
    if (designing && (value < INT_MIN || value > INT_MAX))
        return Format(QStringLiteral("設計時には%d～%dしか指定できません。"), {INT_MIN, INT_MAX});
    // The sign does not count towards the digits. A value of 11 digits passes for a fractional
    // kind, but is refused for a whole one below.
    if (!std::isfinite(value) || LengthOfLimit(std::abs(value)) > MaxDigits)
        return QStringLiteral("絶対値が大きすぎます(Max18桁)");
    if (IsWhole() && LengthOfLimit(std::abs(value)) > MaxWholeDigits)
        return QStringLiteral("絶対値が大きすぎます(Max10桁)");
    return {};
}

void ColumnRules::FitToFractionalRange()
{
    maxLength = LengthOfRange(minValue, maxValue, decimals);
    Admit(ctgMinus, minValue < 0);
}

QString ColumnRules::SetMaxValue(long double value, bool designing)
{
    if (value == maxValue)
        return {};
    // A value that fails this check changes nothing, whereas the complaints further down come
    // after the maximum has been replaced. A kind that is not numeric ignores the value without a
    // complaint.
    if (const QString complaint = CheckMagnitude(value, designing); !complaint.isEmpty() || !IsNumeric())
        return complaint;
    if (kind == ntgZeroFillInteger && value < 0) {
        maxValue = LimitsOfKind[kind].maxValue;
        maxLength = LimitsOfKind[kind].maxLength;
        return NegativeZeroFill;
    }
    if (value < minValue) {
        // With a range of 10 to 50, a maximum of 5 becomes 10. To move a range below its present
        // minimum, set the minimum first.
        maxValue = minValue;
        maxLength = LengthOfRange(minValue, maxValue, IsWhole() ? 0 : decimals);
        return MaximumBelowMinimum;
    }
    if (IsWhole()) {
        maxValue = IntPartOf(value);
        maxLength = LengthOfRange(minValue, maxValue, 0);
        // A new maximum can only take the minus away. Granting it is left to SetMinValue.
        if (minValue >= 0)
            Admit(ctgMinus, false);
    } else {
        maxValue = value;
        FitToFractionalRange();
    }
    return {};
}

QString ColumnRules::SetMinValue(long double value, bool designing)
{
    if (value == minValue)
        return {};
    if (const QString complaint = CheckMagnitude(value, designing); !complaint.isEmpty() || !IsNumeric())
        return complaint;
    if (value > maxValue) {
        // The minus follows the sign of the minimum here too, or a stored column would not read back alike.
        minValue = maxValue;
        Admit(ctgMinus, minValue < 0);
        return MinimumAboveMaximum;
    }
    if (kind == ntgZeroFillInteger && value < 0) {
        minValue = 0;
        return NegativeZeroFill;
    }
    if (IsWhole()) {
        minValue = IntPartOf(value);
        maxLength = LengthOfRange(minValue, maxValue, 0);
        // Unlike a new maximum, a negative minimum also admits the minus again.
        Admit(ctgMinus, minValue < 0);
    } else {
        minValue = value;
        FitToFractionalRange();
    }
    return {};
}

} // namespace tavernwick
