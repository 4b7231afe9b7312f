/*
 * Converts between what a caller hands over, what a record holds and what a getter returns. The
 * helpers each turn a FieldValue into one target type, and those for numbers and moments end in
 * Refuse when nothing fits. ConvertValue picks among them by the field's type when a value is
 * stored, while the getters of TField apply them to the value that the dataset gives for their
 * column.
 */
#include <tavernwick/platform/data/Field.h>

#include <tavernwick/platform/data/DataSet.h>
#include <tavernwick/platform/data/SqlText.h>
#include <tavernwick/platform/text/Blanks.h>
#include <tavernwick/platform/text/CodePage.h>
#include <tavernwick/platform/text/Numbers.h>

namespace tavernwick {
namespace {

[[noreturn]] void Refuse(const TFieldDef& field, const char* kind)
{
    throw EConvertError(
        QStringLiteral("フィールド '%1' の値を%2に変換できません").arg(field.Name, QString::fromUtf8(kind)));
}

QString DateMask(TFieldType type)
{
    return type == ftDate ? "yyyy/mm/dd" : type == ftTime ? "hh:nn:ss" : "c";
}

// Null falls through to an empty text, so callers need no check for it. A moment is written by the
// field's type, not by its own content.
QString ToText(const FieldValue& value, const TFieldDef& field)
{
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* number = std::get_if<Decimal>(&value))
        return field.DataType == ftFloat ? FloatToStr(*number) : number->ToString();
    if (const auto* moment = std::get_if<TDateTime>(&value))
        return FormatDateTime(DateMask(field.DataType), *moment);
    if (const auto* bytes = std::get_if<QByteArray>(&value))
        return FromCodePage932(*bytes);
    if (const auto* state = std::get_if<bool>(&value))
        return *state ? "True" : "False";
    return {};
}

// A boolean counts as 1 or 0, and text is trimmed before parsing. Null, moments and bytes are
// refused, so callers must deal with null first.
Decimal ToNumber(const FieldValue& value, const TFieldDef& field)
{
    if (const auto* number = std::get_if<Decimal>(&value))
        return *number;
    if (const auto* state = std::get_if<bool>(&value))
        return int(*state);
    if (const auto* text = std::get_if<QString>(&value)) {
        if (const auto number = Decimal::Parse(Trim(*text)))
            return *number;
    }
    Refuse(field, "数値");
}

qint64 ToInteger(const FieldValue& value, const TFieldDef& field)
{
    if (const auto integer = ToNumber(value, field).ToInt64())
        return *integer;
    Refuse(field, "整数");
}

TDateTime ToMoment(const FieldValue& value, const TFieldDef& field)
{
    if (const auto* moment = std::get_if<TDateTime>(&value))
        return *moment;
    // The readings are tried in turn, a time alone only after a full date and time has failed.
    // Numbers are refused, not taken as day counts.
    if (const auto* text = std::get_if<QString>(&value)) {
        if (const auto moment = TryStrToDateTime(*text))
            return *moment;
        if (const auto time = TryStrToTime(*text))
            return *time;
        if (const auto moment = ReadSqlDateTime(*text)) // as the server wrote one finer than we keep
            return *moment;
    }
    Refuse(field, "日時");
}

QByteArray ToBytes(const FieldValue& value, const TFieldDef& field)
{
    const auto* bytes = std::get_if<QByteArray>(&value);
    return bytes ? *bytes : ToCodePage932(ToText(value, field));
}

// The two words are compared first, whatever their case; anything else must be a number, and
// nonzero is true. So "TRUE" and 2 give true, 0 gives false.
bool ToState(const FieldValue& value, const TFieldDef& field)
{
    const QString text = ToText(value, field).toLower();
    return text == u"true" || (text != u"false" && !ToNumber(value, field).IsZero());
}

} // namespace

FieldClass ClassOf(TFieldType type)
{
    switch (type) {
    case ftString:
    case ftWideString:
        return FieldClass::String;
    case ftSmallint:
    case ftWord:
    case ftInteger:
    case ftLargeint:
    case ftAutoInc:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
        return FieldClass::Numeric;
    case ftDate:
    case ftTime:
    case ftDateTime:
        return FieldClass::DateTime;
    case ftBytes:
    case ftVarBytes:
        return FieldClass::Binary;
    case ftBlob:
    case ftMemo:
        return FieldClass::Blob;
    case ftBoolean:
        break;
    }
    return FieldClass::Other;
}

// Relies on the order of TFieldType: the integer types must stay together, from ftSmallint to
// ftAutoInc.
bool IsIntegerType(TFieldType type)
{
    return type >= ftSmallint && type <= ftAutoInc;
}

FieldValue ConvertValue(const FieldValue& value, const TFieldDef& definition)
{
    const TFieldType type = definition.DataType;
    // ftMemo is named apart because ClassOf puts it with the blobs, though it holds text.
    const bool holdsText = ClassOf(type) == FieldClass::String || type == ftMemo;
    if (value == FieldValue() || (!holdsText && value == FieldValue(QString())))
        return {};
    if (holdsText)
        return ToText(value, definition);
    // Has to precede the Numeric test, which matches the integer types too and would bypass
    // ToInteger.
    if (IsIntegerType(type))
        return Decimal(ToInteger(value, definition));
    if (ClassOf(type) == FieldClass::Numeric)
        return ToNumber(value, definition);
    if (ClassOf(type) == FieldClass::DateTime)
        return ToMoment(value, definition);
    if (type == ftBoolean)
        return ToState(value, definition);
    // Only ftBytes is padded: with Size 8, three bytes gain five zeros. A width of 0 adds nothing,
    // and longer values are not cut.
    return ToBytes(value, definition).leftJustified(type == ftBytes ? definition.Size : 0, '\0');
}

TField::TField(TDataSet* dataSet, int index, const TFieldDef& definition)
    : m_dataSet(dataSet), m_index(index), m_definition(definition), m_displayLabel(definition.Name)
{
}

const FieldValue& TField::GetValue() const
{
    return m_dataSet->ValueAt(m_index);
}

QString TField::GetAsString() const
{
    return ToText(GetValue(), m_definition);
}

Decimal TField::GetAsDecimal() const
{
    // ToNumber refuses null, so null is answered before the call; the integer and date getters do
    // the same.
    return IsNull() ? Decimal() : ToNumber(GetValue(), m_definition);
}

qint64 TField::GetAsInteger() const
{
    return IsNull() ? 0 : ToInteger(GetValue(), m_definition);
}

TDateTime TField::GetAsDateTime() const
{
    return IsNull() ? 0 : ToMoment(GetValue(), m_definition);
}

QByteArray TField::GetAsBytes() const
{
    return ToBytes(GetValue(), m_definition);
}

void TField::SetValue(const FieldValue& value)
{
    if (m_definition.ReadOnly)
        throw EDatabaseError(QStringLiteral("フィールド '%1' は変更できません").arg(GetFieldName()));
    // The right side is evaluated first, so a value that does not convert throws before Draft is
    // called, and the record keeps its old value.
    m_dataSet->Draft()[m_index] = ConvertValue(value, m_definition);
}

} // namespace tavernwick
