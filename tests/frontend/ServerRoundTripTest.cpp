/*
 * Sends values through a front end and a database's own client, and checks that they come through
 * whole: dates in SQLite's forms, extreme floats, long decimals, characters beyond the BMP and
 * times with microseconds. A typical round loads a row into a desk's controls, posts a change and
 * reads the table again with AskClient, which goes round the desk. Several tests also use the
 * value as a key or version, where a literal that lost digits or characters would find no row.
 */
#include "Desks.h"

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
    // Both members are read before the body changes the variable. m_had is needed because qgetenv
    // gives an empty value for an unset variable as well as for an empty one.
    explicit TimeZone(const char* zone) : m_before(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // The C library works out local time from what tzset last read, so changing the variable
        // alone is not enough.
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

/// A table T of those columns on the engine of the test's row, and a clerk's desk on it.
struct ScratchTable {
    // Members are built in the order of their declaration, so the database exists when Created
    // makes the table in it, and the table exists when the desk is given its database. Swapping
    // the two members would break this.
    explicit ScratchTable(const QString& columns) : database(Engine()), desk(Created(database, columns), "T")
    {
    }

    // QFETCH reads the current data row from QtTest, which is why it works outside the test
    // function. The test's data must have an engine column.
    static ScratchDatabase::Engine Engine()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        return engine;
    }
    static ScratchDatabase& Created(ScratchDatabase& database, const QString& columns)
    {
        database.CreateTable("T", columns);
        return database;
    }

    ScratchDatabase database;
    TableDesk desk;
};

} // namespace

class ServerRoundTripTest : public QObject
{
    Q_OBJECT

private slots:
    void aDateThatSqlitesFunctionsReadIsFetched()
    {
        // POSIX turns the sign round: JST-9 lies nine hours ahead of UTC. So 10:00Z shows as
        // 19:00, and 23:30-01:30 is 01:00 UTC on the next day and shows as 10:00 on March 1.
        const TimeZone japan("JST-9");
        ScratchDatabase database;
        database.CreateTable("T", "ID int, DAY datetime");
        const auto sqlite = [&](const QString& statement) { return database.AskClient(statement); };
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
            {"2460369.75", "2024/02/29 06:00:00.000"}, // a Julian day number, also stored as one
            {"2460370", "2024/02/29 12:00:00.000"},
            {"2024/02/29 10:00:00.000", "2024/02/29 10:00:00.000"},
        };
        // Texts that are no date. SQLite alone takes February 30, and 45000 for a day of 4590 BC, where it is
        // rather another program's count of days.
        const QStringList refused{
            "2024-02-30T10:00:00", "2024-02-29T25:00", "10:00+15:00", "T10:00", "tomorrow", "45000"};
        const QRegularExpression zoned("([Zz]|[-+]\\d\\d:\\d\\d)\\z");
        // Rows are numbered through both lists, the cases from 1 to 12 and the refused texts after
        // them. The reading loops below count again in the same order to find the row of each
        // text.
        int id = 0;
        for (const auto& [text, shown] : cases) {
            sqlite(QString("insert into T (ID, DAY) values (%1, '%2')").arg(++id).arg(text));
            if (text.contains(u'/'))
                continue; // our own form
            // SQLite gives a moment with a zone in UTC, and its local time with the modifier.
            const QString modifier = text.contains(zoned) ? ", 'localtime'" : "";
            const QString moment = sqlite(
                QString("select strftime('%Y/%m/%d %H:%M:%f', julianday('%1')%2)").arg(text, modifier));
            QVERIFY2(!moment.isEmpty(), qPrintable(text));
            // For a time alone SQLite supposes January 1, 2000, while the desk counts from
            // 1899/12/30, so the two texts of that kind are not compared here.
            if (text.contains(u'-') || !text.contains(u':')) // not a time alone
                QCOMPARE(moment, shown);
        }
        for (const QString& text : refused) {
            sqlite(QString("insert into T (ID, DAY) values (%1, '%2')").arg(++id).arg(text));
            QVERIFY2(sqlite(QString("select datetime('%1')").arg(text)).isEmpty() || text.contains("-30T") ||
                         text == "45000",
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
            // The text must still be as the other program wrote it, zone and all, and not turned
            // into our own form.
            QCOMPARE(sqlite("select DAY from T where ID = " + QString::number(id)), text);
        }
        // id runs on from the loop above into the refused rows.
        for (const QString& text : refused) {
            QVERIFY2(FailureOf([&] { desk.Load("ID = " + QString::number(++id)); }) != "no failure",
                     qPrintable(text));
            QVERIFY2(desk.frontEnd.GetLastErrorMessage().contains("DAY"), qPrintable(text));
        }
    }

