/*
 * Checks that a grid already at its largest number of rows refuses to grow without disturbing what
 * it holds. FullSheet fills the grid once, giving each row a text made from its own number, so any
 * shifted record shows up in a scan. Each test runs its cases on one such sheet, which works only
 * because every case must leave the records as they were. Explicit row operations have to report
 * the failure in a message, while moving the cursor past the end must not.
 */
#include "Sheet.h"

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

/// A grid that holds as many rows as it can, row r of column A holding "a" and r.
class FullSheet : public Sheet
{
public:
    // MostRows counts the title row too, so one less is left for the records.
    FullSheet() : Sheet("{'Text':'A'},{'Text':'B'}", TQDBGrid::MostRows - 1)
    {
        // Column B stays empty, which lets FirstMovedRecord notice stray text there as well.
        for (int row = 1; row < TQDBGrid::MostRows; ++row)
            grid->SetCells(1, row, "a" + QString::number(row));
        grid->SetAutoAppendLine(true);
        grid->SetMaxRows(INT_MAX); // no limit of the form's own
        Open();
    }

    static constexpr int LastRow = TQDBGrid::MostRows - 1;

    /// The first row that no longer holds its own record, 0 when none, -1 when the count of rows changed.
    int FirstMovedRecord() const
    {
        // The count is checked first, because the scan below runs to MostRows and relies on all
        // those rows being there.
        if (grid->GetRowCount() != TQDBGrid::MostRows)
            return -1;
        for (int row = 1; row < TQDBGrid::MostRows; ++row) {
            if (grid->GetCells(1, row) != "a" + QString::number(row) || !grid->GetCells(2, row).isEmpty())
                return row;
        }
        return 0;
    }
};

} // namespace

class GridRowLimitTest : public QObject
{
    Q_OBJECT

private slots:
    void aRowOperationThatFindsNoRoomMovesNoRecord()
    {
        FullSheet sheet;
        // Each operation returns whether it succeeded. The target rows cover both ends, the middle
        // and the cursor's row, as a shift begun before the check would leave different damage in
        // each.
        const std::pair<const char*, std::function<bool(TQDBGrid&)>> cases[] = {
            {"insert at 2", [](TQDBGrid& grid) { return grid.InsertLine(2); }},
            {"insert at the first row", [](TQDBGrid& grid) { return grid.InsertLine(1); }},
            {"insert in the middle", [](TQDBGrid& grid) { return grid.InsertLine(100'000); }},
            {"insert at the cursor", [](TQDBGrid& grid) { return grid.InsertLine(-1); }},
            {"insert at the last row", [](TQDBGrid& grid) { return grid.InsertLine(FullSheet::LastRow); }},
            {"append", [](TQDBGrid& grid) { return grid.AppendLine(); }},
            {"clear to one row too many",
             [](TQDBGrid& grid) { return grid.Clear(TQDBGrid::MostRows, true); }},
        };
        for (const auto& [name, operation] : cases) {
            // The cursor starts in row 5 each time, so that a refused operation which moves it is
            // noticed.
            sheet.grid->MoveColRow(1, 5);
            sheet.notices.messages.clear();
            QVERIFY2(!operation(*sheet.grid), name);
            QCOMPARE(sheet.FirstMovedRecord(), 0);
            // Just one message may appear. The 200001 in it is the count that was asked for,
            // including the title row.
            QCOMPARE(sheet.notices.messages, QStringList{"行の数 200001 は多すぎます (200000 まで)"});
            QCOMPARE(sheet.grid->GetCursor(), QPoint(1, 5));
            // The ordinary next step writes into the cursor's own record.
            QCOMPARE(sheet.grid->GetField("A", 2), "a2");
        }
        QCOMPARE(sheet.TakeLog(), "");

        // Whatever frees a row makes room again.
        sheet.grid->DeleteLine(FullSheet::LastRow);
        QVERIFY(sheet.grid->InsertLine(2));
        QCOMPARE(sheet.grid->GetCells(1, 2), "");
        QCOMPARE(sheet.grid->GetCells(1, 3), "a2");
        // The deletion freed row 199999 and the insertion at row 2 pushed the rest down by one, so
        // a199998 is now last.
        QCOMPARE(sheet.grid->GetCells(1, FullSheet::LastRow), "a199998");
    }

    void movingOnFromTheLastCellOfAFullGridReportsTheEdge()
    {
        FullSheet sheet;
        // As with no room below MaxRows: Return and MoveCell stay, the others report the edge.
        const std::tuple<const char*, int, bool, std::function<void()>, QString> cases[] = {
            {"Return", 2, true, [] { Type("{Return}"); }, ""},
            {"Down", 1, true, [] { Type("{Down}"); }, "crDown"},
            {"Tab through the cells", 2, true,
             [&] {
                 sheet.grid->SetOptions(sheet.grid->GetOptions() | goTabs);
                 Type("{Tab}");
             },
             "crFwd"},
            {"MoveCell", 2, true, [&] { sheet.grid->MoveCell(crFwd, ekgReturn); }, ""},
            {"Return before a display-only last column", 1, false, [] { Type("{Return}"); }, "crFwd crFwd"},
        };
        for (const auto& [name, col, lastColumnStays, move, log] : cases) {
            // The sheet is shared, so the Stay setting and the goTabs flag left by an earlier case
            // are set afresh here.
            sheet.Column(2).SetStay(lastColumnStays);
            sheet.grid->SetOptions(sheet.grid->GetOptions() & ~goTabs);
            QVERIFY(sheet.grid->MoveColRow(col, FullSheet::LastRow));
            // Events raised while the cursor was being placed are thrown away, so that only the
            // move itself is judged.
            sheet.TakeLog();
            move();
            const QString happened = sheet.TakeLog();
            QVERIFY2(happened == log, qPrintable(name + (": " + happened)));
            QCOMPARE(sheet.FirstMovedRecord(), 0);
            // Running into the limit by moving on is ordinary use and brings no message about too
            // many rows.
            QCOMPARE(sheet.notices.messages, QStringList());
        }
    }
};

TAVERNWICK_TEST(GridRowLimitTest)
#include "GridRowLimitTest.moc"
