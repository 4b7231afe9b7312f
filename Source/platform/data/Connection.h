#pragma once

#include <tavernwick/platform/data/Field.h>

#include <QObject>
#include <QSqlDatabase>

namespace tavernwick {

/// A connection of Qt SQL, to which queries speak the SQL of Microsoft SQL Server. A server receives the text
/// unchanged; for SQLite it is translated, as docs/frontend.md describes. Failures throw EDatabaseError.
class TCustomConnection : public QObject
{
    Q_OBJECT

public:
    /// Rolls an open transaction back.
    ~TCustomConnection() override;

    const QSqlDatabase& GetSqlDatabase() const { return m_database; }
    bool GetConnected() const { return m_database.isOpen(); }
    /// Connects unless connected. Queries and transactions call it themselves.
    void Open();
    /// Rolls an open transaction back and disconnects. This is also the way to recover from a lost
    /// connection.
    void Close();

    /// Whether a transaction that was begun through this object is open.
    bool InTransaction() const { return m_inTransaction; }
    void StartTransaction();
    /// When it fails, the transaction stays open.
    void Commit();
    /// Never throws, and does nothing outside a transaction, so any catch block may call it.
    void Rollback();

protected:
    TCustomConnection(const QSqlDatabase& database, QObject* parent) : QObject(parent), m_database(database)
    {
    }

private:
    QSqlDatabase m_database;
    bool m_inTransaction = false;
};

/// The connection of a TADOQuery.
class TADOConnection : public TCustomConnection
{
    Q_OBJECT

public:
    explicit TADOConnection(const QSqlDatabase& database, QObject* parent = nullptr)
        : TCustomConnection(database, parent)
    {
    }

    void BeginTrans() { StartTransaction(); }
    void CommitTrans() { Commit(); }
    void RollbackTrans() { Rollback(); }
};

/// The connection of a TQuery, which finds it by name.
class TDatabase : public TCustomConnection
{
    Q_OBJECT

public:
    explicit TDatabase(const QSqlDatabase& database, QObject* parent = nullptr);
    ~TDatabase() override;

    /// The name of Qt's connection.
    QString GetDatabaseName() const { return GetSqlDatabase().connectionName(); }
    /// The oldest living database of that name, or null.
    static TDatabase* Find(const QString& databaseName);
};

} // namespace tavernwick
