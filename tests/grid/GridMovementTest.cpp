/*
 * Checks where the cursor goes and which events are raised for keys, clicks, scrolling and calls
 * from the program. Key cases sit in a table, each with its columns, settings, keys and expected
 * outcome, and one function plays them all on a fresh Sheet. The remaining tests connect handlers
 * or set up surroundings that a table can't express. Column 0 and row 0 are fixed, so the first
 * cell is (1,1), and cells are written with commas between columns and bars between rows.
 */
#include "Sheet.h"

#include <QDialog>
#include <QPushButton>
#include <QScrollBar>

using namespace tavernwick;
using namespace tavernwick::test;

class GridMovementTest : public QObject
{
    Q_OBJECT

private slots:
    void keysMoveTheCursor_data()
    {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("events");
        // The settings are plain words that keysMoveTheCursor looks for: tabs, rows, view, append,
        // filled and full. A new word does nothing until it is handled there.
        const auto row = [](const char* name, const char* columns, const char* settings, const char* keys,
                            QPoint cursor, const char* cells, const char* events) {
            QTest::newRow(name) << columns << settings << keys << cursor << cells << events;
        };
        // The default Sheet has two rows. A column with Stay off is passed over by the cursor, in
        // the middle for gap and at the end for trailing.
        const char* plain = "{},{}";
        const char* gap = "{},{'Stay':false},{}";
        const char* trailing = "{},{'Stay':false}";
        const char* limited = "{'NumericType':'ntgInteger','MaxValue':100},{}";

        // clang-format off
        row("Return runs through the rows", plain, "", "a{Return}b{Return}c{Return}", {2, 2}, "a,b|c,", "Modified(1,1) Modified(2,1) Modified(1,2)");
        row("Return without typing is one step", plain, "", "{Return}", {2, 1}, ",|,", "");
        // With editing off the x is dropped, and Shift+Return adds no step back, so the cursor
        // stays in column 2.
        row("Return without editing is one step", plain, "view", "x{Return}{Shift+Return}", {2, 1}, ",|,", "");
        row("Return without AutoSelect", "{'AutoSelect':false},{}", "", "{Return}", {2, 1}, ",|,", "");
        row("Return is no exit key", "{'ExitKeys':'ekgTab'},{}", "", "{Return}", {1, 1}, ",|,", "");
        row("Return at the end", plain, "", "{Down}{Right}{Return}", {2, 2}, ",|,", "crFwd");
        // The first Return stores the text even though there is nowhere to go, and each of the two
        // reports the edge.
        row("Return at the end takes the text over", plain, "", "{Ctrl+End}a{Return}{Return}", {2, 2}, ",|,a", "Modified(2,2) crFwd crFwd");
        // Where rows may be appended but the limit is reached, Return stores the text and reports
        // no edge.
        row("also when the grid is full", plain, "append full", "{Ctrl+End}a{Return}", {2, 2}, ",|,a", "Modified(2,2)");
        row("but not a wrong one", "{'NumericType':'ntgDateym'}", "", "{Down}13{Return}{Return}", {1, 2}, "|13", "Error(1,2) Error(1,2)");
        row("Tab and back", plain, "tabs", "{Tab}{Tab}{Shift+Tab}", {2, 1}, ",|,", "");
        row("the top left edge", plain, "tabs", "{Shift+Tab}{Left}{Up}", {1, 1}, ",|,", "crRev crRev crUp");
        row("the bottom right edge", plain, "tabs", "{Ctrl+End}{Tab}{Right}{Down}", {2, 2}, ",|,", "crFwd crFwd crDown");
        // The cursor goes round the four cells, (1,1), (1,2), (2,2), (2,1) and back, storing one
        // letter in each.
        row("arrows keep what was typed", plain, "", "a{Down}b{Right}c{Up}d{Left}", {1, 1}, "a,d|b,c", "Modified(1,1) Modified(1,2) Modified(2,2) Modified(2,1)");
        // The second Right goes from (2,1) to (1,2), and Left goes back the same way.
        row("arrows wrap", plain, "", "{Right}{Right}{Left}", {2, 1}, ",|,", "");
        // Left moves within the text, so x lands between a and b, yet crRev is raised all the
        // same.
        row("Left inside a text", plain, "", "{Down}ab{Left}x{Up}", {1, 1}, ",|axb,", "crRev Modified(1,2)");
        // Home and Right put x after the a. Only from the end of the text does Right leave the
        // cell, for the next row.
        row("Right inside a text", plain, "", "{Right}ab{Home}{Right}x{End}{Right}", {1, 2}, ",axb|,", "Modified(2,1)");

        row("skip forward", gap, "", "{Return}", {3, 1}, ",,|,,", "");
        row("skip back", gap, "", "{End}{Left}", {1, 1}, ",,|,,", "");
        row("skip into the next row", trailing, "", "a{Return}", {1, 2}, "a,|,", "Modified(1,1)");
        row("skip into the row above", trailing, "", "{Down}{Left}", {1, 1}, ",|,", "");
        // Column 2 can't take the cursor and no row follows, so the cursor stays at (1,2), and the
        // one Return raises crFwd twice.
        row("skip off the end", trailing, "", "{Down}a{Return}{Up}", {1, 1}, ",|a,", "Modified(1,2) crFwd crFwd");
        row("skip into a new row", trailing, "append", "{Down}a{Return}", {1, 3}, ",|a,|,", "Modified(1,2) Appended(1,3)");

        row("Return appends", plain, "append", "{Ctrl+End}a{Return}", {1, 3}, ",|,a|,", "Modified(2,2) Appended(1,3)");
        // The cursor was in column 2, but in an appended row it starts at the first column.
        row("Down appends", plain, "append", "{Ctrl+End}{Down}", {1, 3}, ",|,|,", "Appended(1,3)");
        row("a required last column", "{},{'Need':true}", "append", "{Ctrl+End}a{Return}", {1, 3}, ",|,a|,", "Modified(2,2) Appended(1,3)");
        // Four keys give two events: Return and Right are silent, Down raises crDown and Tab
        // raises crFwd.
        row("no room", plain, "append full tabs", "{Ctrl+End}{Return}{Right}{Down}{Tab}", {2, 2}, ",|,", "crDown crFwd");
        // The "filled" setting forbids appending after a row that is still blank, so the keys act
        // as if there were no room.
        row("a null row", plain, "append filled tabs", "{Ctrl+End}{Tab}{Return}{Down}", {2, 2}, ",|,", "crFwd crDown");
        row("typing makes a row not null", plain, "append filled", "{Ctrl+End}a{Return}", {1, 3}, ",|,a|,", "Modified(2,2) Appended(1,3)");

        // The refused Return raises crFwd after the error, although the cell isn't on the edge.
        row("a wrong value stays", limited, "", "150{Return}", {1, 1}, "150,|,", "Error(1,1) crFwd");
        row("and can be corrected", limited, "", "150{Return}15{Return}", {2, 1}, "15,|,", "Error(1,1) crFwd Modified(1,1)");
        // The error was already told at Return, so Down may leave, and the cell goes back to being
        // empty.
        row("an arrow gives it up", limited, "", "150{Return}{Down}", {1, 2}, ",|,", "Error(1,1) crFwd");
        // A key listed in FixedKeys doesn't give the value up, so the second Down is refused with
        // an error like the first.
        row("unless it is a fixed key", "{'NumericType':'ntgInteger','MaxValue':100,'FixedKeys':'ekgDown'}", "", "150{Down}{Down}", {1, 1}, "150|", "Error(1,1) Error(1,1)");
        row("an error at the end of a row is told once", "{},{'Need':true}", "", "{Return}{Return}", {2, 1}, ",|,", "Error(2,1)");
        row("a blank date passes", "{'NumericType':'ntgDateymd'}", "", "{Down}", {1, 2}, "|", "");
        // With whole rows selected nothing is typed into a cell, so the required column is not
        // checked.
        row("whole rows are not validated", "{'Need':true}", "rows", "x{Down}", {1, 2}, "|", "");
        // clang-format on
    }

