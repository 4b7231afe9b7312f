/*
 * Puts awkward text and database failures through Post, then reads the table back to see what was
 * stored. A test creates a table in a scratch database, opens a TableDesk on it over a second
 * connection, binds line edits by column name, loads a condition and posts. Results are read
 * through the scratch database, so they show what reached the table and not what the desk
 * believes. Where Post must fail, ExpectFailure checks the exception, the recorded message and the
 * text left in the edit.
 */
#include "Desks.h"

#include <support/Test.h>

using namespace tavernwick;
using namespace tavernwick::test;

class BadInputTest : public QObject
{
    Q_OBJECT

    /// Posts what must fail, and checks that the failure is recorded and the typing kept.
    static void ExpectFailure(TableDesk& desk, QLineEdit* line, const QString& text)
    {
        // By default a Qt check that fails here returns from this helper alone, and the calling
        // test runs on.
        line->setText(text);
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, desk.frontEnd.Post());
        QVERIFY(!desk.frontEnd.GetLastErrorMessage().isEmpty());
        QCOMPARE(line->text(), text);
    }

private slots:
    void anyTextIsStoredAsTypedOrRefused_data() { ScratchDatabase::TestOnEachEngine(); }
    void anyTextIsStoredAsTypedOrRefused()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        ScratchDatabase database(engine);
        database.CreateTable("T", "ID int, NOTE varchar(80), GUARD int");
        // Row 0 is the witness. No edit is bound to GUARD, so its 7 changes only if some typed
        // text escapes from its literal.
        database.Run("insert into T (ID, GUARD) values (0, 7)");
        TableDesk desk(database, "T");
        auto* id = desk.Bind<QLineEdit>("ID");
        auto* note = desk.Bind<QLineEdit>("NOTE");

        // The NUL is joined on as a QChar because inside a C string literal it would end the text.
        // The second entry ends in half of a surrogate pair, which has no valid encoding.
        const QStringList refused{QString("a") + QChar(0) + "' where 1=1", QString("half ") + QChar(0xD83D)};
        // These hold quotes, comment openers, line breaks, parameter marks, an ODBC escape and
        // Qt's own %1. The backslash matters on MariaDB, where it escapes a quote by default. In
        // Shift_JIS the second byte of both ソ and 表 is a backslash, and 🍣 needs four bytes in
        // UTF-8.
        const QStringList stored{"'",
                                 "''",
                                 "', GUARD=0 --",
                                 "\\",
                                 "\\', GUARD=0 #",
                                 "'); drop table T; --",
                                 "/* a",
                                 "a\r\n-- b\nc\r",
                                 " = ? :a {fn now()} ",
                                 "N'0x01' getdate() a..b",
                                 "%s %1",
                                 "ソ表\\",
                                 "寿司🍣"};
        int row = 0;
        for (const QString& text : stored + refused) {
            const QString where = "ID = " + QString::number(++row);
            const bool fits = stored.contains(text);
            // No row has this ID yet, so the load comes back empty and Post has to insert.
            desk.Load(where);
            id->setText(QString::number(row));
            if (!fits) {
                ExpectFailure(desk, note, text);
                // A row with a null NOTE would read "null", as row 0 does below.
                QCOMPARE(database.Rows("select NOTE from T where " + where), "");
                continue;
            }
            note->setText(text);
            desk.frontEnd.Post();
            QCOMPARE(database.Rows("select NOTE from T where " + where), text);
            // The row exists now, so the second Post takes the update path. The longest text has
            // 22 characters, and doubled to 44 it still fits varchar(80).
            desk.Load(where);
            note->setText(text + text);
            desk.frontEnd.Post();
            QCOMPARE(database.Rows("select NOTE from T where " + where), text + text);
        }
        // The posted rows leave GUARD null. A text that got through as "GUARD=0" would add a line
        // here or replace the 7.
        QCOMPARE(database.Rows("select ID, NOTE, GUARD from T where GUARD is not null"), "0|null|7");
    }

    void aViolatedConstraintIsRaised_data() { ScratchDatabase::TestOnEachEngine(); }
    void aViolatedConstraintIsRaised()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        ScratchDatabase database(engine);
        database.CreateTable("T", "ID int primary key");
        database.Run("insert into T (ID) values (1)");
        TableDesk desk(database, "T");
        auto* id = desk.Bind<QLineEdit>("ID");
        // Nothing matches, so the 1 is posted as a new row and collides with the existing key.
        desk.Load("ID = 0");
        ExpectFailure(desk, id, "1");
        QCOMPARE(database.Rows("select ID from T"), "1");
    }

    void aFailedCommitIsRolledBackAndRaised()
    {
        ScratchDatabase database;
        // A deferred reference is checked at commit, so the update itself succeeds even with a
        // parent that does not exist.
        database.CreateTable("T",
                             "ID int primary key, PARENT int references T deferrable initially deferred");
        database.Run("insert into T (ID) values (1)");
        TableDesk desk(database, "T");
        auto* parent = desk.Bind<QLineEdit>("PARENT");
        desk.writer.SetSQL("pragma foreign_keys = on");
        desk.writer.ExecSQL();
        desk.Load("ID = 1");
        desk.frontEnd.SetAutoTranBegin(true);
        desk.frontEnd.SetAutoTranEnd(true);
        ExpectFailure(desk, parent, "99");
        // One affected row shows that the update ran and that the error came from the commit.
        QCOMPARE(desk.writer.GetRowsAffected(), 1);
        QVERIFY(desk.frontEnd.GetLastErrorMessage().contains("FOREIGN KEY"));
        QVERIFY(!desk.connection.InTransaction());

        // The row may refer to itself, so the same edit can now be posted on the same connection.
        parent->setText("1");
        desk.frontEnd.Post();
        QCOMPARE(database.Rows("select PARENT from T"), "1");
    }

    void aLostConnectionIsRaisedAndCanBeMadeAnew()
    {
        ScratchDatabase database(ScratchDatabase::MariaDB);
        database.CreateTable("T", "ID int, N int");
        database.Run("insert into T (ID, N) values (1, 0)");
        TableDesk desk(database, "T");
        auto* number = desk.Bind<QLineEdit>("N");
        desk.Load("ID = 1");
        desk.connection.BeginTrans();
        // The session's id has to be asked for on the desk's connection, while the kill is sent
        // from the other one.
        desk.writer.SetSQL("select connection_id()");
        desk.writer.Open();
        database.Run("kill " + desk.writer.GetField(0).GetAsString());

        ExpectFailure(desk, number, "5");
        // The transaction died with the session, so a commit must not pass as done. The rollback
        // then has to go through without an exception, after which Post works again with the 5
        // still in the edit.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, desk.connection.CommitTrans());
        desk.connection.RollbackTrans();
        desk.frontEnd.Post();
        QCOMPARE(database.Rows("select N from T"), "5");
    }
};

TAVERNWICK_TEST(BadInputTest)
#include "BadInputTest.moc"
