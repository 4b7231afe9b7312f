/*
 * Drives a TQDBGrid through its calls and through keys, clicks and drags, and checks that columns,
 * rows, cursor, row numbers and edited text still agree afterwards. Most tests build a Sheet from
 * column descriptions and compare its cells as one string, in which a comma parts the cells of a
 * row and a bar the rows. TakeLog empties the log of events, so each reading covers only what came
 * since the last. The final test makes random moves and checks invariants after each.
 */
#include "Sheet.h"

#include <QRandomGenerator>

using namespace tavernwick;
using namespace tavernwick::test;

class GridStructureTest : public QObject
{
    Q_OBJECT

private slots:
    void theItemsAndTheColumnsFollowEachOther()
    {
        TQDBGrid grid;
        TGridColumns& columns = grid.GetGridColumns();
        QCOMPARE(QSize(grid.GetColCount(), grid.GetRowCount()), QSize(2, 2));
        QCOMPARE(grid.GetCursor(), QPoint(1, 1));
        QVERIFY(columns.GetCount() == 2 && !columns[0].GetStay() && columns[1].GetStay());

        // OnSizeChanged passes the count from before the change, so growing from 2 to 6 and
        // shrinking to 3 leave 2 and 6 in the list.
        QList<int> oldCounts;
        connect(&grid, &TQDBGrid::OnSizeChanged, [&](QObject*, int cols, int) { oldCounts << cols; });
        grid.SetColCount(6);
        QCOMPARE(columns.GetCount(), 6);
        grid.SetCol(5);
        grid.SetColCount(3);
        QCOMPARE(columns.GetCount(), 3);
        QCOMPARE(grid.GetCol(), 2);
        QCOMPARE(oldCounts, (QList{2, 6}));

        // Add makes index 3 at once, since columns 0 to 2 exist. Column 2 keeps the default width
        // of 64, and the box counts the one-pixel lines between its columns.
        columns.InBracket([&] {
            columns[1].SetWidth(10);
            columns.Add().SetText("new");
            columns[3].SetWidth(30);
        });
        QCOMPARE(grid.GetCells(3, 0), "new");
        QCOMPARE(grid.GetBoxRect(1, 0, 3, 0).width(), 10 + 1 + 64 + 1 + 30);
    }

    void aCountBeyondWhatTheGridHoldsIsRefused()
    {
        Notices notices;
        TQDBGrid grid;
        grid.setProperty("ColCount", TQDBGrid::MostCols);
        grid.setProperty("RowCount", TQDBGrid::MostRows);
        grid.GetGridColumns()[0].SetAutoSequence(1); // writes a number into every row
        QCOMPARE(grid.GetCells(0, TQDBGrid::MostRows - 1), QString::number(TQDBGrid::MostRows - 1));
        grid.SetColCount(3);
        grid.SetRowCount(4);
        for (const char* count : {"ColCount", "RowCount"}) {
            for (const int refused : {TQDBGrid::MostRows + 1, INT_MAX})
                grid.setProperty(count, refused);
        }
        QCOMPARE(QSize(grid.GetColCount(), grid.GetRowCount()), QSize(3, 4));
        QCOMPARE(grid.GetGridColumns().GetCount(), 3);
        QCOMPARE(notices.messages.size(), 4);
        QCOMPARE(notices.messages.last(), "行の数 2147483647 は多すぎます (200000 まで)");
        QCOMPARE(grid.GetCells(0, 3), "3");
    }