    void keysMoveTheCursor()
    {
        QFETCH(QString, columns);
        QFETCH(QString, settings);
        QFETCH(QString, keys);
        Sheet sheet(columns);
        TQDBGrid& grid = *sheet.grid;
        // The flags are set or cleared outright, so no case depends on the grid's default options.
        // Everything is set before the sheet is opened.
        grid.SetOptions(grid.GetOptions()
                            .setFlag(goTabs, settings.contains("tabs"))
                            .setFlag(goRowSelect, settings.contains("rows"))
                            .setFlag(goEditing, !settings.contains("view")));
        grid.SetAutoAppendLine(settings.contains("append"));
        grid.SetAppendIfNull(!settings.contains("filled"));
        // Two is the number of rows the sheet already has, so "full" leaves no room for a third.
        grid.SetMaxRows(settings.contains("full") ? 2 : 99);
        sheet.Open();

        Type(keys);
        QTEST(grid.GetCursor(), "cursor");
        QTEST(sheet.Cells(), "cells");
        QTEST(sheet.TakeLog(), "events");
    }

    void handlersRefuseTheChangeOrTheTarget()
    {
        Sheet sheet("{},{},{}");
        QStringList asked;
        // The new value is already in the cell when the handler is asked, and accept decides
        // whether it may stay.
        connect(sheet.grid, &TQDBGrid::OnModified, [&](QObject*, int col, int row, bool& accept) {
            accept = sheet.grid->GetCells(col, row) != "no";
        });
        connect(sheet.grid, &TQDBGrid::OnSelectCell, [&](QObject*, int col, int, bool& accept) {
            asked << QString::number(col);
            accept = col != 2;
        });
        sheet.Open();
        // Opening the sheet may ask about cells too, and those questions don't belong to the test.
        asked.clear();

        Type("no{Return}");
        QCOMPARE(sheet.grid->GetCol(), 1);
        // A refused change ends the move before any target is asked about.
        QCOMPARE(asked, QStringList());
        Type("yes{Return}");
        // Column 2 is asked first and refuses, so the search goes on to column 3.
        QCOMPARE(asked, (QStringList{"2", "3"}));
        QCOMPARE(sheet.grid->GetCol(), 3);
    }

