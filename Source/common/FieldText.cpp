/*
 * Finds a field by name and converts it by its type; FieldValueText puts the test for the end of
 * the data in front of FieldToText.
 */
#include <tavernwick/common/FieldText.h>

#include <tavernwick/platform/data/DataSet.h>

namespace tavernwick {

QString BytesToHexText(const QByteArray& bytes)
{
    return QString::fromLatin1("0x" + bytes.toHex().toUpper());
}

QString FieldToText(const TDataSet* dataSet, const QString& fieldName)
{
    const TField* field = dataSet ? dataSet->FindField(fieldName) : nullptr;
    if (!field || field->IsNull())
        return {};
    const TFieldType type = field->GetDataType();
    if (type == ftBytes)
        return BytesToHexText(field->GetAsBytes());
    // A type that is not listed here ends in the empty text, so support for another has to be
    // added explicitly.
    if (type == ftString || type == ftFloat || type == ftCurrency || IsIntegerType(type))
        return field->GetAsString();
    return {};
}

QString FieldValueText(const TDataSet* dataSet, const QString& fieldName)
{
    return dataSet && !dataSet->Eof() ? FieldToText(dataSet, fieldName) : QString();
}

} // namespace tavernwick
