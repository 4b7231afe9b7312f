#include <tavernwick/frontend/private/Column.h>

#include <tavernwick/common/FieldText.h>
#include <tavernwick/platform/text/Format.h>

namespace tavernwick::frontend {
namespace {

QString Or(const QString& mask, const char* fallback)
{
    return mask.isEmpty() ? QString::fromLatin1(fallback) : mask;
}

QString DateText(const TField& field, QString mask, TDateTime threshold)
{
    // A time of day has no date that could be too early.
    const bool early = field.GetDataType() != ftTime && field.GetAsDateTime() < threshold;
    if (field.IsNull() || early)
        return {};
    mask.replace("\\r", "\r").replace("\\n", "\n");
    return FormatDateTime(Or(mask, FullDateMask), field.GetAsDateTime());
}

} // namespace

QString DefaultDisplayFormat(const TField& field)
{
    switch (field.GetClass()) {
    case FieldClass::String:
        return "%s";
    case FieldClass::Numeric:
        return Or(field.GetDisplayFormat(), "#.##################");
    case FieldClass::DateTime:
        return Or(field.GetDisplayFormat(), FullDateMask);
    default:
        return {};
    }
}

Shown ShownValue(const TField* field, const QString& displayFormat, TDateTime threshold)
{
    switch (field ? field->GetClass() : FieldClass::Other) {
    case FieldClass::String:
        return {Format(Or(displayFormat, "%s"), {FromStoredLineBreaks(field->GetAsString())})};
    case FieldClass::Numeric: {
        const Decimal number = field->GetAsDecimal();
        return {FormatFloat(Or(displayFormat, "0.##################"), number), number};
    }
    case FieldClass::DateTime:
        return {DateText(*field, displayFormat, threshold)};
    case FieldClass::Binary:
    case FieldClass::Blob:
        return {FieldToText(field->GetDataSet(), field->GetFieldName())};
    case FieldClass::Other:
        break;
    }
    return {};
}

QString ToStoredLineBreaks(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\v")).replace(u'\r', u'\v');
}

QString FromStoredLineBreaks(QString text)
{
    return text.replace(u'\v', QLatin1String("\r\n"));
}

} // namespace tavernwick::frontend
