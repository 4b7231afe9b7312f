/*
 * Checks that a front end refuses Post and Delete while its controls may show a mixture of two
 * records. The tests get there by a fetch that fails part of the way, by a handler that posts
 * during a fetch, and by a grid row that does not exist. A Ledger holds the two rows, and a
 * LedgerClerk moves its data set with Show() separately from fetching, so that record and controls
 * can be set apart on purpose. The table is compared after each refusal to prove that nothing was
 * written.
 */
#include "Desks.h"

#include <support/Test.h>

#include <tavernwick/grid/QDBGrid.h>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

// Compared with the whole message, so the half-width characters must stay as they are.
const QString FetchUnfinished = "ﾚｺｰﾄﾞの読み込みが完了していません。";

/// Record 2 holds a day number that no date edit can show.
struct Ledger : ScratchDatabase {
    explicit Ledger(Engine engine) : ScratchDatabase(engine)
    {
        CreateTable("T", "ID bigint, NAME nvarchar(20), QTY int, DAY int");
        Run("insert into T (ID, NAME, QTY, DAY) values (1, N'first', 1, 45000), (2, N'second', 2, 99999999)");
    }

    QString Table() { return Rows("select ID, NAME, QTY, DAY from T order by ID"); }
};

/// Shows the columns in the order of `columns`, and so binds its items in that order.
struct LedgerClerk : TableDesk {
    // The member initialisers below create the four edits before this body runs, so the setup
    // finds them all. Show() comes first because the open record gives the items their order.
    LedgerClerk(Ledger& ledger, const QString& columns) : TableDesk(ledger, "T"), m_columns(columns)
    {
        Show(1);
        frontEnd.SetAutoSetup(true);
        frontEnd.SetKey("ID");
        frontEnd.SetExclusiveField("VERSION");
    }

    // Moves the data set alone. The controls keep the earlier record until the next Fetch.
    void Show(int id)
    {
        record.SetSQL(QString("select %1 from T where ID = %2").arg(m_columns).arg(id));
        record.Open();
    }

    QLineEdit* id = Bind<QLineEdit>("ID");
    TQEdit* name = BindEdit("NAME");
    TQEdit* qty = BindEdit("QTY", ntInteger);
    TQEdit* day = BindEdit("DAY", ntDateymd);

private:
    QString m_columns;
};

} // namespace

class FailedFetchTest : public QObject
{
    Q_OBJECT

private slots:
    void afterAFetchThatFailedNothingIsWrittenUntilOneSucceeds_data()
    {
        QTest::addColumn<ScratchDatabase::Engine>("engine");
        QTest::addColumn<QString>("columns");
        // The place of DAY decides how many controls already show record 2 when the fetch breaks
        // off: none, some or all of the others.
        for (const auto& [engine, name] :
             {std::pair(ScratchDatabase::SQLite, "SQLite"), std::pair(ScratchDatabase::MariaDB, "MariaDB")}) {
            QTest::addRow("%s, the first item fails", name) << engine << "DAY, ID, NAME, QTY, VERSION";
            QTest::addRow("%s, a middle item fails", name) << engine << "ID, NAME, DAY, QTY, VERSION";
            QTest::addRow("%s, the last item fails", name) << engine << "ID, NAME, QTY, VERSION, DAY";
        }
    }
    void afterAFetchThatFailedNothingIsWrittenUntilOneSucceeds()
    {
        QFETCH(ScratchDatabase::Engine, engine);
        QFETCH(QString, columns);
        Ledger ledger(engine);
        LedgerClerk clerk(ledger, columns);
        // One successful fetch first, so the refusals below come from the later failure and not
        // from a front end that never fetched.
        clerk.frontEnd.Fetch();
        QCOMPARE(clerk.name->text(), "first");

        clerk.Show(2);
        const QString failure = FailureOf([&] { clerk.frontEnd.Fetch(); });
        QVERIFY2(failure != "no failure", qPrintable(failure));
        // The controls before the one that failed show record 2, and the others still record 1.
        QCOMPARE(FailureOf([&] { clerk.frontEnd.Post(); }), FetchUnfinished);
        QCOMPARE(FailureOf([&] { clerk.frontEnd.Delete(); }), FetchUnfinished);
        QCOMPARE(clerk.frontEnd.GetLastErrorMessage(), FetchUnfinished);
        // Not even the text of a statement was prepared.
        QCOMPARE(clerk.Statement(), "");
        QCOMPARE(ledger.Table(), "1|first|1|45000; 2|second|2|99999999");

        // A settings check that refuses a Fetch changes no control, and so mends nothing.
        clerk.frontEnd.SetDataSet(nullptr);
        QVERIFY_THROWS_EXCEPTION(frontend::PFault, clerk.frontEnd.Fetch());
        clerk.frontEnd.SetDataSet(&clerk.record);
        QCOMPARE(FailureOf([&] { clerk.frontEnd.Post(); }), FetchUnfinished);

        // Makes the day showable over the other connection. The record must then be opened again
        // to read it.
        ledger.Run("update T set DAY = 45001 where ID = 2");
        clerk.Show(2);
        clerk.frontEnd.Fetch();
        clerk.frontEnd.Post();
        // Nothing was edited, so the heading is followed directly by the condition. A column
        // wrongly taken as changed would stand between the two bars.
        QVERIFY2(clerk.Statement().startsWith("-- T 書き込み||where ID = 2 and VERSION = "),
                 qPrintable(clerk.Statement()));
        Retype(clerk.qty, "3");
        clerk.frontEnd.Post();
        QCOMPARE(ledger.Table(), "1|first|1|45000; 2|second|3|45001");
    }

