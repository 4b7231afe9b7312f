/*
 * Renders single cells of a shown grid and checks their pixels. Most tests describe the columns,
 * fill the cells and show the sheet; Shot then cuts one cell out of the viewport, and colours are
 * sampled at fixed points or the extent of the ink is measured. The points rely on the default
 * cell of 64 by 24 pixels, unless a test sets another size. Where data cells are compared, the
 * sheet is shown with sheet.before, so that the selection colour does not cover cell (1, 1).
 */
#include "Sheet.h"

#include <support/Pixels.h>

using namespace tavernwick;
using namespace tavernwick::test;

class GridDrawingTest : public QObject
{
    Q_OBJECT

    static constexpr TColor Green = 0x80B080;
    // A TColor has red in its lowest byte, so this is the '#ff0000' of the column descriptions.
    static constexpr TColor Red = 0x0000FF;

    // Grabs from the viewport because CellRect is in its coordinates. Each call renders again, so
    // changed settings show without waiting for a paint.
    static QImage Shot(const Sheet& sheet, int col, int row)
    {
        return sheet.grid->viewport()->grab(sheet.grid->CellRect(col, row)).toImage();
    }
    // Samples the top right pixel of a cell 64 wide, which the texts in these tests do not reach.
    static TColor Background(const Sheet& sheet, int col, int row)
    {
        return Shot(sheet, col, row).pixelColor(63, 0);
    }

private slots:
    void fixedCellsHaveGradients()
    {
        Sheet sheet;
        sheet.Show();
        // Titles are sampled from top to bottom and row headers from left to right, each at the
        // first, middle and last pixel, as their gradients run in these directions.
        const auto title = [&](int y) { return TColor(Shot(sheet, 1, 0).pixelColor(5, y)); };
        const auto header = [&](int x) { return TColor(Shot(sheet, 0, 1).pixelColor(x, 5)); };
        using Colors = QList<TColor>;
        QCOMPARE((Colors{title(0), title(12), title(23)}), (Colors{Green, clWhite, Green}));
        QCOMPARE((Colors{header(0), header(32), header(63)}), (Colors{Green, clWhite, Green}));

        // The corner is sampled in the middle of its top edge and the middle of its left edge,
        // which tells the directions apart: a horizontal gradient is white at the first and green
        // at the second, a vertical one the reverse.
        const std::pair<qdbgrid::TLeftTopGradientDirection, Colors> corners[] = {
            {qdbgrid::ltgdFixedColor, {0xB0D0B0, 0xB0D0B0}}, {qdbgrid::ltgdStartColor, {Green, Green}},
            {qdbgrid::ltgdEndColor, {clWhite, clWhite}},     {qdbgrid::ltgdHorizontal, {clWhite, Green}},
            {qdbgrid::ltgdVertical, {Green, clWhite}},
        };
        for (const auto& [direction, colors] : corners) {
            sheet.grid->SetLeftTopGradientDirection(direction);
            const QImage corner = Shot(sheet, 0, 0);
            QCOMPARE((Colors{corner.pixelColor(32, 0), corner.pixelColor(0, 12)}), colors);
        }

        // The normal gradient runs once from one colour to the other instead of back again;
        // inverted, it begins with white.
        sheet.grid->SetGradientType(qdbgrid::gtNormal);
        sheet.grid->SetInvertGradient(true);
        QCOMPARE((Colors{title(0), title(23)}), (Colors{clWhite, Green}));
        sheet.grid->SetGradient(false);
        QCOMPARE((Colors{title(12), header(32)}), (Colors{0xB0D0B0, 0xB0D0B0}));
    }

    void dataCellsShowTwoTonesTheSelectionAndTheEditor()
    {
        // The second column has its own colour, which must win over the tint of every second row.
        Sheet sheet("{},{'CellColor':'#ff0000'}");
        sheet.Show(sheet.before);
        QCOMPARE(Background(sheet, 1, 1), clWhite);
        QCOMPARE(Background(sheet, 1, 2), TColor(0xF8F8F8));
        QCOMPARE(Background(sheet, 2, 2), Red);
        sheet.grid->SetTwoTone(false);
        QCOMPARE(Background(sheet, 1, 2), clWhite);

        sheet.grid->SetFocus();
        // The cell was white before the grid had the focus, so the selection colour depends on it.
        QCOMPARE(Background(sheet, 1, 1), TColor(0xD08080));
        Type("{F2}");
        QCOMPARE(Background(sheet, 1, 1), FocusedEditColor);
    }

