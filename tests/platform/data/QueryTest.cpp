/*
 * Runs SQL through TADOQuery and TQuery on scratch databases and compares field types, rows,
 * affected counts and error messages with fixed expectations. A test builds its own
 * ScratchDatabase, changes it through Run and reads it back through the query or through Rows,
 * whose text has | between columns and a semicolon and a space between rows. Tests with a _data
 * slot repeat per engine; the others use the default, SQLite, or ask for MariaDB. Several keep one
 * query object while tables, connections or literals change beneath it, so the order of their
 * steps matters.
 */
#include <support/Databases.h>
#include <support/Programs.h>
#include <support/Test.h>

#include <tavernwick/platform/data/SqlText.h>

using namespace tavernwick;
using test::ScratchDatabase;

// Qt Test runs the private slots as tests. A slot whose name ends in _data is called first and
// supplies the rows for the test of the same name, so a helper must not be declared as a slot.
class QueryTest : public QObject
{
    Q_OBJECT

private slots:
    // Supplies the engine column that QFETCH reads in the test below.
    void fieldsGetTheirTypesFromTheDeclarations_data() { ScratchDatabase::TestOnEachEngine(); }
    // The query is opened while T is still empty, so no value can hint at a type: what
    // GetFieldDefs reports has to come from the declared column types.
    void fieldsGetTheirTypesFromTheDeclarations()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        ScratchDatabase database(engine);
        database.CreateTable(
            "T", "A smallint, B bigint, C decimal(18,6), D double, E nvarchar(9), F date, G time, "
                 "H datetime, I binary(2), J varbinary(9), K blob, L bit, M numeric(12)");
        TADOQuery query;
        query.SetConnection(&database.Connection());
        // VERSION is not among the columns given to CreateTable, which adds it by itself. It
        // accounts for the last ftBytes in the expected list.
        query.SetSQL("select A as RENAMED, B, C, D, E, F, G, H, I, J, K, L, M, VERSION from T");
        query.Open();
        QVERIFY(query.Eof());
        // The lookup ignores case and goes by the alias, not by the column name A. With no current
        // row the field still exists and reads as null.
        QVERIFY(query.FieldByName("renamed").IsNull());
        QList<TFieldType> types;
        QList<int> scales;
        for (const TFieldDef& definition : query.GetFieldDefs()) {
            types << definition.DataType;
            // Two columns are decimals: C, declared (18,6), gives scale 6, and M, declared
            // numeric(12) without a scale, gives 0.
            if (definition.DataType == ftBCD)
                scales << definition.Scale;
        }
        QCOMPARE(types, (QList{ftSmallint, ftLargeint, ftBCD, ftFloat, ftWideString, ftDate, ftTime,
                               ftDateTime, ftBytes, ftVarBytes, ftBlob, ftBoolean, ftBCD, ftBytes}));
        QCOMPARE(scales, (QList{6, 0}));

