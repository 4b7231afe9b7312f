/*
 * Checks what becomes of typed text when the focus leaves the grid, a handler interferes, or the
 * program shifts rows under the open editor. Each test types into a Sheet, triggers the
 * disturbance and then compares the cells, the focus and the log of events. A right value must be
 * stored before anything else sees the cells. A wrong one is reported and holds the focus at
 * first, and is dropped when the user insists on leaving.
 */
#include "Sheet.h"

#include <QPushButton>

#include <functional>

using namespace tavernwick;
using namespace tavernwick::test;

/// No right value is lost, and no wrong one stays behind, when a cell is left other than by a move.
class GridLeavingTest : public QObject
{
    Q_OBJECT

    const QString m_limited = "{'NumericType':'ntgInteger','MaxValue':5000}";

private slots:
    void aButtonFindsTheTypedTextCheckedAndReported()
    {
        Sheet sheet(m_limited);
        auto* save = sheet.Add<QPushButton>("save");
        // The log records the cells as they are at the moment of the click, so it shows whether
        // the typed text had arrived by then.
        connect(save, &QPushButton::clicked, [&] { sheet.log << "saved " + sheet.Cells(); });
        sheet.Open();
        Type("2000");
        Click(save);
        QCOMPARE(sheet.TakeLog(), "Modified(1,1) saved 2,000|");

        sheet.ClickCell(1, 1);
        // 9999 is over the limit of 5000. The error holds the focus in the grid and the button
        // isn't clicked, so no "saved" follows in the log.
        Type("9999");
        Click(save);
        QCOMPARE(sheet.TakeLog(), "Error(1,1)");
        QCOMPARE(sheet.FocusName(), "grid");
        Click(save); // gives the refused value up
        QCOMPARE(sheet.TakeLog(), "saved 2,000|");
    }

    void tabDoesNotLeaveAWrongValue()
    {
        Sheet sheet(m_limited + ",{}");
        sheet.Open();
        Type("9999{Tab}");
        QCOMPARE(sheet.FocusName(), "grid");
        QCOMPARE(sheet.TakeLog(), "Error(1,1)");
        // Typing after the error replaces the refused text: the cell ends up with 99 and not with
        // 999999.
        Type("99{Tab}");
        QCOMPARE(sheet.FocusName(), "after");
        QCOMPARE(sheet.Cells(), "99,|,");
    }

    void aHandlerThatMovesTheFocusOnUndoesNoChange()
    {
        for (const bool onModified : {true, false}) {
            Sheet sheet;
            sheet.Open();
            // The focus moves while the grid is still busy with the Return key, before it has
            // finished its own step to the next cell.
            const auto moveOn = [&] { sheet.after->setFocus(); };
            if (onModified)
                connect(sheet.grid, &TQDBGrid::OnModified, moveOn);
            else
                connect(sheet.grid, &TQDBGrid::OnSelectCell, moveOn);
            Type("12{Return}");
            QCOMPARE(sheet.Cells(), "12,|,");
        }
    }

    void rowsThatAHandlerShiftsTakeTheAcceptedValueAlong()
    {
        using Rows = std::function<void(TQDBGrid*, int)>;
        // The fields are the signal used, the operation, its row argument and the cells expected.
        // Row -1 means the cursor's row, so inserting there pushes the accepted "m" from row 1 to
        // row 2, and "m" must not be written into the new blank row as well.
        const std::tuple<bool, Rows, int, QString> cases[] = {
            {true, &TQDBGrid::InsertLine, -1, ",|m,1|b,2|c,3"},
            {false, &TQDBGrid::InsertLine, -1, ",|m,1|b,2|c,3"},
            {true, &TQDBGrid::InsertLine, 2, "m,1|,|b,2|c,3"},
            {true, &TQDBGrid::DeleteLine, 2, "m,1|c,3"},
            {false, &TQDBGrid::DeleteLine, 2, "m,1|c,3"},
        };
        for (const auto& [onModified, operation, row, cells] : cases) {
            Sheet sheet("{},{}", 3);
            sheet.Fill("a,1|b,2|c,3");
            sheet.Open();
            bool once = true;
            // The loop's names are structured bindings, so they are copied into captures of their
            // own. The flag lets only the first signal shift rows, as later ones would shift them
            // again.
            const auto shift = [&once, grid = sheet.grid, operation = operation, row = row] {
                if (std::exchange(once, false))
                    std::invoke(operation, grid, row);
            };
            if (onModified)
                connect(sheet.grid, &TQDBGrid::OnModified, shift);
            else
                connect(sheet.grid, &TQDBGrid::OnSelectCell, shift);
            Type("m{Return}");
            QCOMPARE(sheet.Cells(), cells);
            // The cursor goes to the next cell of row 1, even where the edited record now lies in
            // row 2.
            QCOMPARE(sheet.grid->GetCursor(), QPoint(2, 1));
        }
    }

