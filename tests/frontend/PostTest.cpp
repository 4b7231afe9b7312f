/*
 * Checks how a front end writes a record back: Post inserts a row or updates the fetched one,
 * Delete removes it, and their condition joins the key with the VERSION that was fetched. A Shop
 * is the database and a Clerk a desk on it with its own connection, so two clerks can hold the
 * same row. Transactions are begun and ended either by the front end's two settings or by the
 * caller, and a Post that fails leaves its transaction open.
 */
#include "Desks.h"

#include <support/Programs.h>
#include <support/Test.h>

#include <tavernwick/grid/QDBGrid.h>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

const QString Conflict = "更新しようとしたITEMが見つかりません。\r表示中に修正された可能性があります。";

struct Shop : ScratchDatabase {
    explicit Shop(Engine engine = SQLite) : ScratchDatabase(engine)
    {
        CreateTable("ITEM", "ID bigint, NAME nvarchar(20), PRICE decimal(12,2), SOLD datetime");
        Run("insert into ITEM (ID, NAME, PRICE) values (1, N'緑茶', 100)");
    }

    QString Items() { return Rows("select ID, NAME, PRICE, SOLD from ITEM order by ID"); }
};

// The controls below are bound after the base is built and before the constructor's body runs, so
// they exist when Load fetches the row into them.
struct Clerk : TableDesk {
    explicit Clerk(Shop& shop, const QString& condition = "ID = 1") : TableDesk(shop, "ITEM")
    {
        Load(condition);
    }

    QLineEdit* id = Bind<QLineEdit>("ID");
    TQEdit* name = BindEdit("NAME");
    TQEdit* price = BindEdit("PRICE", ntCurrency);
    QLineEdit* sold = Bind<QLineEdit>("SOLD");
};

} // namespace

class PostTest : public QObject
{
    Q_OBJECT

    /// What sqlglot makes of the text as Transact-SQL.
    static QString Parsed(const QString& text)
    {
        // Prints the statement's kind, its table and its number of equality signs with nothing in
        // between statements, so a second one in the text would spoil the result. It needs a
        // python3 that has sqlglot.
        const QString script = "import sys, sqlglot\n"
                               "for tree in sqlglot.parse(sys.stdin.buffer.read().decode(), read='tsql'):\n"
                               "    print(tree.key, tree.find(sqlglot.exp.Table).name,\n"
                               "          len(list(tree.find_all(sqlglot.exp.EQ))), end='')";
        return RunProgram("/usr/bin/python3", {"-c", script}, text.toUtf8());
    }

private slots:
    void aRowIsInsertedUpdatedAndDeleted_data() { ScratchDatabase::TestOnEachEngine(); }
    void aRowIsInsertedUpdatedAndDeleted()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        Shop shop(engine);
        // No row has ID 0, so Delete finds nothing and sends no statement, and the Post after it
        // inserts. Both return false, so false is no sign of failure; failures come as exceptions.
        Clerk clerk(shop, "ID = 0");
        QVERIFY(!clerk.frontEnd.Delete());
        QCOMPARE(clerk.Statement(), "");

        Retype(clerk.id, "9007199254740993");
        Retype(clerk.name, "O'Neil");
        QVERIFY(!clerk.frontEnd.Post());
        // PRICE was not typed and goes in as 0, SOLD is empty and is left out, and the quote in
        // O'Neil is doubled.
        QCOMPARE(clerk.Statement(), "-- ITEM 書き込み|insert into ITEM|"
                                    "      (       ID       ,   NAME   ,PRICE)|"
                                    "values(9007199254740993,N'O''Neil',    0)");
        QCOMPARE(Parsed(clerk.writer.GetSQL().GetText()), "insert ITEM 0");
        // A double cannot tell this key from the other.
        shop.Run("insert into ITEM (ID) values (9007199254740992)");

        clerk.Load("NAME like 'O%'");
        const QString where = "|where ID = 9007199254740993 and VERSION = ";
        // Called after Post, this still gives the version that was fetched, the one in the
        // statement. The update changes the row's VERSION, so the desk is loaded again before
        // Delete.
        const auto version = [&] { return clerk.frontEnd.FindField("VERSION")->GetSQLString(); };
        Retype(clerk.price, "1200");
        Retype(clerk.sold, "2009/11/5 9:30");
        clerk.frontEnd.Post();
        QCOMPARE(clerk.Statement(),
                 "-- ITEM 書き込み|update ITEM set|PRICE=1200,SOLD='2009/11/05 09:30:00.000'" + where +
                     version());
        // Two assignments and two conditions make 4; the delete further down has just its two
        // conditions.
        QCOMPARE(Parsed(clerk.writer.GetSQL().GetText()), "update ITEM 4");
        QVERIFY(shop.Items().endsWith("992|null|null|null; 9007199254740993|O'Neil|1200|2009/11/05 9:30:00"));

