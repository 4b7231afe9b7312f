/*
 * Turns a dataset field into the text, number and moment that a control is given. ShownValue lets
 * ShownOf choose a branch by ClassShown and then adds the null flag; ShownCache keeps the last
 * result under the type, value and settings that made it. The scale and mask helpers serve both
 * this path and DefaultDisplayFormat. The last two functions convert line breaks between a
 * column's form and the controls'.
 */
#include <tavernwick/frontend/private/Column.h>

#include <tavernwick/common/FieldText.h>
#include <tavernwick/platform/data/SqlText.h>
#include <tavernwick/platform/text/Format.h>

namespace tavernwick::frontend {

std::optional<TDateTime> Column::StoredMoment() const
{
    if (const auto* moment = std::get_if<TDateTime>(&stored))
        return *moment;
    // Only a date or time column has its text parsed: a string column that happens to hold a date
    // yields nothing.
    const auto* text = std::get_if<QString>(&stored);
    return text && Is(FieldClass::DateTime) ? ReadSqlDateTime(*text) : std::nullopt;
}

namespace {

QString Or(const QString& mask, const char* fallback)
{
    return mask.isEmpty() ? QString::fromLatin1(fallback) : mask;
}

/// Eighteen decimals, or as many as the column keeps where it keeps more.
QString FigureMask(const TField& field, char whole)
{
    constexpr int Decimals = 18;
    return whole + QStringLiteral(".") + QString(qMax(Decimals, ScaleOf(field).value_or(0)), u'#');
}

Shown DateShown(const TField& field, QString mask, TDateTime threshold)
{
    // A time of day has no date that could be too early.
    const bool early = field.GetDataType() != ftTime && field.GetAsDateTime() < threshold;
    // Both cases give empty text and no moment. ShownValue tells them apart afterwards: null is
    // true for the null field and stays false for the early date.
    if (field.IsNull() || early)
        return {};
    // A mask may spell a line break as a backslash and a letter; these become real control
    // characters before formatting.
    mask.replace("\\r", "\r").replace("\\n", "\n");
    const TDateTime moment = field.GetAsDateTime();
    return {FormatDateTime(Or(mask, FullDateMask), moment), {}, moment};
}

Shown ShownOf(const TField* field, const QString& displayFormat, TDateTime threshold)
{
    // A null pointer takes the Other branch, so it is never dereferenced and shows as empty.
    switch (field ? ClassShown(field->GetDataType()) : FieldClass::Other) {
    case FieldClass::String: {
        const QString text = field->GetAsString();
        return {Format(Or(displayFormat, "%s"),
                       {field->GetDataType() == ftMemo ? text : FromStoredLineBreaks(text)})};
    }
    case FieldClass::Numeric: {
        const Decimal number = field->GetAsDecimal();
        // The number goes along unformatted, so a mask with few decimals shortens only the text.
        return {FormatFloat(displayFormat.isEmpty() ? FigureMask(*field, '0') : displayFormat, number),
                number};
    }
    case FieldClass::DateTime:
        return DateShown(*field, displayFormat, threshold);
    case FieldClass::Binary:
    case FieldClass::Blob:
        return {FieldToText(field->GetDataSet(), field->GetFieldName())};
    case FieldClass::Other:
        break;
    }
    return {};
}

} // namespace

FieldClass ClassShown(TFieldType type)
{
    if (type == ftBoolean)
        return FieldClass::Numeric;
    return type == ftMemo ? FieldClass::String : ClassOf(type);
}

std::optional<int> ScaleOf(const TField& field)
{
    const TFieldType type = field.GetDataType();
    if (IsIntegerType(type) || type == ftBoolean)
        return 0;
    if (type == ftCurrency)
        return 4;
    // A negative scale counts as unknown and falls through to nothing, which FigureMask reads as 0
    // and so still gives eighteen places.
    if (type == ftBCD && field.GetScale() >= 0)
        return field.GetScale();
    return {};
}

QString DefaultDisplayFormat(const TField& field)
{
    switch (ClassShown(field.GetDataType())) {
    case FieldClass::String:
        return "%s";
    case FieldClass::Numeric:
        return field.GetDisplayFormat().isEmpty() ? FigureMask(field, '#') : field.GetDisplayFormat();
    case FieldClass::DateTime:
        return Or(field.GetDisplayFormat(), FullDateMask);
    default:
        return {};
    }
}

Shown ShownValue(const TField* field, const QString& displayFormat, TDateTime threshold)
{
    Shown shown = ShownOf(field, displayFormat, threshold);
    // Set here so that it covers every branch of ShownOf. A missing field is not null.
    shown.null = field && field->IsNull();
    return shown;
}

// The reference points into the cache, and the next call with another key overwrites what it
// shows.
const Shown& ShownCache::Of(const TField* field, const QString& displayFormat, TDateTime threshold)
{
    Key key{field ? std::optional(field->GetDataType()) : std::nullopt,
            field ? field->GetValue() : FieldValue(), displayFormat, threshold};
    if (key != m_key) {
        // The key follows the value, so if ShownValue throws, the old pair still matches.
        m_shown = ShownValue(field, displayFormat, threshold);
        m_key = std::move(key);
    }
    return m_shown;
}

QString ToStoredLineBreaks(QString text)
{
    // The pair must go first: otherwise "\r\n" would end as "\v\n". A lone "\r" also becomes "\v",
    // and so comes back as "\r\n".
    return text.replace(QLatin1String("\r\n"), QLatin1String("\v")).replace(u'\r', u'\v');
}

QString FromStoredLineBreaks(QString text)
{
    return text.replace(u'\v', QLatin1String("\r\n"));
}

} // namespace tavernwick::frontend
