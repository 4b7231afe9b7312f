#pragma once

#include <tavernwick/platform/data/private/Statement.h>

// What it takes for SQLite to stand in for SQL Server.

namespace tavernwick::sqlite {

inline bool Drives(const QSqlDatabase& database)
{
    return database.driverName() == u"QSQLITE";
}

/// One statement of SQL Server in SQLite's words. Strings pass untouched. Throws EDatabaseError when the
/// statement would store a number that has more digits than SQLite keeps.
QString Translate(const QSqlDatabase& database, const QString& text);

/// Translates and runs a statement, and returns the number of rows that it changed. A table that the
/// statement gives a rowversion column also gets the triggers that advance it.
int Execute(const QSqlDatabase& database, const QString& text);

/// The types with which the result columns of a translated statement were declared: empty for an expression,
/// and none at all unless it is a select.
QStringList DeclaredTypes(const QSqlDatabase& database, const QString& select);

/// A text that stays the same while DeclaredTypes does, and is much quicker to get: the statement without its
/// literals, and the state of the schema. `schemaVersion` asks for that state; it is prepared on this
/// database on first use, and kept by the caller for the next.
QString ResultShape(const QSqlDatabase& database, const QString& select, QSqlQuery& schemaVersion);

} // namespace tavernwick::sqlite