    void draggingABorderAsksBeforeItChangesTheWidth()
    {
        Sheet sheet("{},{'AutoSize':true},{'AutoSize':true}");
        // GetColWidths already gives the dragged width here, and clearing accept takes it back:
        // 100 passes the test, 200 fails it and the column returns to 100.
        connect(sheet.grid, &TQDBGrid::OnColWidthChanged, [&](QObject*, int col, int, bool& accept) {
            sheet.log << QString::number(col);
            accept = sheet.grid->GetColWidths(col) < 150;
        });
        sheet.Open();
        for (const int width : {100, 200}) {
            const QPoint target(65 + width, 10);
            sheet.DragTo({RightEdge(sheet.grid->CellRect(1, 0)), 10}, target);
            sheet.Drop(target);
            QCOMPARE(sheet.TakeLog(), "1");
            QCOMPARE(sheet.Column(1).GetWidth(), 100);
            QCOMPARE(sheet.grid->GetColWidths(1), 100);
        }

        // Setting AutoSize on column 3 took it from column 2. Column 3 then fills the client width
        // less 65, 101 and 65, the other widths with their lines, and stops at 4 when no room is
        // left.
        QVERIFY(!sheet.Column(2).GetAutoSize());
        sheet.grid->resize(600, 300);
        QCOMPARE(sheet.grid->GetColWidths(3), sheet.grid->GetClientWidth() - 65 - 101 - 65);
        sheet.grid->resize(100, 300);
        QCOMPARE(sheet.grid->GetColWidths(3), 4);
    }

    void onlyColumnZeroNumbersTheRows()
    {
        Sheet sheet;
        sheet.Column(1).SetAutoSequence(1);
        QCOMPARE(sheet.Column(1).GetAutoSequence(), -1);
        sheet.Column(0).SetAutoSequence(9);
        QCOMPARE(sheet.RowHeaders(), "9,10");
        sheet.Column(0).SetNumericType(ntgZeroFillInteger);
        sheet.Column(0).SetMaxValue(999);
        // Appending a row writes the whole sequence again, which repairs the overwritten cell. The
        // digits of MaxValue set the padding, so 9 becomes 009.
        sheet.grid->SetCells(0, 1, "spoilt");
        sheet.grid->AppendLine();
        QCOMPARE(sheet.RowHeaders(), "009,010,011");
    }

    void withoutAFixedRowTheFirstRowHoldsData()
    {
        Sheet sheet("{'Text':'title'}", 1);
        sheet.grid->SetFixedRows(0);
        QCOMPARE(sheet.Cells(), "|");
        sheet.Fill("a|b");
        // With no fixed row, row 0 is data, so refreshing the columns must not write the title
        // over "a".
        sheet.grid->UpdateColumns();
        QCOMPARE(sheet.grid->GetField("title", 0), "a");
    }

    // Row -1 means the cursor's row. Inserting or deleting keeps the cursor's row number as far as
    // the rows allow, whereas MoveRow makes the cursor follow its data: MoveRow(3, 1) takes "b"
    // from row 2 to row 3. The last data row is emptied and not removed, so three deletes leave
    // one blank row. ClearAfterColumn with row 9, which does not exist, clears from column 2 in
    // the cursor's row.
    void rowOperationsKeepNumbersCursorAndCancelTextInStep()
    {
        using Operation = std::function<void(TQDBGrid&)>;
        // The cursor starts on "b".
        const std::tuple<Operation, QString, int> cases[] = {
            {[](auto& grid) { grid.DeleteLine(-1); }, "a,1|c,3", 2},
            {[](auto& grid) { grid.DeleteLine(1); }, "b,2|c,3", 2},
            {[](auto& grid) { grid.DeleteLine(3), grid.DeleteLine(2); }, "a,1", 1},
            {[](auto& grid) { grid.DeleteLine(1), grid.DeleteLine(1), grid.DeleteLine(1); }, ",", 1},
            {[](auto& grid) { grid.InsertLine(1); }, ",|a,1|b,2|c,3", 2},
            {[](auto& grid) { grid.InsertLine(-1); }, "a,1|,|b,2|c,3", 2},
            {[](auto& grid) { grid.AppendLine(); }, "a,1|b,2|c,3|,", 2},
            {[](auto& grid) { grid.ClearLine(-1); }, "a,1|,|c,3", 2},
            {[](auto& grid) { grid.ClearAfterColumn(2, 9), grid.ClearAfterColumn("A", 3); }, "a,1|b,|,", 2},
            {[](auto& grid) { grid.Clear(0, false); }, ",", 1},
            {[](auto& grid) { grid.Clear(2, true); }, ",|,", 1},
            {[](auto& grid) { grid.MoveRow(2, 3); }, "a,1|c,3|b,2", 3},
            {[](auto& grid) { grid.MoveRow(3, 1); }, "c,3|a,1|b,2", 3},
            {[](auto& grid) { grid.SetRowCount(2); }, "a,1", 1},
            {[](auto& grid) { grid.InsertLine(4), grid.ClearLine(4), grid.DeleteLine(0); }, "a,1|b,2|c,3", 2},
        };
        for (const auto& [operation, cells, row] : cases) {
            Sheet sheet("{'Text':'a'},{}", 3);
            sheet.Column(0).SetAutoSequence(1);
            sheet.Fill("a,1|b,2|c,3");
            sheet.Open();
            // The editor is open on "b" while the operation runs. {Esc} then puts back the
            // remembered text, which must belong to the row now under the cursor; a stale "b"
            // would show in the cells.
            Type("{Down}{F2}");
            operation(*sheet.grid);
            Type("{Esc}");
            Click(sheet.after);
            QCOMPARE(sheet.Cells(), cells);
            QCOMPARE(sheet.grid->GetRow(), row);
            // A row more means a bar more and two characters more here: "a,1|c,3" has one bar, so
            // left(3) gives "1,2".
            QCOMPARE(sheet.RowHeaders(), QString("1,2,3,4").left(2 * cells.count(u'|') + 1));
            QCOMPARE(sheet.TakeLog(), "");
        }
    }