    void writingASumDoesNotSettleARefusedValue()
    {
        Sheet sheet(m_limited + ",{'Text':'sum','NumericType':'ntgInteger'}");
        sheet.Open();
        Type("9999{Return}");
        // The program writes to another row while the refused text is still in the editor. That
        // must not store 9999 in its cell, nor keep the later click from giving it up.
        sheet.grid->SetValueField("sum", 2, Currency());
        Click(sheet.after);
        QCOMPARE(sheet.Cells(), ",|,0");
    }

    void rowsThatMoveTakeOnlyRightValuesAlong()
    {
        Sheet sheet(m_limited);
        sheet.Open();
        Type("12");
        sheet.grid->MoveRow(1, 2);
        QCOMPARE(sheet.TakeLog(), "Modified(1,1)");
        Type("9999");
        // The row moves all the same, but with its old value 12, which is now in row 1.
        sheet.grid->MoveRow(1, 2);
        QCOMPARE(sheet.TakeLog(), "Error(1,2)");
        Type("{Down}9999{Return}");
        // The third 9999 was refused in row 2. The new row 1 pushes 12 down to row 2, and the row
        // below it stays empty.
        sheet.grid->InsertLine(1);
        QCOMPARE(sheet.Cells(), "|12|");
    }

    void aHandlerThatTakesAwayWhereTheFocusWasGoingLeavesItInTheGrid()
    {
        // OnOutOfCells sends the focus on, through the library or through Qt itself.
        for (const QString move : {"{Tab}", "{Return}"}) {
            for (const bool qt : {false, true}) {
                for (const QString taking : {"hides", "disables", "destroys", "reparents"}) {
                    Sheet sheet("{}", 1);
                    QWidget elsewhere;
                    auto* ok = sheet.Add<QPushButton>("ok");
                    connect(ok, &QPushButton::clicked, [&] { sheet.log << "ok.Clicked"; });
                    // One way of taking the widget away destroys it, so it is watched through a
                    // pointer that then turns null.
                    QPointer<QLineEdit> after = sheet.after;
                    // The grid's exit comes while the focus is on its way, so the target
                    // disappears after it was chosen but before it gets there.
                    connect(sheet.grid, &TQDBGrid::OnExit, [&] {
                        if (after)
                            TakeAway(after, taking, &elsewhere);
                    });
                    connect(sheet.grid, &TQDBGrid::OnOutOfCells, [&] {
                        if (!after)
                            return;
                        if (qt)
                            after->setFocus();
                        else
                            MoveFocusTo(after);
                    });
                    sheet.Open();
                    Type("7" + move);
                    // The combination of loop values is put in front of both sides, so a failed
                    // comparison tells which of the sixteen it was.
                    const QString row = move + (qt ? " setFocus " : " MoveFocusTo ") + taking + ": ";
                    QCOMPARE(row + sheet.FocusName() + " " + sheet.TakeLog(),
                             row + "grid Modified(1,1) crFwd");
                    // The library's own record of the active control has to agree with Qt's focus.
                    QCOMPARE(ApplicationComponent, sheet.grid);
                }
            }
        }
    }
};

TAVERNWICK_TEST(GridLeavingTest)
#include "GridLeavingTest.moc"
