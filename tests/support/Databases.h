#pragma once

#include <tavernwick/platform/data/Query.h>

#include <QTemporaryDir>

namespace tavernwick::test {

/// A database that exists for one test, to which any number of clients can connect.
class ScratchDatabase
{
public:
    enum Engine {
        SQLite,
        /// Through ODBC. The first use starts a server on a socket, which ends with the process.
        MariaDB,
    };

    /// For a test's _data function: one row for each, in the column "engine".
    static void TestOnEachEngine();

    explicit ScratchDatabase(Engine engine = SQLite);
    ~ScratchDatabase();
    Q_DISABLE_COPY_MOVE(ScratchDatabase)

    /// A further connection of Qt's, not yet open.
    QSqlDatabase NewClient();
    /// The one that Run and Rows use.
    TADOConnection& Connection() { return *m_connection; }

    void Run(const QString& statement);
    /// Creates a table of these columns and VERSION, a row version that advances.
    void CreateTable(const QString& name, const QString& columns);
    /// A result as "a|b; c|null".
    QString Rows(const QString& select);
    /// What the engine's own command-line client prints for the statements, trimmed: a row a line, and a tab
    /// between the values. It checks what the library wrote from outside.
    QString AskClient(const QString& statements);

private:
    Engine m_engine;
    QTemporaryDir m_folder;
    QStringList m_clients;
    std::unique_ptr<TADOConnection> m_connection;
};

} // namespace tavernwick::test