    void typedTextStaysWithItsRowWhenAButtonShiftsTheRows()
    {
        Sheet sheet("{}");
        sheet.Open();
        Type("{Down}a");
        Click(sheet.after);
        sheet.grid->InsertLine(-1);
        sheet.ClickCell(1, 2);
        Type("b");
        // "b" is still in the editor when row 1 goes, and it moves up to row 1 with its row. The
        // edit is logged under row 2, its number before the shift.
        sheet.grid->DeleteLine(1);
        QCOMPARE(sheet.Cells(), "b|a");
        QCOMPARE(sheet.TakeLog(), "Modified(1,2) Modified(1,2)");
    }

    void clearingDoesNotComplainOfARequiredCell()
    {
        Sheet sheet("{'Need':true}");
        sheet.Open();
        Type("a");
        // The needed cell under the cursor becomes empty here without an error in the log, and
        // Need has to be still set afterwards.
        sheet.grid->Clear(1, true);
        QCOMPARE(sheet.Cells() + sheet.TakeLog(), "");
        QVERIFY(sheet.Column(1).GetNeed());
    }

    void aRowIsDraggedByItsHeader()
    {
        Sheet sheet("{}", 4);
        sheet.grid->SetOptions(sheet.grid->GetOptions() | goRowMoving);
        sheet.Column(0).SetAutoSequence(1);
        sheet.Fill("a|b|c|d");
        sheet.Open();
        sheet.DragTo(sheet.Middle(0, 1), sheet.Middle(0, 3));
        sheet.Drop(sheet.Middle(0, 3));
        Type("{Esc}");
        QCOMPARE(sheet.Cells(), "b|c|a|d");
        QCOMPARE(sheet.RowHeaders(), "1,2,3,4");
    }

    void updateCellsFormatsAllButTheCellBeingEdited()
    {
        Sheet sheet("{'NumericType':'ntgInteger'},{'NumericType':'ntgZeroFillInteger'}");
        sheet.Open();
        for (const int row : {1, 2}) {
            sheet.grid->SetCells(1, row, "1234");
            sheet.grid->SetCells(2, row, "5");
        }
        // Row 1 holds the cursor and keeps the bare 1234, while row 2 becomes 1,234. The text
        // remembered for the cursor's cell is formatted all the same.
        sheet.grid->UpdateCells();
        QCOMPARE(sheet.Cells(), "1234,00005|1,234,00005");
        QCOMPARE(sheet.grid->GetOldData(), "1,234");
    }