    void aCellIsDrawnAsTheTextThatItStandsFor()
    {
        // Each row gives a column, the stored text and the text it should look like. An era date
        // is an era digit and two digits each for year, month and day: 4010108 is 4, 01, 01, 08.
        // With month 13, 4011308 is no date and shows as it is. A lookup counts from 0, takes an
        // empty text as 0 and leaves an index beyond its list, such as 5, as it is.
        const std::tuple<QString, QString, QString> cases[] = {
            {"'NumericType':'ntgExtend','Mask':'#,##0.0円'", "1234", "1,234.0円"},
            {"'NumericType':'ntgInteger'", "0", ""},
            {"'NumericType':'ntgInteger','Need':true", "0", "0"},
            {"'NumericType':'ntgInteger','ZeroDisp':true,'Stay':false", "", "0"},
            {"'NumericType':'ntgDateymd','Mask':'m月d日'", "2024/05/06", "5月6日"},
            {"'NumericType':'ntgDateymd','Mask':'m月d日'", "", ""},
            {"'NumericType':'ntgTimehm','Mask':'h時'", "09:30", "9時"},
            {"'NumericType':'ntgWareki'", "4010108", "平成 1年 1月 8日"},
            {"'NumericType':'ntgWareki'", "5081230", "令和 8年12月30日"},
            {"'NumericType':'ntgWareki'", "4011308", "4011308"},
            {"'Lookup':['A','B']", "1", "B"},
            {"'Lookup':['A','B']", "", "A"},
            {"'Lookup':['A','B']", "5", "5"},
            {"'WordWrap':true", "a;b", "a\nb"},
            {"'NumericType':'ntgInteger','Stay':false,'FixedText':' 円 '", "", "円"},
        };
        for (const auto& [column, text, shown] : cases) {
            Sheet sheet("{'Width':200},{'Width':200," + column + "}");
            sheet.grid->SetDefaultRowHeight(50);
            // Column 1 is plain and holds the expected text, column 2 holds the stored one. Both
            // are 200 wide and in the same row, so background and space are equal and the images
            // differ only if the texts do.
            sheet.grid->SetCells(1, 2, shown);
            sheet.grid->SetCells(2, 2, text);
            sheet.Show(sheet.before);
            QVERIFY2(Shot(sheet, 1, 2) == Shot(sheet, 2, 2), qPrintable(column + " " + text));
        }
    }

    void textsArePlacedAsTheColumnSays()
    {
        // A semicolon breaks the title into two lines. Alignment and Layout are meant to move the
        // data cells only, so the second title must be centred although its column says top.
        Sheet sheet("{'Text':'■;■','Alignment':'taRightJustify','Layout':'tlBottom','Gap':5},"
                    "{'Text':'■','Layout':'tlTop','CellFontColor':'#ff0000','CellFontHeight':-30}");
        sheet.grid->SetGradient(false);
        sheet.grid->SetDefaultRowHeight(80);
        sheet.Fill("■,■");
        sheet.Show(sheet.before);
        const QRect twoLines = BoundsOf(Shot(sheet, 1, 0), clBlack);
        const QRect oneLine = BoundsOf(Shot(sheet, 2, 0), clBlack);
        QVERIFY(twoLines.height() > 2 * oneLine.height());
        // (32, 40) is the middle of a cell 64 wide and 80 high.
        QVERIFY((oneLine.center() - QPoint(32, 40)).manhattanLength() < 6);
        // The gap moves the first title 5 pixels down. In the data cell below, the same gap keeps
        // the text off the right edge.
        QVERIFY(qAbs(twoLines.center().y() - oneLine.center().y() - 5) <= 1);

        const QRect lowRight = BoundsOf(Shot(sheet, 1, 1), clBlack);
        const QRect topLeft = BoundsOf(Shot(sheet, 2, 1), Red);
        QVERIFY(lowRight.left() > 35 && lowRight.right() < 64 - 5 && lowRight.top() > 50);
        // The same character is wider here because of the font height of -30.
        QVERIFY(topLeft.left() < 8 && topLeft.top() < 20 && topLeft.width() > lowRight.width());
    }