    void aFloatBeyondAFixedPointLiteralIsStoredWhole_data() { ScratchDatabase::TestOnEachEngine(); }
    void aFloatBeyondAFixedPointLiteralIsStoredWhole()
    {
        ScratchTable table("ID int, D double, NOTE varchar(9), WIDEST decimal(65,0)");
        ScratchDatabase& database = table.database;
        TableDesk& desk = table.desk;
        const auto engine = ScratchTable::Engine();
        auto* id = desk.Bind<QLineEdit>("ID");
        auto* figure = desk.Bind<QLineEdit>("D");
        auto* note = desk.Bind<QLineEdit>("NOTE");
        // Among these are the largest double, the smallest above zero and the smallest with full
        // precision. 0.1 is a figure that still goes into the statement as plain digits.
        const QStringList typed{"1e308", "-1.7976931348623157e308", "5e-324", "2.2250738585072014e-308",
                                "0.1"};
        // The shell of SQLite shows 15 digits unless it is asked for more.
        const QString shownFigure = engine == ScratchDatabase::SQLite ? "printf('%!.17g', D)" : "D";
        for (int row = 0; row < typed.size(); ++row) {
            // No row has this ID yet, so the first Post inserts it.
            const QString where = "ID = " + QString::number(row);
            desk.Load(where);
            id->setText(QString::number(row));
            figure->setText(typed[row]);
            desk.frontEnd.Post();
            QCOMPARE(database.AskClient("select " + shownFigure + " from T where " + where).toDouble(),
                     typed[row].toDouble());

            // The figure finds its row again as a key.
            desk.frontEnd.SetKey("ID;D");
            // Loading again fetches the row's version and the figure as the server gives it. D is
            // now part of the condition, so a literal that came out as another double would match
            // no row and make Post fail.
            desk.Load(where);
            note->setText("found");
            desk.frontEnd.Post();
            QCOMPARE(database.AskClient("select NOTE from T where " + where), "found");
            desk.frontEnd.SetKey("ID");
        }
        QVERIFY2(desk.Statement().contains("ID = 4 and D = 0.1 and"), qPrintable(desk.Statement()));

        // No fixed-point column holds 67 digits: MariaDB refuses them, where it clipped the literal to 65
        // nines. SQLite keeps any figure as a double.
        auto* widest = desk.Bind<QLineEdit>("WIDEST");
        // The items were set up before WIDEST had a control. Once cleared, they are set up anew by
        // Load.
        desk.frontEnd.GetItems().Clear();
        desk.Load("ID = 9");
        id->setText("9");
        widest->setText("1e66");
        const QString failure = FailureOf([&desk = desk] { desk.frontEnd.Post(); });
        const QString stored = database.AskClient("select count(*) from T where ID = 9 and WIDEST = 1e66");
        QCOMPARE(stored, engine == ScratchDatabase::SQLite ? "1" : "0");
        QCOMPARE(failure == "no failure", engine == ScratchDatabase::SQLite);
    }

    void aFigureIsFetchedWithEveryDigitThatItsColumnKeeps_data() { ScratchDatabase::TestOnEachEngine(); }
    void aFigureIsFetchedWithEveryDigitThatItsColumnKeeps()
    {
        ScratchTable table("ID int, F float(24), V decimal(65,30), NOTE varchar(9)");
        ScratchDatabase& database = table.database;
        TableDesk& desk = table.desk;
        const QMap<QString, QLineEdit*> figures{{"F", desk.Bind<QLineEdit>("F")},
                                                {"V", desk.Bind<QLineEdit>("V")}};
        auto* note = desk.Bind<QLineEdit>("NOTE");
        // What another program stored, and the shortest figure that is the same float or decimal. MariaDB's
        // own client shows six digits of a float.
        std::vector<std::tuple<QString, QString, QString>> cases{
            {"F", "123456.7", "123456.7"},
            {"F", "16777216", "16777216"},
            {"F", "-0.000123", "-.000123"},
            {"F", "0.1", ".1"},
            {"V", "-0.000000000000000000000000000001", "-.000000000000000000000000000001"},
            {"V", "0.000000000000000000012345", ".000000000000000000012345"},
        };
        if (ScratchTable::Engine() == ScratchDatabase::MariaDB) { // SQLite keeps a double
            // decimal(65,30) leaves 35 digits before the point and 30 after it. A double holds
            // about 17, so this figure cannot pass through one on its way to the control.
            const QString widest = "99999999999999999999999999999999999.999999999999999999999999999999";
            cases.emplace_back("V", widest, widest);
        }
        int id = 0;
        for (const auto& [column, stored, shown] : cases) {
            database.AskClient(
                QString("insert into T (ID, %1) values (%2, %3)").arg(column).arg(++id).arg(stored));
            const QString where = "ID = " + QString::number(id);
            // The cast makes the client show a float's remaining digits, where a change could
            // otherwise go unseen.
            const QString read =
                QString("select %1, NOTE from T where ").arg(column == "F" ? "cast(F as double)" : "V");
            const QString before = database.AskClient(read + where);
            desk.Load(where);
            QCOMPARE(figures[column]->text(), shown);
            note->setText("seen");
            desk.frontEnd.Post();
            // Only NOTE was edited, so the figure before the tab must be what it was. A desk that
            // wrote back a rounded figure would be caught here.
            QCOMPARE(database.AskClient(read + where), before.section(u'\t', 0, 0) + "\tseen");
        }
        // The format has one # for each of the column's 30 decimal places. A # shows no needless
        // zero, so 0.000000000000000000012345 appears without its leading one.
        QCOMPARE(desk.frontEnd.FindField("V")->GetDisplayFormat(), "#." + QString(30, u'#'));
    }