    void aNullRowHoldsOnlyZerosStampsAndFixedTexts()
    {
        Sheet sheet("{'NumericType':'ntgInteger'},{'Stay':false,'TimeStamp':true},"
                    "{'Stay':false,'FixedText':'円'},{'Stay':false}");
        // Row 1 counts as null although three cells hold text. The x in row 2 does count, so
        // 'Stay':false alone does not exempt a column.
        sheet.Fill("0,stamp,text|,,,x");
        QVERIFY(sheet.grid->IsGridNull(-1));
        QVERIFY(!sheet.grid->IsGridNull(2) && !sheet.grid->IsGridNull(0) && !sheet.grid->IsGridEmpty());
        // The handler overrides the grid's own answer. IsGridNull(-1) hands it -1 as it stands,
        // not the cursor's row 1, so row > 0 is false and the answer turns from true to false.
        connect(sheet.grid, &TQDBGrid::OnCheckRowIsNull,
                [](QObject*, int row, bool& null) { null = row > 0; });
        QVERIFY(sheet.grid->IsGridEmpty() && !sheet.grid->IsGridNull(-1));
    }

    void noSequenceOfActionsBreaksTheGrid()
    {
        Sheet sheet("{'NumericType':'ntgExtend','fpLength':1},{'Stay':false},{'NumericType':'ntgDateymd'},{}",
                    4);
        TQDBGrid& grid = *sheet.grid;
        QRandomGenerator random(20240401);
        // below(n) gives 0 to n - 1, so below(6) - 1 runs from -1, the cursor's row, over row 0 to
        // rows that may not exist.
        const auto below = [&](int count) { return int(random.bounded(count)); };
        const auto anywhere = [&] { return QPoint(below(340), below(200)); };
        const QStringList keys =
            QString("1 9 . - a {Return} {Return} {Tab} {Shift+Tab} {Left} {Right} {Up} {Down} "
                    "{Esc} {Del} {Backspace} {F2} {PgDown} {Ctrl+Home} {End}")
                .split(u' ');
        const std::function<void()> changes[] = {
            [&] { grid.InsertLine(below(6) - 1); },
            [&] { grid.DeleteLine(below(6) - 1); },
            [&] { grid.AppendLine(); },
            [&] { grid.Clear(below(5), below(2)); },
            [&] { grid.SetFixedRows(below(3)), grid.SetFixedCols(below(2)); },
            [&] { grid.SetColCount(2 + below(5)); },
            [&] { sheet.Column(below(grid.GetColCount())).SetStay(below(4)); },
            [&] { grid.SetOptions(TGridOptions::fromInt(below(1 << 13)) | (below(4) ? goEditing : goTabs)); },
            [&] { grid.MoveCell(crFwd, ekgReturn); },
        };
        const auto change = [&] { changes[below(std::size(changes))](); };
        // Now and then a handler changes the grid under the move that called it.
        bool meddling = false;
        // A change made here can raise the same events again, and the flag stops that nesting. The
        // exchange comes after the draw on purpose: the other way round, a draw that missed would
        // leave the flag set for good.
        const auto meddle = [&] {
            if (below(10) == 0 && !std::exchange(meddling, true)) {
                change();
                meddling = false;
            }
        };
        connect(&grid, &TQDBGrid::OnModified, meddle);
        connect(&grid, &TQDBGrid::OnSelectCell, meddle);
        connect(&grid, &TQDBGrid::OnOutOfCells, meddle);
        grid.SetAutoAppendLine(true);
        grid.SetMaxRows(20);
        sheet.Open();

        for (int step = 0; step < 3000; ++step) {
            if (const int kind = below(20); kind < 14)
                Type(keys[below(int(keys.size()))]);
            else if (kind < 17)
                sheet.DragTo(anywhere(), anywhere()), sheet.Drop(anywhere());
            else if (kind < 18)
                Compose({"あ"});
            else
                change();
            QVERIFY(grid.GetCol() >= grid.GetFixedCols() && grid.GetCol() < grid.GetColCount());
            QVERIFY(grid.GetRow() >= grid.GetFixedRows() && grid.GetRow() < grid.GetRowCount());
            QCOMPARE(grid.GetGridColumns().GetCount(), grid.GetColCount());
        }
        QCOMPARE(sheet.notices.exceptions, QStringList());
    }
};

TAVERNWICK_TEST(GridStructureTest)
#include "GridStructureTest.moc"
