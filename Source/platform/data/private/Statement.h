#pragma once

#include <QSqlQuery>
#include <QVariant>

#include <vector>

// Qt SQL, with its failures turned into EDatabaseError.

namespace tavernwick {

/// The driver's own handle of the connection.
quintptr HandleOf(const QSqlDatabase& database);

[[noreturn]] void ThrowSqlError(const QSqlError& error);

/// Sends the text as it is. Decimals in the result keep all their digits.
QSqlQuery RunStatement(const QSqlDatabase& database, const QString& text);

/// Throws when the result breaks off.
std::vector<QVariantList> ReadRows(QSqlQuery& result);

} // namespace tavernwick
