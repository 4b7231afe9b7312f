#pragma once

#include <tavernwick/platform/data/Connection.h>
#include <tavernwick/platform/data/DataSet.h>
#include <tavernwick/platform/text/StringList.h>

#include <QPointer>
#include <QSqlQuery>

#include <memory>
#include <optional>

namespace tavernwick {

namespace sqlite {
class PreparedChanges;
} // namespace sqlite

/// One SQL statement. Open reads all rows of its result, as a dataset that cannot be edited; ExecSQL runs a
/// statement that has none. Both throw EDatabaseError, also for a text that the database would not store as
/// it stands.
class TCustomQuery : public TDataSet
{
    Q_OBJECT

public:
    /// The lines of the statement. Changing them closes the query.
    TStringList& GetSQL() { return m_sql; }
    void SetSQL(const QString& statement) { m_sql.Assign({statement}); }

    void ExecSQL();
    /// Of the last ExecSQL; -1 when it failed or the database gave no count.
    int GetRowsAffected() const { return m_rowsAffected; }

protected:
    explicit TCustomQuery(QObject* parent);
    ~TCustomQuery() override;

    /// The connection on which to run, or null.
    virtual TCustomConnection* FindConnection() = 0;

private:
    void Load() override;
    const QSqlDatabase& Connect();
    const QStringList& DeclaredTypes(const QSqlDatabase& database, const QString& select,
                                     const QString& shape);
    /// SQLite parses a statement anew for each run, so one that runs again on the same schema is prepared
    /// once.
    QSqlQuery& RunPrepared(const QSqlDatabase& database, const QString& text, const QString& shape);

    TStringList m_sql;
    int m_rowsAffected = -1;
    std::unique_ptr<sqlite::PreparedChanges> m_changes;
    /// The text that was last translated for SQLite, while its translation holds, and what that gave.
    std::optional<QString> m_translatedText;
    QString m_translation, m_translationShape;
    /// SQLite is slow to tell the types, so they are kept for the next select of the same shape.
    QString m_resultShape;
    QStringList m_declaredTypes;
    /// The shape for which m_fieldDefs were made from the declarations alone, which they hold while it stays.
    QString m_definedShape;
    QSqlQuery m_schemaVersion;
    quintptr m_schemaHandle = 0; ///< the connection on which m_schemaVersion runs
    QSqlQuery m_prepared;
    QString m_preparedKey; ///< the connection, the shape and the text of m_prepared, while it is prepared
};

/// A query that is given its connection.
class TADOQuery : public TCustomQuery
{
    Q_OBJECT

public:
    explicit TADOQuery(QObject* parent = nullptr) : TCustomQuery(parent) {}

    TADOConnection* GetConnection() const { return m_connection; }
    void SetConnection(TADOConnection* connection) { m_connection = connection; }

private:
    TCustomConnection* FindConnection() override { return m_connection; }

    QPointer<TADOConnection> m_connection;
};

/// A query that names its database, and looks it up when it first runs.
class TQuery : public TCustomQuery
{
    Q_OBJECT

public:
    explicit TQuery(QObject* parent = nullptr) : TCustomQuery(parent) {}

    const QString& GetDatabaseName() const { return m_databaseName; }
    void SetDatabaseName(const QString& name);
    /// Null until the query has run.
    TDatabase* GetDatabase() const { return m_database; }

private:
    TCustomConnection* FindConnection() override;

    QString m_databaseName;
    QPointer<TDatabase> m_database;
};

} // namespace tavernwick
