/*
 * Gives a test its own SQLite file or a freshly created MariaDB database, with connections, table
 * creation and a textual view of results. Run and Rows go through the library's own classes, while
 * AskClient starts the engine's command-line client, so a test can compare both views. All MariaDB
 * tests of a process share one server, started on first need.
 */
#include <support/Databases.h>

#include <support/Programs.h>

#include <tavernwick/common/FieldText.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace tavernwick::test {
namespace {

// Runs the server in a temporary folder that holds its data, socket and log. The destructor kills
// the process and waits for it before the folder is removed with the members.
class MariaDbServer
{
public:
    MariaDbServer()
    {
        // Without a user's tables the server starts in an empty folder, and lets everyone in on its socket.
        QStringList options{"--no-defaults",
                            "--datadir=" + m_folder.path(),
                            "--socket=" + Socket(),
                            "--skip-networking",
                            "--skip-grant-tables",
                            "--character-set-server=utf8mb4",
                            "--innodb-log-file-size=4M",
                            "--innodb-flush-log-at-trx-commit=0",
                            "--sql-mode=NO_BACKSLASH_ESCAPES,STRICT_ALL_TABLES"};
        // The server refuses to run as root unless told so explicitly.
        if (geteuid() == 0)
            options << "--user=root";
        // Has the kernel kill the server when its parent dies, even where no destructor runs, as
        // after qFatal.
        m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process.setStandardErrorFile(m_folder.filePath("log"));
        const QString onPath = QStandardPaths::findExecutable("mariadbd");
        m_process.start(onPath.isEmpty() ? "/usr/sbin/mariadbd" : onPath, options);

        // Polling ends when the server answers or has exited, so a failed start need not use up
        // the two minutes. The state check after it tells the two apart.
        const auto settled = [this] {
            return m_process.state() == QProcess::NotRunning || Ask("select 1") == "1\n";
        };
        if (!QTest::qWaitFor(settled, 120'000) || m_process.state() != QProcess::Running)
            qFatal("MariaDB did not start: %s", qPrintable(m_process.errorString()));
    }

    ~MariaDbServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    QString Socket() const { return m_folder.filePath("socket"); }

    QByteArray Ask(const QString& statements) const
    {
        // The options -B and -N give tab-separated rows without column names, which is why "select
        // 1" prints just "1" and a line break.
        return RunProgram("mariadb", {"--no-defaults", "--socket=" + Socket(),
                                      "--default-character-set=utf8mb4", "-BNe", statements});
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
};

MariaDbServer& Server()
{
    static MariaDbServer server;
    return server;
}

} // namespace

void ScratchDatabase::TestOnEachEngine()
{
    QTest::addColumn<Engine>("engine");
    QTest::newRow("SQLite") << SQLite;
    QTest::newRow("MariaDB") << MariaDB;
}

ScratchDatabase::ScratchDatabase(Engine engine) : m_engine(engine)
{
    // The server outlives each test, so the previous database must go first. Only one MariaDB
    // scratch database can be in use at a time, since the name is fixed.
    if (engine == MariaDB)
        Server().Ask("drop database if exists shop; create database shop");
    m_connection = std::make_unique<TADOConnection>(NewClient());
}

ScratchDatabase::~ScratchDatabase()
{
    // Qt wants no user of a connection left when its name is removed, so the library's connection
    // goes first. Copies from NewClient must be gone by then too.
    m_connection.reset();
    for (const QString& name : std::as_const(m_clients))
        QSqlDatabase::removeDatabase(name);
}

QSqlDatabase ScratchDatabase::NewClient()
{
    // Qt's connection names are global to the process. The folder's unique path plus a running
    // number keeps them distinct; no file of that name is made here.
    m_clients << m_folder.filePath(QString::number(m_clients.size()));
    QSqlDatabase client =
        QSqlDatabase::addDatabase(m_engine == SQLite ? "QSQLITE" : "QODBC", m_clients.last());
    client.setDatabaseName(m_engine == SQLite ? m_folder.filePath("shop.db")
                                              : "DRIVER={MariaDB Unicode};DATABASE=shop;OPTION=2;SOCKET=" +
                                                    Server().Socket());
    return client;
}

void ScratchDatabase::Run(const QString& statement)
{
    TADOQuery query;
    query.SetConnection(&Connection());
    query.SetSQL(statement);
    query.ExecSQL();
}

void ScratchDatabase::CreateTable(const QString& name, const QString& columns)
{
    Run(QString("create table %1 (%2, VERSION %3)")
            .arg(name, columns, m_engine == SQLite ? "rowversion" : "binary(8)"));
    if (m_engine == SQLite)
        return;
    for (const char* event : {"insert", "update"}) {
        // The trigger replaces whatever the statement gave for VERSION. The values are random, so
        // they show that a row changed but not which version is newer. For a table named goods the
        // triggers are goods_insert and goods_update.
        Run(QString("create trigger %1_%2 before %2 on %1 for each row set new.VERSION = random_bytes(8)")
                .arg(name, event));
    }
}

QString ScratchDatabase::Rows(const QString& select)
{
    TADOQuery query;
    query.SetConnection(&Connection());
    query.SetSQL(select);
    QStringList rows;
    for (query.Open(); !query.Eof(); query.Next()) {
        QStringList values;
        for (int i = 0; i < query.GetFieldCount(); ++i) {
            const TField& field = query.GetField(i);
            const bool binary = field.GetClass() == FieldClass::Binary;
            values << (field.IsNull() ? "null"
                       : binary       ? BytesToHexText(field.GetAsBytes())
                                      : field.GetAsString());
        }
        rows << values.join(u'|');
    }
    return rows.join(u"; ");
}

QString ScratchDatabase::AskClient(const QString& statements)
{
    // The tab separator makes sqlite3 print rows as the MariaDB client does. Being a separate
    // process, the client doesn't see uncommitted changes.
    const QByteArray printed =
        m_engine == SQLite
            ? RunProgram("sqlite3", {"-separator", "\t", m_folder.filePath("shop.db"), statements})
            : Server().Ask("use shop; " + statements);
    // Trimming also drops empty values at the very end, along with their tabs.
    return QString::fromUtf8(printed).trimmed();
}

} // namespace tavernwick::test