    void aPostFromAControlsHandlerWaitsForTheFetchToFinish()
    {
        Ledger ledger(ScratchDatabase::SQLite);
        LedgerClerk clerk(ledger, "*");
        QStringList failures;
        // Fetch fills the name edit and so runs this handler before it has finished. A Post let
        // through here could write controls that are not filled yet.
        connect(clerk.name, &QLineEdit::textChanged, [&] {
            failures << FailureOf([&] { clerk.frontEnd.Post(); });
            failures << FailureOf([&] { clerk.frontEnd.Delete(); });
        });
        clerk.frontEnd.Fetch();
        QVERIFY(!failures.isEmpty());
        QCOMPARE(failures, QStringList(failures.size(), FetchUnfinished));
        QCOMPARE(ledger.Table(), "1|first|1|45000; 2|second|2|99999999");
    }

    void aRowThatTheGridLacksIsNeitherFetchedNorPosted()
    {
        Ledger ledger(ScratchDatabase::SQLite);
        // With a valid day the fetch can fail only because of the row.
        ledger.Run("update T set DAY = 45001 where ID = 2");
        LedgerClerk clerk(ledger, "*");
        auto* grid = clerk.Add<TQDBGrid>("grid");
        grid->SetColCount(3);
        grid->GetGridColumns()[1].SetFieldName("NAME");
        grid->GetGridColumns()[2].SetFieldName("QTY");
        grid->SetRowCount(4);
        // NAME and QTY move into the grid, while ID and DAY stay in their edits.
        clerk.frontEnd.FindField("NAME")->SetControl(grid);
        clerk.frontEnd.FindField("QTY")->SetControl(grid);
        clerk.frontEnd.Fetch(2);
        QCOMPARE(grid->GetCells(1, 2), "first");

        clerk.Show(2);
        // Row 2 exists, so when Post is refused below, the cause is the failed fetch and not the
        // row.
        clerk.frontEnd.SetRow(2);
        // The grid has rows 0 to 3: 4 is one past the last, and 0 is the heading.
        for (const int row : {99, 4, 0}) {
            QCOMPARE(FailureOf([&] { clerk.frontEnd.Fetch(row); }),
                     QString("ｸﾞﾘｯﾄﾞの行:%1は存在しません。").arg(row));
            for (int line = 0; line < grid->GetRowCount(); ++line)
                QCOMPARE(grid->GetCells(1, line), line == 0 ? "" : line == 2 ? "first" : "");
            // The edit outside the grid is unchanged too, so the row is checked before any control
            // is filled.
            QCOMPARE(clerk.id->text(), "1");
            // Row 2 still shows record 1, and the dataset record 2.
            QCOMPARE(FailureOf([&] { clerk.frontEnd.Post(); }), FetchUnfinished);
            QCOMPARE(ledger.Table(), "1|first|1|45000; 2|second|2|45001");
        }
        // The rows that it has are all open to it, and -1 is the current one.
        clerk.frontEnd.Fetch(3);
        QCOMPARE(grid->GetCells(2, 3), "2");

        // Record 1 in the current row must not take the place of a row that the grid lacks.
        QVERIFY(grid->MoveColRow(1, 2));
        for (const int row : {99, 4, 0}) {
            clerk.frontEnd.SetRow(row);
            QCOMPARE(FailureOf([&] { clerk.frontEnd.Post(); }),
                     QString("ｸﾞﾘｯﾄﾞの行:%1は存在しません。").arg(row));
            // The refusal comes before any statement is built.
            QCOMPARE(clerk.Statement(), "");
        }
        QCOMPARE(ledger.Table(), "1|first|1|45000; 2|second|2|45001");
        clerk.frontEnd.SetRow(3);
        // Row 3 was fetched from record 2, so the 5 goes to that record alone.
        grid->GetCellData(2, 3)->SetAsString("5");
        clerk.frontEnd.Post();
        QCOMPARE(ledger.Table(), "1|first|1|45000; 2|second|5|45001");
        clerk.Show(2);
        clerk.frontEnd.Fetch(-1);
        QCOMPARE(grid->GetCells(1, grid->GetRow()), "second");
    }
};

TAVERNWICK_TEST(FailedFetchTest)
#include "FailedFetchTest.moc"