        // The values sit at the edges of their types: the largest 64-bit integer, a decimal with
        // six places, a binary with a leading zero byte. K is left out and must read null. A time
        // without seconds comes back as 09:30:00, and dates come back with slashes whichever
        // separator they were written with.
        database.Run(
            "insert into T (A, B, C, D, E, F, G, H, I, J, L) values (-1, 9223372036854775807, "
            "123456789.000001, 0.1, N'山田', '2009/11/05', '09:30', '2009-11-05 10:20:30', 0x00AB, 0x01, 1)");
        QCOMPARE(
            database.Rows("select A, B, C, D, E, F, G, H, I, J, K, L, A + 1 from T"),
            "-1|9223372036854775807|123456789.000001|0.1|山田|2009/11/05|09:30:00|2009/11/05 10:20:30|0x00AB|"
            "0x01|null|True|0");
    }

    // The select text is the same in both passes while the column behind it changes from date to
    // money, so a type remembered by statement text alone would be wrong in the second pass.
    void theTypesFollowTheTable()
    {
        ScratchDatabase database;
        TADOQuery query;
        query.SetConnection(&database.Connection());
        for (const auto& [declared, type] : {std::pair{"date", ftDate}, {"money", ftCurrency}}) {
            // In the second pass the query is still open on the old T, and the drop has to succeed
            // all the same.
            database.Run("drop table if exists T");
            database.CreateTable("T", QString("V ") + declared);
            query.SetSQL("select V from T");
            query.Open();
            QCOMPARE(query.GetField(0).GetDataType(), type);
        }
    }

    void aReopenedQuerySeesTheTableAsItIsNow()
    {
        ScratchDatabase database;
        database.Run("create table T (A int)");
        database.Run("insert into T values (1)");
        TADOQuery query;
        query.SetConnection(&database.Connection());
        // Reopens the one shared query and describes its current row as name=value pairs, such as
        // "A=1 B=2009/11/05". Going through the field definitions makes a column that was added or
        // lost show up in the text.
        const auto reopened = [&](const QString& select) {
            query.Close();
            query.SetSQL(select);
            query.Open();
            QStringList columns;
            for (const TFieldDef& definition : query.GetFieldDefs())
                columns << definition.Name + u'=' + query.FieldByName(definition.Name).GetAsString();
            return columns.join(u' ');
        };
        QCOMPARE(reopened("select * from T"), "A=1");
        // Each opening gives fields as new.
        query.FieldByName("A").SetDisplayFormat("0.00");
        query.FieldByName("A").SetDisplayLabel("Amount");
        QCOMPARE(reopened("select * from T"), "A=1");
        // The format set before reopening is gone, and the label has fallen back to the field
        // name.
        QCOMPARE(query.FieldByName("A").GetDisplayFormat(), "");
        QCOMPARE(query.FieldByName("A").GetDisplayLabel(), "A");
        // The text "select * from T" stays as it was, so the new column can appear only if the
        // reopened query looks at the table again.
        database.Run("alter table T add B date");
        database.Run("update T set B = '2009/11/05'");
        QCOMPARE(reopened("select * from T"), "A=1 B=2009/11/05");
        QCOMPARE(query.FieldByName("B").GetDataType(), ftDate);

        // The connection is closed under an open query and not reopened by hand. The next opening
        // must work regardless and show the row as changed in between.
        database.Connection().Close();
        database.Run("update T set A = 2");
        QCOMPARE(reopened("select * from T"), "A=2 B=2009/11/05");
        // Typed by their values, which may differ from one run to the next.
        QCOMPARE(reopened("select 1 as V"), "V=1");
        // A literal has no declared column behind it, so the integer 1 gives ftLargeint, and 'x'
        // under the same alias gives ftWideString.
        QCOMPARE(query.GetField(0).GetDataType(), ftLargeint);
        QCOMPARE(reopened("select 'x' as V"), "V=x");
        QCOMPARE(query.GetField(0).GetDataType(), ftWideString);
    }

    // The figure has 20 significant digits, which fit decimal(24,8) but not a double, which holds
    // 15 to 17. MariaDB must return it unchanged, while SQLite must refuse it instead of rounding
    // it.
    void aFigureIsStoredExactlyOrRefused()
    {
        const QString figure = "1234567890123456.7891";
        ScratchDatabase server(ScratchDatabase::MariaDB), embedded;
        for (ScratchDatabase* database : {&server, &embedded})
            database->CreateTable("T", "V decimal(24,8)");
        server.Run("insert into T (V) values (" + figure + ")");
        QCOMPARE(server.Rows("select V from T"), figure);
        // The message repeats the figure with its sign, so a minus has to be read as part of the
        // number.
        for (const QString sign : {"", "-"}) {
            try {
                embedded.Run("insert into T (V) values (" + sign + figure + ")");
                // Reached only if the insert raised nothing; QFAIL then ends the test.
                QFAIL("stored");
            } catch (const EDatabaseError& error) {
                QCOMPARE(error.GetMessage(), sign + figure + " は桁数が多すぎて、正確に保存できません");
            }
        }

        // Some of these lie so close to halfway between two doubles that SQLite alone reads them wrongly.
        QStringList figures;
        // Steps of 7919 in the eighth decimal place spread the figures from 0.00000001 up to
        // 1.58372082. The largest product, 19999 * 7919 = 158372081, still fits an int.
        for (int i = 0; i < 20000; ++i)
            figures << Decimal(1 + i * 7919).Shifted(-8).ToString();
        embedded.Run("insert into T (V) values (" + figures.join("),(") + ")");
        // Splitting at the row separator gives back one string per row, compared with the list in
        // the order of insertion.
        QCOMPARE(embedded.Rows("select V from T").split("; "), figures);
    }

    // Names of three parts, bracketed names, N and 0x literals, getdate() and "set fmtonly" come
    // from SQL Server, and SQLite has to accept them all with the same meaning.
    void sqliteUnderstandsTheServersWords()
    {
        ScratchDatabase database;
        // No database called shop is attached, so the name falls back to the main database. The
        // selects below reach this same table as dbo.T, main.T and shop..T.
        database.Run("create table shop.dbo.T (ID int, NOTE text, AT datetime default getdate())");
        database.Run("attach ':memory:' as other");
        database.Run("create table other..T (ID int)");
        // The apostrophe stands in a comment and must not open a string, or the insert on the next
        // line would be swallowed. AT is left out, so its default fills it.
        database.Run("-- it's a comment\r\ninsert into [shop].sales.[T] (ID) values (1);");
        database.Run("insert into other.dbo.T values (2)");

        // Everything here would mean something outside a string: literals, a call, a qualified
        // name, comment marks, placeholders. Quoted, it must come back letter for letter.
        const QString words = "N'x' 0x01 GETDATE() a.dbo.b -- /* set fmtonly on ? :a";
        // An odd number of hex digits is padded on the left, so 0x102 equals 0x0102, and a bare 0x
        // is an empty binary. With fmtonly on, the select yields no rows although a row with ID 1
        // exists.
        const std::pair<QString, QString> cases[] = {
            {"select T.ID from dbo.T", "1"},
            {"select main.T.ID from shop..T", "1"},
            {"select ID from other..T", "2"},
            {"select 0x0102, 0x102, 0x, n'a''b'", "0x0102|0x0102|0x|a'b"},
            {"select N" + QuoteSQL(words) + " /* ' */", words},
            {"set fmtonly on\r\nselect * from shop..T\r\nwhere ID = 1\r\nset fmtonly off", ""},
        };
        for (const auto& [select, rows] : cases)
            QCOMPARE(database.Rows(select), rows);

        const QDateTime now = QDateTime::currentDateTime();
        // The difference counts days, so the limit of 0.01 is 14.4 minutes. That is wide enough
        // for a slow run but catches a default stored in UTC where local time is hours away.
        const double age =
            EncodeDateTime(now.date(), now.time()) - StrToDateTime(database.Rows("select AT from T"));
        QVERIFY(qAbs(age) < 0.01);
    }

    // Table A receives the plain statements and table B the same ones with a select added. Both
    // must end with the same stored values, so replacing literals by parameters may not alter what
    // a statement does.
    void aChangeRunAgainWithOtherValuesDoesWhatItsTextSays()
    {
        // Each statement runs once as it is, and once with a select in it, which no parameter replaces.
        ScratchDatabase database;
        const QString columns =
            "ID int, S nvarchar(9), I int, R double, D decimal(24,8), B varbinary(4), T text";
        database.Run("create table A (" + columns + ")");
        database.Run("create table B (" + columns + ")");
        TADOQuery query;
        query.SetConnection(&database.Connection());
        // One query object serves all changes, so the inserts into A reach it as the same
        // statement with other literals.
        const auto run = [&](const QString& statement) {
            query.SetSQL(statement);
            query.ExecSQL();
            return query.GetRowsAffected();
        };
        // The literals vary in form as well as value: 007, .5, 1., 1e3, an odd-length 0x0AB, and
        // 9223372036854775808, one more than a 64-bit integer holds. T is a text column given both
        // strings and numbers, where '007' must keep its zeros and the number 1. becomes "1.0".
        const QString rows[] = {
            "1, N'O''Neil', -5, 12.5, 0.00007919, 0x0AB, ''",
            "2, '', 9223372036854775807, 1., 1234567.1234, 0x, '007'",
            "3, N'山田', 007, .5, -0.1, 0x0102, 1",
            "4, 'a''', 9223372036854775808, 1e3, 123456789012.34567, 0xFF, 1.",
        };
        for (const QString& row : rows) {
            QCOMPARE(run("insert into A (ID, S, I, R, D, B, T) values (" + row + ")"), 1);
            QCOMPARE(run("insert into B (ID, S, I, R, D, B, T) select " + row), 1);
        }
        const QString changes[] = {
            "set S = S || 'x', R = R + 0.25, I = -3 where ID = 2 and T = '007'",
            "set T = 5, B = 0x where I = '7' or S = N'O''Neil'",
            "set D = D - 1.5 where ID in (3, 4)",
        };
        for (const QString& change : changes) {
            const int changed = run("update A " + change);
            QVERIFY(changed > 0);
            // The appended condition is true, so the counts must agree. In the change with "or" it
            // binds to the last comparison alone, which leaves the result the same.
            QCOMPARE(run("update B " + change + " and (select 1)"), changed);
        }
        QCOMPARE(run("delete from A where S = N'O''Neil'"), 1);
        QCOMPARE(run("delete from B where S = N'O''Neil' and (select 1)"), 1);

        const QString select = "select ID, %1 from %2 order by ID";
        QStringList typed;
        // typeof and quote show how a value is stored, so the integer 5 and the text '5' differ
        // here, though they would print alike.
        for (const QString column : {"S", "I", "R", "D", "B", "T"})
            typed << QString("typeof(%1) || ' ' || quote(%1)").arg(column);
        QCOMPARE(database.Rows(select.arg(typed.join(u','), "A")),
                 database.Rows(select.arg(typed.join(u','), "B")));
        QCOMPARE(database.Rows("select ID, S, T from A order by ID"), "2|x|007; 3|山田|5; 4|a'|1.0");
    }

    // The statement text stays the same but for the ID, while first the connection and then the
    // table are replaced. Anything kept from an earlier run must not outlive what it was made for.
    void aChangeRunsAgainOnANewConnectionAndANewTable()
    {
        ScratchDatabase database;
        database.Run("create table T (ID int primary key, N int)");
        TADOQuery query;
        query.SetConnection(&database.Connection());
        const auto insert = [&](int id) {
            query.SetSQL(QString("insert into T (ID, N) values (%1, 0)").arg(id));
            query.ExecSQL();
        };
        // Gives the error message of an insert, or an empty string if it succeeded.
        const auto failure = [&](int id) {
            try {
                insert(id);
            } catch (const EDatabaseError& error) {
                return error.GetMessage();
            }
            return QString();
        };
        insert(1);
        // Closing here makes the second insert run on a new connection with the same query object.
        database.Connection().Close();
        insert(2);
        QCOMPARE(query.GetRowsAffected(), 1);
        QCOMPARE(failure(2), "UNIQUE constraint failed: T.ID");
        // Neither run has left the table in use.
        database.Run("drop table T");
        // The new T lacks N, so the insert that worked before has to be checked against the new
        // table. Once N is added, the same query works again.
        database.Run("create table T (ID int primary key, S text)");
        QCOMPARE(failure(3), "table T has no column named N");
        database.Run("alter table T add N int");
        insert(3);
        QCOMPARE(database.Rows("select ID, N from T"), "3|0");
    }

    // Until other is attached, other..T falls back to T in the main database and gives 1. The text
    // is not set again before the second opening, so the name has to be resolved anew to give 2.
    void aSelectOfAnotherDatabaseReadsItOnceItIsAttached()
    {
        ScratchDatabase database;
        database.Run("create table T (ID int)");
        database.Run("insert into T values (1)");
        TADOQuery query;
        query.SetConnection(&database.Connection());
        query.SetSQL("select ID from other..T");
        query.Open();
        QCOMPARE(query.GetField(0).GetAsString(), "1");
        database.Run("attach ':memory:' as other");
        database.Run("create table other..T (ID int)");
        database.Run("insert into other..T values (2)");
        query.Close();
        query.Open();
        QCOMPARE(query.GetField(0).GetAsString(), "2");
    }

    void smallIntegersAndDoublesArriveWhole_data() { ScratchDatabase::TestOnEachEngine(); }
    void smallIntegersAndDoublesArriveWhole()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        ScratchDatabase database(engine);
        database.CreateTable("T", "A tinyint, B double, C decimal(20,2), D double");
        // The last figure has 18 digits, beyond the 2^53 up to which a double holds all integers,
        // yet must arrive whole. D gets no value and reads null.
        database.Run("insert into T (A, B, C) values (-5, 123456789012.345, 123456789012345678)");
        QCOMPARE(database.Rows("select A, B, C, D from T"), "-5|123456789012.345|123456789012345678|null");
    }

    void aRowVersionAdvancesWhoeverChangesTheRow()
    {
        ScratchDatabase database;
        database.Run("create table T (ID int primary key, N int) without rowid");
        database.Run("insert into T values (1, 0), (2, 0)");
        // The column is added after two rows exist; the count of three values below shows that the
        // old rows got a version as well as the one inserted later.
        database.Run("alter table T add VERSION rowversion");
        database.Run("insert into T (ID) values (3)");
        const QStringList before = database.Rows("select VERSION from T").split("; ");
        QCOMPARE(before.filter("0x").size(), 3);

        // The update is made by the sqlite3 program in a process of its own, so the version has to
        // be advanced by the database file itself and not by code in this library.
        test::RunProgram("sqlite3", {database.Connection().GetSqlDatabase().databaseName(),
                                     "update T set N = 1 where ID = 2"});
        const QStringList after = database.Rows("select VERSION from T").split("; ");
        QCOMPARE(after[0], before[0]);
        QVERIFY(after[1] != before[1]);
    }

    // After the rename, both OLD_T and the new T must go on changing their versions. Anything tied
    // to the name T could end up serving just one of them.
    void aTableThatReplacesARenamedOneHasVersionsToo()
    {
        ScratchDatabase database;
        database.CreateTable("T", "N int");
        database.Run("insert into T (N) values (1)");
        database.Run("alter table T rename to OLD_T");
        database.CreateTable("T", "N int");
        database.Run("insert into T select * from OLD_T");
        for (const QString table : {"T", "OLD_T"}) {
            const QString before = database.Rows("select VERSION from " + table);
            database.Run("update " + table + " set N = 2");
            QVERIFY2(database.Rows("select VERSION from " + table) != before, qPrintable(table));
        }
    }

    // Where backslash is an escape, \' would be a quote inside the string and the literal would
    // end at another place. The first select must return the text whole; after sql_mode is
    // emptied, which turns such escapes on, the same select must raise an error.
    void aServerThatEscapesWithBackslashesIsSentNone()
    {
        ScratchDatabase database(ScratchDatabase::MariaDB);
        const QString trap = "\\', 'injected' -- ";
        QCOMPARE(database.Rows("select " + QuoteSQL(trap)), trap);
        database.Run("set session sql_mode = ''");
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, database.Rows("select " + QuoteSQL(trap)));
    }

    void transactionsKeepOrDropTheirChanges_data() { ScratchDatabase::TestOnEachEngine(); }
    void transactionsKeepOrDropTheirChanges()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        ScratchDatabase database(engine);
        database.CreateTable("T", "ID int");
        // The transactions run on a client of their own, which the query finds by name, while Rows
        // looks from outside.
        TDatabase connection(database.NewClient());
        TQuery query;
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, query.Open());
        query.SetDatabaseName(connection.GetDatabaseName());
        query.SetSQL("insert into T (ID) values (1), (2)");

        connection.StartTransaction();
        // A second start is refused, and the transaction already open must survive it, as the
        // insert and rollback that follow show.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, connection.StartTransaction());
        query.ExecSQL();
        QCOMPARE(query.GetRowsAffected(), 2);
        connection.Rollback();
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, connection.Commit());

        connection.StartTransaction();
        query.ExecSQL();
        // Uncommitted rows must stay invisible to the other connection.
        QCOMPARE(database.Rows("select ID from T"), "");
        connection.Commit();
        // Two rows and not four: the insert that was rolled back has left nothing.
        QCOMPARE(database.Rows("select ID from T"), "1; 2");
    }
};

// A Q_OBJECT class declared in a source file needs the .moc file included after it, or its
// meta-object functions stay undefined.
TAVERNWICK_TEST(QueryTest)
#include "QueryTest.moc"
