#pragma once

#include <QString>

namespace tavernwick {

class TDataSet;

/// "0x" and two upper-case hexadecimal digits for each byte.
QString BytesToHexText(const QByteArray& bytes);

/// A field of the current record as text: the value of a narrow string, integer, float or currency field, and
/// fixed-length bytes in hexadecimal. Empty for every other type, for null, and when there is no such field.
QString FieldToText(const TDataSet* dataSet, const QString& fieldName);

/// The same, but empty once the dataset stands at its end.
QString FieldValueText(const TDataSet* dataSet, const QString& fieldName);

} // namespace tavernwick