    void aDownwardSkipOfAnyLengthAppendsOneRow()
    {
        Sheet sheet("{},{}", 100000);
        sheet.grid->SetAutoAppendLine(true);
        sheet.grid->SetMaxRows(200000);
        // Column 2 accepts the cursor only in row 1, so Down has to pass every row below it before
        // it reaches the end of the grid.
        connect(sheet.grid, &TQDBGrid::OnSelectCell,
                [](QObject*, int col, int row, bool& accept) { accept = row == 1 || col == 1; });
        sheet.Open();
        Type("{Right}{Down}");
        QCOMPARE(sheet.TakeLog(), "Appended(1,100001)");
        // 100000 rows, the title row and the one appended row make 100002. Repeated refusals must
        // not append more.
        QCOMPARE(sheet.grid->GetRowCount(), 100002);
    }

    void aClickIsRefusedOnADisplayOnlyCellAndLosesNoText()
    {
        Sheet sheet("{},{'Stay':false},{}");
        sheet.Open();
        Type("a");
        sheet.ClickCell(2, 2);
        QCOMPARE(sheet.grid->GetCursor(), QPoint(1, 1));
        // The refused click left the editor open with its text, which is stored once the focus
        // really leaves.
        Click(sheet.after);
        QCOMPARE(sheet.Cells(), "a,,|,,");
        sheet.ClickCell(3, 2);
        QCOMPARE(sheet.grid->GetCursor(), QPoint(3, 2));
        QVERIFY(sheet.grid->GetEditorMode());
        QCOMPARE(sheet.TakeLog(), "Modified(1,1)");
    }

    void aReleaseFromAnotherControlMovesOnlyForTab()
    {
        Sheet sheet("{},{},{}");
        // The focus moves while Return is still held down, so the grid gets the release of a key
        // whose press it didn't see.
        connect(sheet.before, &QLineEdit::returnPressed, [&] { sheet.grid->SetFocus(); });
        sheet.Show(sheet.before);
        Type("{Return}");
        QCOMPARE(ApplicationComponent, sheet.grid);
        QCOMPARE(sheet.grid->GetCol(), 1);

        Type("a{Tab}");
        QCOMPARE(sheet.FocusName(), "after");
        QCOMPARE(ApplicationComponent, nullptr);
        Click(sheet.before);
        Type("{Tab}");
        // The grid was left in column 1. Coming in by Tab moves one column on, which coming in by
        // Return above did not.
        QCOMPARE(sheet.grid->GetCol(), 2);
        QCOMPARE(sheet.TakeLog(), "Modified(1,1)");
        Type("b{Shift+Tab}");
        QCOMPARE(sheet.FocusName(), "before");
        QCOMPARE(sheet.Cells(), "a,b,|,,");
    }

    void theFirstReturnAfterAnEditsCompositionIsIgnored()
    {
        Sheet sheet;
        sheet.Open();
        // The flag makes the grid swallow one Return, the one that ends a composition. Afterwards
        // Return works as usual.
        FComposission = true;
        Type("{Return}");
        QCOMPARE(sheet.grid->GetCol(), 1);
        Type("{Return}");
        QCOMPARE(sheet.grid->GetCol(), 2);

        FComposission = true; // but not once the user has gone on typing
        Type("12{Return}34{Return}");
        // Typing cancelled the flag: 12 was stored in (2,1), and its Return moved on to (1,2) for
        // the 34.
        QCOMPARE(sheet.Cells(), ",12|34,");
    }

    void returnAndEscapeDoNotCloseADialog()
    {
        QDialog dialog;
        auto* grid = new TQDBGrid(&dialog);
        // A push button in a dialog is clicked by a Return that the focused widget lets through,
        // which would accept the dialog, as Escape would reject it. The grid must therefore keep
        // both keys to itself.
        connect(new QPushButton(&dialog), &QPushButton::clicked, &dialog, &QDialog::accept);
        Activate(dialog);
        grid->SetFocus();
        Type("{Return}a{Return}{Esc}{Esc}");
        QVERIFY(dialog.isVisible());
    }

