/*
 * Plays keys that overlap, with the next one pressed before the last is released, and checks that
 * each character lands in the right cell. The next key, composition or shortcut has to complete
 * the pending action first, and the late release must then not act again. Results are read from
 * the cells, the cursor and the field after the grid.
 */
#include "Sheet.h"

#include <QShortcut>

using namespace tavernwick;
using namespace tavernwick::test;

/// Return, Delete and Tab act on their release, and a practised hand is on the next key by then.
class GridFastTypingTest : public QObject
{
    Q_OBJECT

    static void Overlap(Sheet& sheet, Qt::Key held, const QString& keys)
    {
        sheet.Press(held);
        Type(keys);
        sheet.Release(held);
    }

private slots:
    void theNextKeyCompletesReturn()
    {
        Sheet sheet("{},{},{},{}");
        // Logs the cells while Return is still down, which shows whether the 5 was stored before
        // the shortcut ran.
        connect(new QShortcut(Qt::Key_F12, &sheet), &QShortcut::activated,
                [&] { sheet.log << sheet.Cells(); });
        sheet.Open();
        Type("12");
        // The 3 completes the move to the second cell and the 4 joins it there. Next, Enter
        // completes Return and moves on itself, so the 5 goes into the fourth cell. F12 completes
        // the last Return, which wraps to the next row.
        Overlap(sheet, Qt::Key_Return, "3");
        Type("4");
        Overlap(sheet, Qt::Key_Return, "{Enter}5");
        Overlap(sheet, Qt::Key_Return, "{F12}");
        QCOMPARE(sheet.grid->GetCursor(), QPoint(1, 2));
        QCOMPARE(sheet.log.last(), "12,34,,5|,,,");
    }

    void soDoesTheNextComposition()
    {
        Sheet sheet("{},{},{}");
        sheet.Open();
        Compose({"やまだ", "山田"});
        sheet.Press(Qt::Key_Return);
        // The composition starts with Return still down, and the release arrives in the middle of
        // it.
        ShowComposition("ｔ");
        sheet.Release(Qt::Key_Return);
        Compose({"たろう", "太郎"});
        Type("{Return}");
        QCOMPARE(sheet.Cells(), "山田,太郎,|,,");
    }

    void aCompositionThatTheMoveCutsShortGoesIntoTheNextCell()
    {
        Sheet sheet("{},{},{'NumericType':'ntgInteger','ImeMode':'imDisable'}");
        const auto returnInto = [&](const QString& composition) {
            sheet.Press(Qt::Key_Return);
            ShowComposition(composition);
            sheet.Release(Qt::Key_Return);
        };
        sheet.Open();
        Type("a");
        // Plays an input method that commits its text as the cell changes. This happens once, on
        // the move to the second cell.
        connect(
            sheet.grid, &TQDBGrid::OnSelectCell, this, [] { CommitComposition("あ"); },
            Qt::SingleShotConnection);
        returnInto("あ");
        // The third column has its input method switched off, so the wide digit is taken over as 1
        // and the 2 makes it 12.
        returnInto("１");
        ShowComposition({}); // an input method that is switched off drops its text
        Type("2{Return}");
        QCOMPARE(sheet.Cells(), "a,あ,12|,,");
    }

    void theNextKeyFollowsTheFocusOutOfTheGrid()
    {
        Sheet sheet("{}", 1);
        connect(sheet.grid, &TQDBGrid::OnOutOfCells, [&] { sheet.after->setFocus(); });
        sheet.Open();
        Type("12");
        Overlap(sheet, Qt::Key_Return, "34");
        QCOMPARE(sheet.Cells(), "12");
        QCOMPARE(sheet.after->text(), "34");
    }

    void returnHeldOverTypedTextIsOneStep()
    {
        Sheet sheet("{},{},{},{}");
        sheet.Open();
        Type("12");
        sheet.Press(Qt::Key_Return);
        // The repeats of a held key arrive as pairs of release and press. None of them may count
        // as the release that moves on, so the cursor advances by one cell.
        for (const bool press : {false, true, false, true})
            QTest::simulateEvent(sheet.windowHandle(), press, Qt::Key_Return, {}, "\r", true);
        sheet.Release(Qt::Key_Return);
        QCOMPARE(sheet.grid->GetCursor(), QPoint(2, 1));
    }

    void theNextKeyCompletesDelete()
    {
        Sheet sheet("{},{'Alignment':'taRightJustify'}");
        sheet.Fill("12,34");
        sheet.Open();
        // Return completes Delete, so the first cell is emptied before the cursor leaves it. The
        // second Delete works in the open editor with the caret at the end, and the 34 must be
        // gone before the 5 arrives.
        Overlap(sheet, Qt::Key_Delete, "{Return}{F2}{End}");
        Overlap(sheet, Qt::Key_Delete, "5{Return}");
        QCOMPARE(sheet.Cells(), ",5|,");
    }

    void aLateReleaseOfTabDoesNotSplitAFigure()
    {
        Sheet sheet;
        sheet.Show(sheet.before);
        // Tab enters the grid from the field before it. Its release comes after the 1 and must not
        // end the edit, or 23 would start anew.
        Overlap(sheet, Qt::Key_Tab, "1");
        Type("23{Return}");
        QCOMPARE(sheet.Cells(), "123,|,");
    }
};

TAVERNWICK_TEST(GridFastTypingTest)
#include "GridFastTypingTest.moc"
