#include <tavernwick/platform/data/Connection.h>

#include <tavernwick/platform/data/private/Sqlite.h>

#include <QSqlError>

namespace tavernwick {
namespace {

QList<TDatabase*>& Databases()
{
    static QList<TDatabase*> databases;
    return databases;
}

} // namespace

TCustomConnection::~TCustomConnection()
{
    Rollback();
}

void TCustomConnection::Open()
{
    if (GetConnected())
        return;
    // Connecting anew would let the rest of a lost transaction run outside any.
    if (m_inTransaction)
        throw EDatabaseError(QStringLiteral("トランザクションの途中で接続が切れました"));
    if (!m_database.open())
        ThrowSqlError(m_database.lastError());
}

void TCustomConnection::Close()
{
    Rollback();
    m_database.close();
}

void TCustomConnection::StartTransaction()
{
    if (m_inTransaction)
        throw EDatabaseError(QStringLiteral("トランザクションは既に開始されています"));
    Open();
    if (!m_database.transaction())
        ThrowSqlError(m_database.lastError());
    m_inTransaction = true;
}

void TCustomConnection::Commit()
{
    if (!m_inTransaction)
        throw EDatabaseError(QStringLiteral("トランザクションは開始されていません"));
    Open();
    if (!m_database.commit())
        ThrowSqlError(m_database.lastError());
    m_inTransaction = false;
}

void TCustomConnection::Rollback()
{
    if (!std::exchange(m_inTransaction, false) || !GetConnected())
        return;
    // SQLite refuses only when it has rolled back by itself. A server that cannot be told does so once the
    // connection is gone.
    if (!m_database.rollback() && !sqlite::Drives(m_database))
        m_database.close();
}

TDatabase::TDatabase(const QSqlDatabase& database, QObject* parent) : TCustomConnection(database, parent)
{
    Databases().append(this);
}

TDatabase::~TDatabase()
{
    Databases().removeOne(this);
}

TDatabase* TDatabase::Find(const QString& databaseName)
{
    for (TDatabase* database : std::as_const(Databases())) {
        if (database->GetDatabaseName() == databaseName)
            return database;
    }
    return nullptr;
}

} // namespace tavernwick
