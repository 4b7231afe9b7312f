#include "Desks.h"

#include <support/Programs.h>
#include <support/Test.h>

#include <QRegularExpression>

#include <time.h>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

/// Sets the program's time zone for as long as it lives.
class TimeZone
{
public:
    explicit TimeZone(const char* zone) : m_before(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZone()
    {
        m_had ? qputenv("TZ", m_before) : qunsetenv("TZ");
        tzset();
    }
    Q_DISABLE_COPY_MOVE(TimeZone)

private:
    QByteArray m_before;
    bool m_had;
};

} // namespace

class ServerRoundTripTest : public QObject
{
    Q_OBJECT

private slots:
    void aDateThatSqlitesFunctionsReadIsFetched()
    {
        const TimeZone japan("JST-9");
        ScratchDatabase database;
        database.CreateTable("T", "ID int, DAY datetime");
        const QString file = database.Connection().GetSqlDatabase().databaseName();
        const auto sqlite = [&](const QString& statement) {
            return QString(RunProgram("sqlite3", {file, statement})).trimmed();
        };
        // What another program wrote, and the moment that shows here in Japan.
        const std::pair<QString, QString> cases[] = {
            {"2024-02-29T10:00:00Z", "2024/02/29 19:00:00.000"},
            {"2024-02-29T10:00:00+09:00", "2024/02/29 10:00:00.000"},
            {"2024-02-29 23:30-01:30", "2024/03/01 10:00:00.000"},
            {"2024-02-29T10:00:00.1234567", "2024/02/29 10:00:00.123"},
            {"2024-02-29T10:00", "2024/02/29 10:00:00.000"},
            {"2024-02-29 24:00:00", "2024/03/01 00:00:00.000"},
            {"24:00:00", "1899/12/31 00:00:00.000"},
            {"10:00:00.5z", "1899/12/30 19:00:00.500"},
            {"2024-02-29", "2024/02/29 00:00:00.000"},
            {"2024/02/29 10:00:00.000", "2024/02/29 10:00:00.000"},
        };
        // Texts that are no date. SQLite alone takes February 30.
        const QStringList refused{"2024-02-30T10:00:00", "2024-02-29T25:00", "10:00+15:00", "T10:00",
                                  "tomorrow"};
        const QRegularExpression zoned("([Zz]|[-+]\\d\\d:\\d\\d)\\z");
        int id = 0;
        for (const auto& [text, shown] : cases) {
            sqlite(QString("insert into T (ID, DAY) values (%1, '%2')").arg(++id).arg(text));
            if (text.contains(u'/'))
                continue; // our own form
            // SQLite gives a moment with a zone in UTC, and its local time with the modifier.
            const QString modifier = text.contains(zoned) ? ", 'localtime'" : "";
            const QString moment =
                sqlite(QString("select strftime('%Y/%m/%d %H:%M:%f', julianday('%1')%2)").arg(text, modifier));
            QVERIFY2(!moment.isEmpty(), qPrintable(text));
            if (text.contains(u'-'))
                QCOMPARE(moment, shown);
        }
        for (const QString& text : refused) {
            sqlite(QString("insert into T (ID, DAY) values (%1, '%2')").arg(++id).arg(text));
            QVERIFY2(sqlite(QString("select datetime('%1')").arg(text)).isEmpty() || text.contains("-30T"),
                     qPrintable(text));
        }

        TableDesk desk(database, "T");
        auto* day = desk.Bind<QLineEdit>("DAY");
        desk.frontEnd.SetThresholdDate(-1); // and so show a time alone too
        id = 0;
        for (const auto& [text, shown] : cases) {
            desk.Load("ID = " + QString::number(++id));
            QCOMPARE(day->text(), shown);
            desk.frontEnd.Post(); // untouched, it writes nothing
            QCOMPARE(sqlite("select DAY from T where ID = " + QString::number(id)), text);
        }
        for (const QString& text : refused) {
            QVERIFY2(FailureOf([&] { desk.Load("ID = " + QString::number(++id)); }) != "no failure",
                     qPrintable(text));
            QVERIFY2(desk.frontEnd.GetLastErrorMessage().contains("DAY"), qPrintable(text));
        }
    }
};

TAVERNWICK_TEST(ServerRoundTripTest)
#include "ServerRoundTripTest.moc"