    void aHandlerDrawsOrRestylesOneCell()
    {
        Sheet sheet("{},{},{},{},{}");
        sheet.Fill("■,■,■,■,■");
        connect(sheet.grid, &TQDBGrid::OnDrawCellEx,
                [&](QObject*, int col, int row, QRect rect, TGridDrawState, TQDrawAction& need) {
                    // Column 2 is left alone and shows the grid's own drawing, for comparison. The
                    // second action in the array only holds its place.
                    if (row != 1 || col == 0 || col == 2)
                        return;
                    sheet.grid->GetCanvas().FillRect(rect, Green);
                    sheet.grid->TempColor = Red;
                    // A blank hides the cell's text, while an empty TempText leaves it, as column
                    // 3 still shows its own.
                    sheet.grid->TempText = col == 1 ? " " : "";
                    // The green that the handler painted survives only where the fill is left out,
                    // in columns 3 and 5. Columns 1 and 4 are filled with TempColor over it.
                    need = std::array{daTemp, daAll, daNotFill, daNotText, daNotBoth}[col - 1];
                });
        sheet.Show(sheet.before);
        const std::pair<TColor, bool> looks[] = {
            {Red, false}, {clWhite, true}, {Green, true}, {Red, false}, {Green, false}};
        // The first comparison moves col on, and the second uses the same column.
        for (int col = 0; const auto& [background, hasText] : looks) {
            QCOMPARE(Background(sheet, ++col, 1), background);
            QCOMPARE(!InkBounds(Shot(sheet, col, 1), background).isNull(), hasText);
        }
    }

    void aFaultyMaskIsReportedOnceAndTheCellStillShows()
    {
        Sheet sheet("{},{'NumericType':'ntgWareki','Mask':'%d'}");
        // Both cells of row 1 hold the same text, so equal images mean that the faulty mask falls
        // back to the plain text. The second row uses the mask again, and so does the repaint, yet
        // one report is all there may be.
        sheet.Fill("4010108,4010108|,4010109");
        sheet.Show(sheet.before);
        QCOMPARE(Shot(sheet, 1, 1), Shot(sheet, 2, 1));
        sheet.grid->Repaint();
        QCoreApplication::processEvents();
        QCOMPARE(sheet.notices.exceptions.size(), 1);
    }

    void theDraggedRowIsHighlighted()
    {
        constexpr TColor Highlight = 0xC68582;
        Sheet sheet("{}", 5);
        sheet.grid->SetOptions(sheet.grid->GetOptions() | goRowMoving);
        sheet.Open();
        // Starts a drag on the header of row 3 and stays there, so the row is still its own
        // target: its data cells are highlighted, its header is not.
        sheet.DragTo(sheet.Middle(0, 3), sheet.Middle(0, 3));
        QCOMPARE(Background(sheet, 1, 3), Highlight);
        QCOMPARE(Background(sheet, 0, 3), Green);
        // Over another row the highlight moves to the header of the target. The position goes from
        // viewport to window coordinates, as the event is sent to the window.
        QTest::mouseMove(sheet.windowHandle(), sheet.grid->viewport()->mapTo(&sheet, sheet.Middle(0, 5)));
        QCOMPARE(Background(sheet, 1, 3), clWhite);
        QCOMPARE(Background(sheet, 0, 5), Highlight);
        sheet.Drop(sheet.Middle(0, 5));
        QCOMPARE(Background(sheet, 1, 5), clWhite);
    }

    void paintingIsHeldBetweenBeginAndEndUpdate()
    {
        Sheet sheet;
        sheet.Open();
        int painted = 0;
        connect(sheet.grid, &TQDBGrid::OnDrawCell, [&] { ++painted; });
        sheet.grid->BeginUpdate();
        // Begun twice but ended once: the single EndUpdate below must be enough to paint again.
        sheet.grid->BeginUpdate();
        sheet.grid->SetTwoTone(false);
        // Gives a pending paint the chance to run; without this a count of 0 would prove nothing.
        QCoreApplication::processEvents();
        QCOMPARE(painted, 0);
        sheet.grid->EndUpdate();
        // No events are processed in between, so EndUpdate itself must paint.
        QVERIFY(painted > 0);
    }
};

TAVERNWICK_TEST(GridDrawingTest)
#include "GridDrawingTest.moc"
