#pragma once

#include <tavernwick/platform/data/Field.h>

#include <QVariant>

#include <vector>

class QSqlRecord;

// From the columns and values of Qt SQL to those of a dataset.

namespace tavernwick {

/// A column gets its type from ODBC's type code or from its entry in `declaredTypes`, such as "nvarchar(40)".
/// One that has neither gets it from its values.
std::vector<TFieldDef> DefineFields(const QSqlRecord& columns, const std::vector<QVariantList>& rows,
                                    bool odbc, const QStringList& declaredTypes);

/// Whether `declaredTypes` give every one of so many columns its type.
bool DeclaresAll(const QStringList& declaredTypes, int count);

/// SQLite lets any column hold anything. Such a stray value is kept as it is, and fails only when it is read
/// as what it is not.
FieldValue ToFieldValue(const QVariant& value, TFieldType type);

} // namespace tavernwick