        clerk.Load("NAME like 'O%'");
        clerk.frontEnd.SetDatabaseName("shop");
        clerk.frontEnd.SetDbo(engine == Shop::SQLite ? "dbo" : "");
        QCOMPARE(clerk.frontEnd.GetFullName(), engine == Shop::SQLite ? "shop.dbo.ITEM" : "shop..ITEM");
        if (engine == Shop::MariaDB) // it has no names of three parts
            clerk.frontEnd.SetDatabaseName("");
        clerk.frontEnd.Delete();
        QCOMPARE(clerk.Statement(),
                 QString("-- %1 削除|delete from %1").arg(clerk.frontEnd.GetFullName()) + where + version());
        QCOMPARE(Parsed(clerk.writer.GetSQL().GetText()), "delete ITEM 2");
        QCOMPARE(shop.Rows("select ID from ITEM order by ID"), "1; 9007199254740992");
    }

    void theSecondOfTwoClerksIsTold_data() { ScratchDatabase::TestOnEachEngine(); }
    void theSecondOfTwoClerksIsTold()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        Shop shop(engine);
        // Both fetch the row with the same VERSION before either writes. The first Post changes
        // it, so the second's condition matches no row, even though the two edit different
        // columns.
        Clerk first(shop), second(shop);
        for (Clerk* clerk : {&first, &second}) {
            clerk->frontEnd.SetAutoTranBegin(true);
            clerk->frontEnd.SetAutoTranEnd(true);
        }
        Retype(first.price, "110");
        Retype(second.name, "tea");
        first.frontEnd.Post();
        QCOMPARE(FailureOf([&] { second.frontEnd.Post(); }), Conflict);
        QVERIFY(second.connection.InTransaction());
        QCOMPARE(FailureOf([&] { second.frontEnd.Delete(); }), "ITEMの削除件数が0件でした。");
        QCOMPARE(shop.Items(), "1|緑茶|110|null");

        second.Load("ID = 1");
        Retype(second.name, "tea");
        second.frontEnd.Post();
        QCOMPARE(shop.Items(), "1|tea|110|null");
        // A Post that succeeds does not clear the message of an earlier failure.
        QCOMPARE(second.frontEnd.GetLastErrorMessage(), "ITEMの削除件数が0件でした。");
    }

    void onlyChangedAndNullColumnsAreWritten()
    {
        Shop shop;
        Clerk clerk(shop);
        clerk.frontEnd.SetAutoTranBegin(true);
        // Nothing was changed, so the statement has neither an update line nor assignments, yet a
        // transaction has begun. AutoTranEnd is not set, so it has to be ended by hand.
        clerk.frontEnd.Post();
        QVERIFY(clerk.Statement().startsWith("-- ITEM 書き込み||where ID = 1 and"));
        QVERIFY(clerk.connection.InTransaction());
        clerk.connection.RollbackTrans();

        shop.Run("update ITEM set NAME = null, PRICE = null");
        clerk.Load("ID = 1");
        // With this setting a null price stays null, where the null NAME is written as an empty
        // text though nobody touched it. ID is fetch-only, so its typed text is neither written
        // nor refused as a number. GetDate() goes into the statement without quotes, as a function
        // call.
        clerk.frontEnd.FindField("PRICE")->SetZeroAndNullIsNull(true);
        clerk.frontEnd.FindField("ID")->SetFetchOnly(true);
        clerk.frontEnd.SetAutoTranEnd(true);
        Retype(clerk.id, "not written");
        Retype(clerk.sold, "GetDate()");
        clerk.frontEnd.Post();
        QVERIFY(clerk.Statement().contains("set|NAME='',SOLD=GetDate()|where"));
        QVERIFY(shop.Items().startsWith("1||null|2"));
    }

    void aKeyThatMatchesTwoRowsLeavesTheTransactionToTheCaller()
    {
        Shop shop;
        shop.Run("insert into ITEM (ID) values (1)");
        // Key and version together now match two rows. The clerk is made afterwards so that it
        // fetches this version.
        shop.Run("update ITEM set VERSION = 0x01");
        Clerk clerk(shop);
        clerk.frontEnd.SetAutoTranBegin(true);
        clerk.frontEnd.SetAutoTranEnd(true);
        Retype(clerk.price, "5");
        QCOMPARE(FailureOf([&] { clerk.frontEnd.Post(); }), "更新しようとしたITEMが2件ありました");
        // The next transaction must not inherit that change.
        QCOMPARE(FailureOf([&] { clerk.frontEnd.Delete(); }), "ITEMの削除件数が2件でした。");
        clerk.connection.RollbackTrans();
        QCOMPARE(shop.Rows("select PRICE from ITEM"), "100; null");
    }

    void aNamedDatabaseIsFoundWithoutFetchingRows()
    {
        Shop shop;
        TDatabase database(shop.NewClient());
        TQuery query;
        query.SetDatabaseName(database.GetDatabaseName());
        QStringList opened;
        query.AfterOpen = [&](TDataSet&) {
            opened << query.GetSQL().Lines() << QString::number(query.GetRecordCount());
        };

        Clerk clerk(shop);
        clerk.frontEnd.SetQueryBDE(&query);
        clerk.frontEnd.SetAutoTranBegin(true);
        const QString version = clerk.frontEnd.FindField("VERSION")->GetSQLString();
        Retype(clerk.price, "5");
        // With AutoTranEnd still unset, this update stays uncommitted. Delete's condition has the
        // VERSION from before it, which matches again once the update is rolled back.
        clerk.frontEnd.Post();
        clerk.frontEnd.SetAutoTranEnd(true);
        clerk.frontEnd.Delete(); // rolls the update back first
        // The query was opened once for both calls, just to find its TDatabase. Under fmtonly SQL
        // Server describes the columns and sends no rows, hence the record count of 0.
        QCOMPARE(opened, (QStringList{"-- ITEM TDatabase取得", "set fmtonly on", "select * from ITEM",
                                      "where ID = 1 and VERSION = " + version, "set fmtonly off", "0"}));
        QCOMPARE(shop.Items(), "");
    }

    void aNamedDatabaseServesTheFirstPostAndDelete_data() { ScratchDatabase::TestOnEachEngine(); }
    void aNamedDatabaseServesTheFirstPostAndDelete()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        // A new shop for each pass, so that Post and Delete each start with a query that has been
        // given no more than the database's name.
        for (const bool posts : {true, false}) {
            Shop shop(engine);
            TDatabase database(shop.NewClient());
            TQuery query;
            query.SetDatabaseName(database.GetDatabaseName());
            Clerk clerk(shop);
            clerk.frontEnd.SetQueryBDE(&query);
            clerk.frontEnd.SetAutoTranBegin(true);
            clerk.frontEnd.SetAutoTranEnd(true);
            Retype(clerk.price, "5");
            posts ? clerk.frontEnd.Post() : clerk.frontEnd.Delete();
            QCOMPARE(query.GetDatabase(), &database);
            QCOMPARE(
                shop.AskClient("select count(*), coalesce(max(PRICE), 'none') from ITEM").replace(".00", ""),
                posts ? "1\t5" : "0\tnone");
        }
    }

    void aHeadAndItsLinesAreOneTransaction_data() { ScratchDatabase::TestOnEachEngine(); }
    void aHeadAndItsLinesAreOneTransaction()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        Shop shop(engine);
        shop.CreateTable("LOT", "LOT_NO int primary key, QTY int");
        shop.Run("insert into LOT (LOT_NO, QTY) values (1, 10), (2, 20)");
        Clerk clerk(shop);

        auto* grid = clerk.Add<TQDBGrid>("grid");
        grid->SetColCount(2);
        grid->GetGridColumns()[1].SetFieldName("QTY");
        // Record numbers start at 1 and serve as grid rows, so two lots need three rows and row 0
        // holds none.
        grid->SetRowCount(3);
        TADOQuery lots;
        lots.SetConnection(&clerk.connection);
        lots.SetSQL("select * from LOT order by LOT_NO");
        lots.Open();
        TDBFrontEnd lines(&clerk);
        lines.SetDataSet(&lots);
        lines.SetQuery(&clerk.writer);
        lines.SetTableName("LOT");
        lines.SetAutoSetup(true);
        lines.SetKey("LOT_NO");
        lines.SetExclusiveField("VERSION");
        lines.FindField("QTY")->SetControl(grid);
        for (; !lots.Eof(); lots.Next())
            lines.Fetch(lots.GetRecNo());

        // Head and lines share one connection, so one transaction covers both. A Post that throws
        // skips CommitTrans and leaves the rollback to the caller.
        const auto save = [&] {
            clerk.connection.BeginTrans();
            clerk.frontEnd.Post();
            for (lots.First(); !lots.Eof(); lots.Next()) {
                // The grid row has to follow the data set's current record, or one lot would be
                // given another's quantity.
                lines.SetRow(lots.GetRecNo());
                lines.Post();
            }
            clerk.connection.CommitTrans();
        };
        Retype(clerk.price, "5");
        grid->SetCells(1, 1, "11");
        // The head and lot 1 are already written when this stops lot 2, so the rollback has
        // something to take back. The rows then have their fetched versions again, and the same
        // save succeeds with 21.
        grid->SetCells(1, 2, "twenty");
        QCOMPARE(FailureOf(save), "QTYの値が正しくありません。");
        clerk.connection.RollbackTrans();
        QCOMPARE(shop.Rows("select PRICE, QTY from ITEM, LOT order by LOT_NO"), "100|10; 100|20");
        grid->SetCells(1, 2, "21");
        save();
        QCOMPARE(shop.Rows("select PRICE, QTY from ITEM, LOT order by LOT_NO"), "5|11; 5|21");
    }
};

TAVERNWICK_TEST(PostTest)
#include "PostTest.moc"
