#pragma once

#include <tavernwick/platform/data/private/SqlTokens.h>
#include <tavernwick/platform/data/private/Statement.h>

// What it takes for SQLite to stand in for SQL Server.

namespace tavernwick::sqlite {

inline bool Drives(const QSqlDatabase& database)
{
    return database.driverName() == u"QSQLITE";
}

struct Translated {
    QString statement;
    /// Whether the same text always gives the same statement. One that names a database may be given
    /// another once that is attached or detached.
    bool lasting = true;
};

/// One statement of SQL Server in SQLite's words. Strings pass untouched. Throws EDatabaseError when the
/// statement would store a number that has more digits than SQLite keeps.
Translated Translate(const QSqlDatabase& database, const QString& text);
Translated Translate(const QSqlDatabase& database, const std::vector<SqlToken>& tokens);

/// A statement with its literals taken out, so that one prepared statement serves each run of it.
struct Parameterized {
    /// With a Parameter token for each literal taken out.
    std::vector<SqlToken> tokens;
    /// The same for the same tokens.
    QString key = {};
    /// Of the parameters, in order.
    QVariantList values = {};
};

/// An insert, update or delete with parameters that do what its literals do. Nothing for any other statement,
/// and for one that would not take parameters in their place. Throws as Translate does.
std::optional<Parameterized> Parameterize(const QString& text);

/// Translates and runs a statement, and returns the number of rows that it changed. A table that the
/// statement gives a rowversion column also gets the triggers that advance it.
int Execute(const QSqlDatabase& database, const QString& text);

/// Runs statements as Execute does, with the same effect and failing in the same words. An insert, update or
/// delete is prepared once on each connection for all its runs with other values: SQLite takes much longer to
/// prepare one, the more so on a table with triggers, than to run it.
class PreparedChanges
{
public:
    int Execute(const QSqlDatabase& database, const QString& text);

private:
    struct Prepared {
        QString key;
        QSqlQuery query;
    };

    /// The one last used first.
    std::vector<Prepared> m_recent;
};

/// The types with which the result columns of a translated statement were declared: empty for an expression,
/// and none at all unless it is a select.
QStringList DeclaredTypes(const QSqlDatabase& database, const QString& select);

/// The words and symbols of a statement without its literals, on which DeclaredTypes depends.
QString StatementShape(const QString& select);

/// A text that stays the same while DeclaredTypes does, and is much quicker to get: the StatementShape and
/// the state of the schema. `schemaVersion` asks for that state; it is prepared on this database on first
/// use, and kept by the caller for the next.
QString ResultShape(const QSqlDatabase& database, const QString& statementShape, QSqlQuery& schemaVersion);

} // namespace tavernwick::sqlite