    void aNameBeyondTheBmpIsStoredWholeAndFoundAgain_data() { ScratchDatabase::TestOnEachEngine(); }
    void aNameBeyondTheBmpIsStoredWholeAndFoundAgain()
    {
        ScratchTable table("NAME varchar(20), NOTE varchar(20)");
        ScratchDatabase& database = table.database;
        TableDesk& desk = table.desk;
        const auto engine = ScratchTable::Engine();
        auto* name = desk.Bind<QLineEdit>("NAME");
        auto* note = desk.Bind<QLineEdit>("NOTE");
        // No row matches, so the first Post inserts one.
        desk.Load("1 = 0");
        desk.frontEnd.SetKey("NAME");
        name->setText("𠮷田");
        // The comment marks and the N'x' lie inside a literal. Whatever adapts the statement to
        // the server has to leave them alone and take just the quotes as doubled.
        note->setText("🍣 -- N'x'");
        desk.frontEnd.Post();
        // The statement says it as SQL Server does, whatever the server.
        const QString prefix = engine == ScratchDatabase::MariaDB ? "N" : "";
        QVERIFY2(desk.Statement().contains(prefix + "'𠮷田'," + prefix + "'🍣 -- N''x'''"),
                 qPrintable(desk.Statement()));
        QCOMPARE(database.AskClient("select NAME, NOTE from T"), "𠮷田\t🍣 -- N'x'");

        // As a key: a condition of utf8mb3 would match no row, or fail.
        desk.Load("NAME = N'𠮷田'");
        // SQLite's own grammar has no N'' literal, so the condition above must be adapted before
        // it is sent there.
        QCOMPARE(note->text(), "🍣 -- N'x'");
        note->setText("鮨");
        desk.frontEnd.Post();
        QCOMPARE(database.AskClient("select NAME, NOTE from T"), "𠮷田\t鮨");
    }

    void aVersionFinerThanAMillisecondFindsItsRow_data() { ScratchDatabase::TestOnEachEngine(); }
    void aVersionFinerThanAMillisecondFindsItsRow()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        ScratchDatabase database(engine);
        // Made without CreateTable, so there is no VERSION column. STAMP takes its place as the
        // exclusive field, and the desk is set up step by step instead of by Load.
        database.Run("create table T (ID int, AT time(6), NAME varchar(9), STAMP datetime(6))");
        database.AskClient(
            "insert into T values (1, '10:00:00.654321', 'first', '2024-02-29 10:00:00.123456')");
        TableDesk desk(database, "T");
        auto* name = desk.Bind<QLineEdit>("NAME");
        desk.record.SetSQL("select * from T");
        desk.record.Open();
        desk.frontEnd.SetAutoSetup(true);
        desk.frontEnd.SetKey("ID;AT");
        desk.frontEnd.SetExclusiveField("STAMP");
        desk.frontEnd.Fetch();

        name->setText("second");
        desk.frontEnd.Post();
        // The literals need all six digits: cut to .123, the stamp would differ from the stored
        // .123456 and match no row.
        QVERIFY2(desk.Statement().endsWith("where ID = 1 and AT = '10:00:00.654321' and STAMP = '2024-02-29 "
                                           "10:00:00.123456'"),
                 qPrintable(desk.Statement()));
        QCOMPARE(database.AskClient("select AT, NAME, STAMP from T"),
                 "10:00:00.654321\tsecond\t2024-02-29 10:00:00.123456");
        // The update left STAMP as it was, so the fetched value still finds the row without
        // another Fetch.
        desk.frontEnd.Delete();
        QCOMPARE(database.AskClient("select count(*) from T"), "0");
    }
};

TAVERNWICK_TEST(ServerRoundTripTest)
#include "ServerRoundTripTest.moc"
