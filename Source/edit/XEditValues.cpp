/*
 * Converts between the text an edit shows and the values a program reads or assigns: numbers,
 * amounts, dates, strings and dataset fields. No separate value is kept here, so a reader parses
 * the current text by the kind in m_rules, and a writer builds a text that is then formatted and
 * committed. With m_integerResult a date is exchanged as its digits, such as 20091105, and not as
 * a date serial number. Text that holds no number reads as 0.
 */
#include <tavernwick/edit/XEdit.h>

#include <tavernwick/common/FieldText.h>
#include <tavernwick/common/NumberText.h>
#include <tavernwick/platform/system/Application.h>
#include <tavernwick/platform/text/Blanks.h>
#include <tavernwick/platform/text/Format.h>
#include <tavernwick/platform/text/Numbers.h>

// The value in its several forms.

namespace tavernwick {
namespace {

const char NotValueField[] = "Not Value Field";
/// A number in a text of another kind, as the platform's conversion reads one.
constexpr FigureRule PlainNumber{.commas = FigureRule::Commas::None, .exponent = true};
const char InvalidFormat[] = "Invalid Format";

QString WithoutSeparators(QString dateOrTime)
{
    return dateOrTime.remove(u'/').remove(u':');
}

/// "20091105" as "2009/11/05"; empty when the digits are not as many as the kind has.
QString WithSeparators(const QString& digits, TNumericType kind)
{
    // Only the length is checked, not the characters. A text of ten characters such as
    // "2009/11/05" gives an empty result, which the callers take to mean that there was nothing to
    // convert.
    if (kind == ntDateymd && digits.size() == 8)
        return digits.left(4) + u'/' + digits.mid(4, 2) + u'/' + digits.mid(6);
    if (kind == ntDateym && digits.size() == 6)
        return digits.left(4) + u'/' + digits.mid(4);
    return {};
}

/// The bare number that a reader of a numeric field reports beside its value.
QString NumberReport(const ValueRules& rules, const QString& text)
{
    return rules.IsNumeric() ? NormalizeNumber(text) : QString(NotValueField);
}

} // namespace

bool TXEdit::GetIsNull() const
{
    return IsBlank(text());
}

/// The value of any kind as a number.
std::optional<Decimal> TXEdit::ReadNumber() const
{
    if (m_rules.IsNumeric())
        return m_rules.ValueOfNumber(text());
    if (!m_rules.IsDateTime())
        return ReadFigure(Trim(text()), PlainNumber);
    // For "2009/11/05" the digits give 20091105; without m_integerResult the number is the date's
    // serial value.
    return m_integerResult ? ReadFigure(Trim(WithoutSeparators(text())), PlainNumber) : GetAsDateTime();
}

Currency TXEdit::GetAsCurrency() const
{
    // Rounded once, from the number as typed.
    const auto number = m_rules.IsNumeric() ? ReadTypedNumber(text()) : ReadNumber();
    return AmountOf(number.value_or(0));
}

long double TXEdit::GetAsFloat() const
{
    if (m_rules.IsDateTime() && !m_integerResult)
        return GetAsDateTime();
    return ReadNumber().value_or(0).ToFloat().value_or(0);
}

qint64 TXEdit::GetAsInteger() const
{
    // A number is rounded by GetInteger, but a date's serial value is truncated below: 2.75 gives
    // 2, so the time of day never carries it into the next day.
    if (m_rules.IsNumeric())
        return GetInteger();
    if (!m_rules.IsDateTime())
        return TryStrToInt64(text()).value_or(0);
    return ReadNumber().value_or(0).Truncated().ToInt64().value_or(0);
}

Currency TXEdit::GetCurrency(QString* text) const
{
    if (text)
        *text = NumberReport(m_rules, this->text());
    return m_rules.IsNumeric() ? GetAsCurrency() : Currency();
}

long double TXEdit::GetFloat(QString* text) const
{
    if (text)
        *text = NumberReport(m_rules, this->text());
    return m_rules.IsNumeric() ? GetAsFloat() : 0;
}

qint64 TXEdit::GetInteger(QString* mode) const
{
    // The string behind mode goes both ways: it is read here as the rounding mode and overwritten
    // below with the result or the marker. A caller that reuses it must set the mode again before
    // each call.
    const auto whole = RoundToWhole(m_rules.ValueOfNumber(text()), mode ? *mode : QString());
    const qint64 value = m_rules.IsNumeric() ? whole.value_or(0) : 0;
    if (mode)
        *mode = m_rules.IsNumeric() ? QString::number(value) : NotValueField;
    return value;
}

TDateTime TXEdit::GetDate(QString* text) const
{
    const auto value = m_rules.ReadDateTime(this->text());
    // An unreadable text and a blank date may return the same value, so the report is what tells
    // the caller which it was.
    if (text)
        *text = value ? m_rules.WriteDateTime(*value) : InvalidFormat;
    return value.value_or(m_rules.BlankDateTime());
}

QString TXEdit::GetAsString()
{
    // Reading through this method rewrites the edit in its formatted form. If the text is refused
    // it stays as it is, and PeekAsString then returns an empty string.
    SetFormat();
    return PeekAsString();
}

QString TXEdit::PeekAsString() const
{
    // Validates with the same arguments as SetFormat, but keeps the outcome local, so neither the
    // text nor the caret changes.
    auto [error, shown] = m_rules.Validate(text(), m_cancelBuff, isModified());
    if (error != erNone)
        return {};
    if (m_rules.kind == ntZeroFillInteger) {
        // The precision pads with zeros to the smaller of the two lengths: with 5 digits the
        // format is "%.5d", and 42 comes out as "00042".
        const int digits = qMin(GetMaxLength(), maxLength());
        return Format(QStringLiteral("%.%1d").arg(digits), {TryStrToInt64(shown).value_or(0)});
    }
    if (m_rules.IsQuantity() && m_supressConmma && m_rules.charTypes & ctConmma)
        return shown.remove(u',');
    if (m_rules.IsDateTime() && m_integerResult)
        return WithoutSeparators(shown);
    // Turns "2009/11/05" into "11/05/2009". A year and month have only two parts and stay as
    // shown. Bare digits, chosen above, take precedence over this order.
    if (const QStringList parts = shown.split(u'/'); m_rules.IsDate() && m_localSQLDate && parts.size() == 3)
        return parts[1] + u'/' + parts[2] + u'/' + parts[0];
    return shown;
}

void TXEdit::AssignNumber(const Decimal& value, const char* mask)
{
    if (m_rules.IsNumeric()) {
        SetText(FormatFloat(mask, value));
    } else if (m_rules.IsDate() && m_integerResult) {
        // The digits lose the sign, so it is tested separately. 20091105 becomes "2009/11/05"; a
        // negative value or a wrong count of digits leaves the edit unchanged.
        const QString date = WithSeparators(value.IntegerDigits(), m_rules.kind);
        if (!date.isEmpty() && !value.IsNegative())
            SetText(date);
    } else if (m_rules.IsDateTime()) {
        SetText(m_rules.WriteDateTime(TDateTime(StrToFloat(value.ToString()))));
    }
}

void TXEdit::SetAsInteger(qint64 value)
{
    m_rules.IsTime() ? Clear() : AssignNumber(value, "#0");
}

void TXEdit::SetAsDateTime(TDateTime value)
{
    // A numeric edit receives the serial value, without its fraction unless the field has
    // decimals. A date edit is emptied by the blank date and by anything earlier.
    if (m_rules.IsNumeric())
        AssignNumber(m_rules.HasDecimals() ? Decimal(value) : Decimal(value).Truncated(), "#0.##########");
    else if (m_rules.IsDate() && !(value > m_rules.BlankDateTime()))
        Clear();
    else
        SetText(m_rules.WriteDateTime(value));
}

/// As the property, read by Qt, where nothing may be raised: a figure beyond an amount's range is reported.
Currency TXEdit::PeekAsCurrency() const
{
    Currency amount;
    // What the return left in it when it raised is not to be relied on.
    return Guarded([&] { amount = GetAsCurrency(); }) ? amount : Currency();
}

void TXEdit::StoreAsCurrency(Currency value)
{
    Guarded([&] { SetAsCurrency(value); });
}

void TXEdit::StoreAsFloat(double value)
{
    Guarded([&] { SetAsFloat(value); });
}

void TXEdit::StoreAsDateTime(double value)
{
    Guarded([&] { SetAsDateTime(value); });
}

void TXEdit::StoreAsInteger(qint64 value)
{
    Guarded([&] { SetAsInteger(value); });
}

void TXEdit::SetAsString(const QString& text)
{
    const QString date = m_integerResult ? WithSeparators(text, m_rules.kind) : QString();
    // AssignText and not SetText, because SetText commits at once and would put a refused text
    // into m_cancelBuff.
    AssignText(date.isEmpty() ? text : date);
    // As if typed, a zero or a blank stands even with ZeroDisp.
    if (m_rules.IsQuantity())
        setModified(IsBlank(text) || ReadTypedNumber(text));
    if (SetFormat() != erNone) {
        GetCancel();
        setModified(false);
        return;
    }
    // Update formats once more with m_cancelBuff as the committed text, so the buffer has to hold
    // the new text first.
    m_cancelBuff = this->text();
    Update();
}

QString TXEdit::SetDatabase()
{
    const TDataSet* dataSet = GetDataSet();
    if (m_fieldName.isEmpty() || !dataSet || !dataSet->GetActive()) {
        Clear();
        return text();
    }
    const TField& field = dataSet->FieldByName(m_fieldName);
    if (m_rules.IsTime())
        SetText(m_rules.WriteDateTime(field.GetAsDateTime()));
    else if (field.GetDataType() == ftBytes || field.GetDataType() == ftVarBytes)
        SetText(FieldValueText(dataSet, m_fieldName));
    else
        SetText(field.GetAsString());
    // The text as the edit formatted it, which may differ from the field's own string.
    return text();
}

} // namespace tavernwick
