#include <tavernwick/edit/ValueRules.h>

#include <tavernwick/common/Limits.h>
#include <tavernwick/common/NumberText.h>
#include <tavernwick/common/Split.h>
#include <tavernwick/platform/controls/Keys.h>
#include <tavernwick/platform/text/Blanks.h>
#include <tavernwick/platform/text/Numbers.h>

namespace tavernwick {
namespace {

constexpr std::pair<char32_t, TCharType> ExtraCharacters[] = {
    {U'.', ctPeriod}, {U'-', ctMinus}, {U',', ctConmma}, {U'\'', ctQuoted}, {U'"', ctDQuoted},
};

/// For the date and time kinds, which are in the same order.
MomentForm FormOf(TNumericType kind)
{
    return MomentForm(kind - ntDateym);
}

TErrorType CheckRange(const ValueRules& rules, const Decimal& value)
{
    return value > rules.maxValue ? erMaxValue : value < rules.minValue ? erMinValue : erNone;
}

/// A blank, a zero, and a text that is no number.
Verdict ValidateZero(const ValueRules& rules, const QString& text, const QString& committed, bool modified)
{
    if (rules.need && IsBlank(text))
        return {erNeeded, text};
    if (!rules.zeroDisp)
        return {};
    // Entry shows a zero as "0" or as nothing, and this brings its committed form back. But a zero or a blank
    // that has taken the place of another number is meant.
    const bool replacesNumber =
        (IsBlank(text) || ReadTypedNumber(text)) && !rules.ValueOfNumber(committed).IsZero();
    return {erNone, modified || IsBlank(committed) || replacesNumber ? text : committed};
}

Verdict ValidateQuantity(const ValueRules& rules, const QString& text, const Decimal& value)
{
    if (const TErrorType error = CheckRange(rules, value))
        return {error, text};
    // The value that was checked is the one shown.
    if (rules.charTypes & ctConmma)
        return {erNone, FormatNumber(value.ToString(), rules.charTypes & ctPeriod ? rules.decimals : 0)};
    return {erNone, value.ToFixed(rules.decimals)};
}

Verdict ValidateZeroFilled(const ValueRules& rules, const QString& text, bool modified)
{
    if (IsBlank(text))
        return rules.need
                   ? Verdict{erNeeded, text}
                   : Verdict{erNone, rules.zeroDisp && !modified ? ZeroFilled(0, rules.maxValue) : QString()};

    const bool whole = !text.contains(u'.') && !text.contains(u',');
    if (!whole)
        return {erNotValue, text};
    const Decimal value = ReadTypedNumber(Trim(text)).value_or(0);
    if (const TErrorType error = CheckRange(rules, value))
        return {error, text};
    return {erNone, value.IsZero() && !rules.zeroDisp ? QString() : ZeroFilled(value, rules.maxValue)};
}

Verdict ValidateDateTime(const ValueRules& rules, const QString& text)
{
    if (IsBlank(text))
        return rules.need ? Verdict{erNeeded, text} : Verdict{};
    const QString formatted = rules.IsDate() ? rules.CheckDate(text) : rules.CheckTime(text);
    return formatted.isEmpty() ? Verdict{rules.IsDate() ? erDate : erTime, text} : Verdict{erNone, formatted};
}

/// Whether the text ends in a month and a day, with at most a year before them.
bool HasMonthAndDay(const QString& text)
{
    QStringList parts;
    const int count = Line_GetS(text, QStringLiteral("/"), parts);
    return (count == 2 || count == 3) && TryStrToInt(parts[count - 2]) && TryStrToInt(parts[count - 1]);
}

} // namespace

Decimal ValueRules::ValueOfNumber(const QString& text) const
{
    return CountedDecimals(ReadTypedNumber(Trim(text)).value_or(0), decimals);
}

Verdict ValueRules::Validate(const QString& text, const QString& committed, bool modified) const
{
    if (IsNumeric() && !IsFigureOrSign(text))
        return {erNotValue, text};
    if (IsQuantity()) {
        const Decimal value = ValueOfNumber(text);
        return value.IsZero() ? ValidateZero(*this, text, committed, modified)
                              : ValidateQuantity(*this, text, value);
    }
    if (kind == ntZeroFillInteger)
        return ValidateZeroFilled(*this, text, modified);
    return IsDateTime() ? ValidateDateTime(*this, text) : Verdict{erNone, text};
}

bool ValueRules::SameValue(const QString& text, const QString& committed) const
{
    if (IsDateTime())
        return ReadDateTime(text) == ReadDateTime(committed);
    if (IsNumeric() && !zeroDisp)
        return ValueOfNumber(Trim(text)) == ValueOfNumber(Trim(committed));
    return Trim(text) == Trim(committed);
}

QString ValueRules::EditingText(const QString& text, const QString& committed, bool blankZero) const
{
    const QString zero = QStringLiteral("0");
    const QString bare = NormalizeNumber(text);
    const QString shown = bare == zero && blankZero ? QString() : bare;
    const Verdict now = Validate(text, committed, false);
    const Verdict then = Validate(shown, committed, false);
    if (now.error == then.error && (now.error != erNone || now.text == then.text))
        return shown;
    return bare == zero && !IsBlank(text) && Validate(zero, committed, false) == now ? zero : text;
}

QString ValueRules::CheckDate(const QString& text) const
{
    const bool readable = !IsBlank(text) && (kind == ntDateym || (kind == ntDateymd && HasMonthAndDay(text)));
    const auto value = readable ? ReadDateTime(text) : std::nullopt;
    return value ? WriteDateTime(*value) : QString();
}

QString ValueRules::CheckTime(const QString& text) const
{
    const auto value = IsTime() && !IsBlank(text) ? ReadDateTime(text) : std::nullopt;
    return value ? WriteDateTime(*value) : QString();
}

std::optional<TDateTime> ValueRules::ReadDateTime(const QString& text) const
{
    if (!IsDateTime())
        return {};
    return IsBlank(text) ? BlankDateTime() : ReadTypedMoment(FormOf(kind), text);
}

QString ValueRules::WriteDateTime(TDateTime value) const
{
    return FormatDateTime(IsDateTime() ? MomentMask(FormOf(kind)) : WholeMomentMask, value);
}

char32_t ValueRules::Admit(char32_t character) const
{
    const auto* extra = std::ranges::find(ExtraCharacters, character, &std::pair<char32_t, TCharType>::first);
    const bool allowed = extra == std::end(ExtraCharacters) || charTypes & extra->second;
    if (!IsNumeric() && !IsDateTime())
        return allowed ? character : 0;
    if ((character >= U'0' && character <= U'9') || character == U'\b' || IsEditingShortcut(character))
        return character;
    // Every sign on the numeric keypad types the separator.
    if (IsDateTime())
        return std::u32string_view(U"*+-./:").find(character) == std::u32string_view::npos ? 0
               : IsDate()                                                                  ? U'/'
                                                                                           : U':';
    return (character == U'-' || character == U'.') && allowed ? character : 0;
}

std::optional<QString> ValueRules::Insertion(const QString& text, const QString& before, const QString& after,
                                             int maxLength) const
{
    std::optional<FigureRule> number;
    if (IsNumeric()) {
        number = FigureRule{
            .commas = charTypes & ctConmma ? FigureRule::Commas::Groups : FigureRule::Commas::None,
            .decimals = HasDecimals() && charTypes & ctPeriod ? decimals : 0,
            .sign = bool(charTypes & ctMinus),
        };
    }
    const auto admit = [this](char32_t character) { return Admit(character); };
    return tavernwick::Insertion(text, before, after,
                                 {admit, IsNumeric() || IsDateTime(), number, maxLength});
}

} // namespace tavernwick