    void theProgramMovesTheCursor()
    {
        Sheet sheet("{'Stay':false},{'Need':true},{}");
        TQDBGrid& grid = *sheet.grid;
        QCOMPARE(grid.SetFirstColumn(false), -1);
        QCOMPARE(grid.SetFirstColumn(true), 2);
        // Column 2 is required and still empty, so the move is refused and the reason can be asked
        // for afterwards.
        QVERIFY(!grid.FoceMove(3, 1));
        QCOMPARE(grid.GetErrorType(), ergDataNeed);

        sheet.Open();
        Type("a");
        QVERIFY(grid.FoceMove(3, 1));
        QCOMPARE(grid.GetCursor(), QPoint(3, 1));
        // Going back with ekgReturn doesn't move, so the step forward starts from (3,1). It passes
        // column 1 of the next row and ends at (2,2).
        grid.MoveCell(crRev, ekgReturn);
        grid.MoveCell(crFwd, ekgReturn);
        QCOMPARE(grid.GetCursor(), QPoint(2, 2));
        QCOMPARE(sheet.Cells(), ",a,|,,");
        // Moves made by the program raise none of the logged events, not even for the value that
        // was taken over.
        QCOMPARE(sheet.TakeLog(), "");
        // With two rows under the title row the last valid index is 2.
        QVERIFY_THROWS_EXCEPTION(EListError, grid.SetRow(3));
    }

    void escapeBringsBackTheValueFromBeforeTheEdit()
    {
        Sheet sheet("{'NumericType':'ntgWareki'},{}");
        sheet.Fill("5081231");
        connect(sheet.grid, &TQDBGrid::OnModified, [&](QObject*, int, int row, bool& accept) {
            accept = sheet.grid->GetCells(1, row) != "5081301";
        });
        sheet.Open();
        Type("5081301{Return}");
        QCOMPARE(sheet.grid->GetCursor(), QPoint(1, 1));
        // What a save key does: the cell is taken over, and then found wrong by the form.
        QVERIFY(sheet.grid->FoceMove(1, 1));
        // The cell itself already holds the refused value by now, so Escape has to bring back the
        // one from before the edit, not just reset the editor.
        Type("{Esc}");
        QCOMPARE(sheet.grid->GetCells(1, 1), "5081231");
        Type("{Return}");
        QCOMPARE(sheet.grid->GetCursor(), QPoint(2, 1));
        QCOMPARE(sheet.TakeLog(), "Modified(1,1) crFwd Modified(1,1)");
    }

    void theViewFollowsKeysTheBarAndTheWheel()
    {
        Sheet sheet("{'Width':300},{'Width':300}", 100);
        TQDBGrid& grid = *sheet.grid;
        sheet.Open();
        Type("{PgDown}");
        QCOMPARE(grid.GetRow(), 11);
        QCOMPARE(grid.GetTopRow(), 2);
        Type("{Ctrl+End}");
        QCOMPARE(grid.GetLeftCol(), 2);
        QVERIFY(grid.viewport()->rect().contains(grid.CellRect(2, 100)));
        Type("{Ctrl+Home}a");

        grid.verticalScrollBar()->setValue(40);
        // An angle of 120 is one notch of a common mouse wheel, and the minus sign scrolls down.
        QWheelEvent wheel({9, 9}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(grid.viewport(), &wheel);
        QCOMPARE(grid.MouseCoord(100, 30), QPoint(1, 43));
        // The editor of row 1 is still open but out of sight. Typing goes on in it and scrolls the
        // row back into view.
        QVERIFY(grid.GetInplaceEditor().visibleRegion().isEmpty());
        Type("b");
        QCOMPARE(sheet.EditorText(), "ab");
        QCOMPARE(grid.GetInplaceEditor().geometry(), QRect(65, 25, 300, 24));
    }

    void withoutEditingTheMouseSelectsABlock()
    {
        Sheet sheet("{},{},{}", 4);
        // This replaces all the options, so editing is off and a drag selects cells.
        sheet.grid->SetOptions(goRangeSelect);
        sheet.Open();
        sheet.DragTo(sheet.Middle(3, 2), sheet.Middle(2, 4));
        sheet.Drop(sheet.Middle(2, 4));
        // The drag runs left and down, but the block is given from its top left corner: columns 2
        // to 3 and rows 2 to 4.
        QCOMPARE(sheet.grid->GetSelection(), QRect(2, 2, 2, 3));
    }
};

TAVERNWICK_TEST(GridMovementTest)
#include "GridMovementTest.moc"
