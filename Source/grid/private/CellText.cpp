#include <tavernwick/grid/private/CellText.h>

#include <tavernwick/common/Limits.h>
#include <tavernwick/common/NumberText.h>
#include <tavernwick/grid/GridText.h>
#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/text/Blanks.h>
#include <tavernwick/platform/text/Format.h>
#include <tavernwick/platform/text/Numbers.h>

namespace tavernwick::cell {

namespace {

constexpr TDateTime Unreadable = -1;

std::optional<TDateTime> ParseMoment(const ColumnRules& rules, const QString& text)
{
    return rules.IsMoment() ? ReadTypedMoment(rules.Form(), text) : std::nullopt;
}

Read<TDateTime> ReadBlankMoment(const ColumnRules& rules)
{
    const TDateTime value = rules.IsDate() ? BlankDate : 0;
    return {value, rules.kind == ntgDateym ? InvalidFormat : FormatDateTime(MomentMask(rules.Form()), value)};
}

Checked ValidateNumber(const ColumnRules& rules, const QString& text)
{
    const bool zeroFilled = rules.kind == ntgZeroFillInteger;
    if (zeroFilled && text.isEmpty())
        return {ergNone, text};
    const bool whole = !text.contains(u',') && !text.contains(u'.');
    if (!IsFigureOrSign(text) || (zeroFilled && !whole))
        return {ergNotValue, text};
    const Decimal value = zeroFilled ? Decimal(TryStrToInt64(text).value_or(0)) : CommaStrToDecimal(text);
    if (value < Decimal(rules.minValue))
        return {ergMinValue, text};
    if (value > Decimal(rules.maxValue))
        return {ergMaxValue, text};
    if (!zeroFilled && IsBlank(text) && !rules.showsZero)
        return {ergNone, text};
    return {ergNone, FromNumber(rules, value)};
}

Read<TDateTime> ReadEraDate(const QString& code, const EraTable& eras, const QString& mask)
{
    const std::optional<TDateTime> date = eras.DateOf(code);
    if (!date)
        return {Unreadable, InvalidFormat};
    try {
        return {*date, eras.TextOf(code, mask)};
    } catch (const EConvertError&) {
        return {*date, InvalidFormat}; // a faulty mask spoils the text, not the date
    }
}

constexpr std::pair<char32_t, TQCharType> OptionalChars[] = {
    {U'"', ctgDQuoted}, {U'\'', ctgQuoted}, {U',', ctgConmma}, {U'-', ctgMinus}, {U'.', ctgPeriod},
};

bool IsOneOf(char32_t character, std::u32string_view characters)
{
    return characters.find(character) != characters.npos;
}

/// What a key types into a cell of the column, wherever the caret is; 0 when it is refused.
char32_t Typed(const ColumnRules& rules, char32_t character)
{
    if ((rules.kind == ntgDontCare || rules.IsNumeric()) && !AdmitsPunctuation(rules, character))
        return 0;
    // A character beyond 0xFFFF, which an input method commits whole, is no digit and no QChar.
    if (rules.kind == ntgDontCare || (character <= 0xFFFF && IsDigit(QChar(character))))
        return character;
    if (rules.IsDate() && IsOneOf(character, U":/*+-."))
        return U'/';
    if (rules.IsTime() && IsOneOf(character, U":*+-."))
        return U':';
    return rules.IsNumeric() && IsOneOf(character, U"-.,") ? character : 0;
}

} // namespace

bool AdmitsPunctuation(const ColumnRules& rules, char32_t character)
{
    const auto* found = std::ranges::find(OptionalChars, character, &std::pair<char32_t, TQCharType>::first);
    return found == std::end(OptionalChars) || rules.chars.testFlag(found->second);
}

std::optional<QString> Insertion(const ColumnRules& rules, const QString& text, const QString& before,
                                 const QString& after, int maxLength)
{
    std::optional<FigureRule> number;
    if (rules.IsNumeric()) {
        number = FigureRule{
            .commas = rules.chars.testFlag(ctgConmma) ? FigureRule::Commas::Groups : FigureRule::Commas::None,
            .decimals = rules.chars.testFlag(ctgPeriod) ? rules.decimals : 0,
            .sign = rules.chars.testFlag(ctgMinus),
        };
    }
    const auto admit = [&rules](char32_t character) { return Typed(rules, character); };
    return tavernwick::Insertion(text, before, after, {admit, rules.kind != ntgDontCare, number, maxLength});
}

Checked Validate(const ColumnRules& rules, const QString& text)
{
    if (rules.IsNumeric())
        return ValidateNumber(rules, text);
    if (!rules.IsMoment())
        return {ergNone, text};
    if (const std::optional<QString> normal = NormalizeMoment(rules, text))
        return {ergNone, *normal};
    return {rules.IsDate() ? ergDate : ergTime, text};
}

QString ForEditing(const ColumnRules& rules, const QString& text)
{
    // A text that is no number stays, to be corrected.
    return rules.IsAmount() && ReadCellFigure(text) ? StripCommas(text) : text;
}

bool Differ(const ColumnRules& rules, const QString& text, const QString& other)
{
    return rules.IsNumeric() ? CommaStrToDecimal(text) != CommaStrToDecimal(other) : text != other;
}

bool HoldsValue(const ColumnRules& rules, const QString& text)
{
    return rules.IsNumeric() ? !CommaStrToDecimal(text).IsZero() : !IsBlank(text);
}

std::optional<QString> NormalizeMoment(const ColumnRules& rules, const QString& text)
{
    if (const std::optional<TDateTime> moment = ParseMoment(rules, text))
        return FormatDateTime(MomentMask(rules.Form()), *moment);
    return {};
}

QString FromNumber(const ColumnRules& rules, const Decimal& value)
{
    if (rules.kind == ntgZeroFillInteger)
        return ZeroFilled(value, rules.maxValue);
    return value.ToFixed(rules.decimals, rules.chars.testFlag(ctgConmma));
}

std::optional<QString> FromText(const ColumnRules& rules, const QString& text)
{
    if (IsBlank(text))
        return QString();
    if (rules.IsNumeric()) {
        // The program may write a number as the platform writes one, with an exponent. Any other text that is
        // no number is refused rather than taken for zero.
        const std::optional<Decimal> number = ReadFigure(Trim(text), {.exponent = true});
        return number ? std::optional(FromNumber(rules, *number)) : std::nullopt;
    }
    return rules.IsMoment() ? NormalizeMoment(rules, text) : text;
}

QString ReadPlain(const ColumnRules& rules, const QString& text)
{
    if (!rules.IsNumeric())
        return text;
    if (IsBlank(text) && !rules.showsZero)
        return {};
    return rules.IsAmount() ? StripCommas(text) : FromNumber(rules, CommaStrToDecimal(text));
}

Read<Decimal> ReadNumber(const ColumnRules& rules, const QString& text)
{
    if (!rules.IsNumeric())
        return {0, InvalidValueField};
    return {CommaStrToDecimal(text), IsBlank(text) ? QString() : StripCommas(text)};
}

Read<qint64> ReadInteger(const ColumnRules& rules, const QString& text, const QString& mode)
{
    if (!rules.IsNumeric() && !rules.IsDate())
        return {0, InvalidValueField};
    if (IsBlank(text))
        return {0, rules.IsDate() ? FormatDateTime(MomentMask(MomentForm::Date), BlankDate) : QString()};
    if (rules.IsNumeric()) {
        if (const std::optional<qint64> number = RoundToWhole(CommaStrToDecimal(text), mode))
            return {*number, QString::number(*number)};
    } else if (const std::optional<TDateTime> date = ParseMoment(rules, text)) {
        return {RoundToWhole(Decimal(*date), mode).value_or(0), text};
    }
    return {0, InvalidFormat};
}

Read<TDateTime> ReadMoment(const ColumnRules& rules, const QString& text, const EraTable& eras,
                           const QString& eraMask)
{
    if (rules.kind == ntgWareki)
        return ReadEraDate(Trim(text), eras, eraMask);
    if (!rules.IsMoment())
        return {Unreadable, NotDateField};
    if (IsBlank(text))
        return ReadBlankMoment(rules);
    if (const std::optional<TDateTime> moment = ParseMoment(rules, text))
        return {*moment, rules.kind == ntgTimehm ? text + ":00" : text};
    return {Unreadable, InvalidFormat};
}

QString Masked(const ColumnRules& rules, const QString& text, const EraTable& eras, const QString& mask)
{
    if (rules.kind == ntgWareki)
        return eras.TextOf(text, mask);
    if (mask.isEmpty() || rules.kind == ntgDontCare)
        return text;
    if (rules.IsNumeric())
        return FormatFloat(mask, CommaStrToDecimal(text));
    const std::optional<TDateTime> moment = ParseMoment(rules, text);
    if (!moment)
        return {};
    return rules.IsDate() ? FormatDateOrEmpty(mask, *moment) : FormatDateTime(mask, *moment);
}

} // namespace tavernwick::cell
