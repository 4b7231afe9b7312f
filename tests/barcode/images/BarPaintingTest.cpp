/*
 * Paints barcodes of several types and compares widths, positions, colours and sizes with values
 * worked out by hand, by Zint or by a scanner. A case sets properties on a bar, which changes its
 * picture and usually the size of the control, then reads the image back through ImageOf or
 * grab(). Row turns a line of pixels into text, and TextInk draws a text separately to learn where
 * its ink must lie.
 */
#include "BarFixture.h"

#include <support/Pixels.h>
#include <support/Scanners.h>
#include <support/Test.h>

#include <QVBoxLayout>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

// The bytes of a TColor run blue, green, red from the highest down, so 0x0000FF is red.
constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;
constexpr TColor Cream = 0xC0FFFF;

// One character per pixel, so that a failed comparison shows the bars. Exact black alone becomes
// '#'; coloured ink and greys count as background.
QByteArray Row(const QImage& image, int y)
{
    QByteArray row;
    for (int x = 0; x < image.width(); ++x)
        row += image.pixelColor(x, y) == Qt::black ? '#' : '.';
    return row;
}

// Unsmoothed, so that all of a text has its exact colour.
QFont PlainFont(int pixels)
{
    QFont font = WithGothicFace(WithHeight({}, -pixels));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Where the ink of a text lies when it is drawn at that point.
QRect TextInk(const QFont& font, const QString& text, QPoint at)
{
    // Drawing 10 pixels in from the corner keeps ink that reaches left of or above the starting
    // point. The shift at the end takes the 10 off again: ink found at x = 11 for a text meant for
    // x = 13 is reported at 14.
    TBitmap bitmap(QSize(600, 100));
    {
        TBitmapCanvas canvas(bitmap);
        canvas.Font = font;
        canvas.TextOut({10, 10}, text);
    }
    return InkBounds(bitmap.Image()).translated(at - QPoint(10, 10));
}

} // namespace

class BarPaintingTest : public QObject
{
    Q_OBJECT

private slots:
    // A row consists of two margin pixels, the start "#.#.", digit 1 in the bars interleaved with
    // digit 2 in the spaces, and the stop "##.#". The right margin of -5 counts as none.
    void barsHaveTheirWidthsInPixels()
    {
        FittedBar bar(btITF, "12");
        bar.SetSymbolDisp(false);
        bar.SetBarMarginLeft(2);
        bar.SetBarMarginRight(-5);
        QCOMPARE(Row(ImageOf(bar), 104), "..#.#.##.#..#.#.##..##.#");
        // The ratio is in tenths and limited: 99 makes wide bars of 3 pixels, not 10. Below, 25
        // with cells of 2 pixels gives 2 * 2.5 = 5.
        bar.SetCellRatio(99);
        QCOMPARE(Row(ImageOf(bar), 0), "..#.#.###.#...#.#.###...###.#");
        bar.SetCellRatio(25);
        bar.SetCellWidth(2);
        QCOMPARE(Row(ImageOf(bar), 0).left(21), "..##..##..#####..##..");

        // Start, two digits, two check characters and stop have nine modules each, and the closing
        // bar has one.
        bar.SetBarType(btCODE93);
        QCOMPARE(bar.GetBarWidth(), 2 * (6 * 9 + 1));
    }

    // The box is as wide as the broader of bars and text, and the other is centred in it. The bars
    // of an EAN-8 symbol span 67 modules but count as 68, hence 67 red columns in a width of 68.
    void theNarrowerOfBarsAndTextIsCentred()
    {
        for (const int fontPixels : {10, 40}) {
            const QFont font = PlainFont(fontPixels);
            FittedBar bar(btJAN, "4912345");
            bar.SetSymbolFont(font);
            bar.SetCellColor(Red);
            bar.SetSymbolFontColor(Blue);
            bar.SetBorderColor(Cream);
            bar.SetBarLeft(3);
            bar.SetBarTop(4);
            bar.SetBarMarginTop(5);
            bar.SetBarMarginBottom(6);

            const int textWidth = TextWidth(font, "49123456");
            const int width = std::max(textWidth, 68);
            const int barRows = 105 - TextHeight(font);
            QCOMPARE(bar.GetBarWidth(), width);
            QCOMPARE(bar.size(), QSize(3 + 10 + width + 10, 4 + 5 + 105 + 6));
            const QImage image = bar.grab().toImage();
            QCOMPARE(BoundsOf(image, Cream), bar.rect());
            QCOMPARE(BoundsOf(image, Red), QRect(13 + (width - 68) / 2, 9, 67, barRows));
            QCOMPARE(BoundsOf(image, Blue),
                     TextInk(font, "49123456", {13 + (width - textWidth) / 2, 9 + barRows}));
        }
    }

    // A height that is too small is raised to 6 rows of bars, plus the line of text if one is
    // shown.
    void heightAndFrameAreCorrected()
    {
        FittedBar bar(btITF, "1234567890");
        bar.SetBarHeight(15);
        QCOMPARE(bar.GetBarHeight(), TextHeight(bar.GetSymbolFont()) + 6);
        bar.SetSymbolDisp(false);
        bar.SetBarHeight(-1);
        QCOMPARE(bar.GetBarHeight(), 6);
        bar.SetBarHeight(30);
        // Two sides of 14 leave 2 of the 30 rows free.
        bar.SetFrame(100);
        QCOMPARE(bar.GetFrame(), 14);

        bar.SetGuideTop("top");
        bar.SetGuideBottom("bottom");
        bar.SetSymbolFont(PlainFont(20));
        // Two guide lines in a 20 pixel font leave no room for a frame in 30 rows, so it has
        // dropped to 0 without another call of SetFrame.
        bar.SetBarType(btCTF);
        QCOMPARE(bar.GetFrame(), 0);
    }

    // The texts are blue, so the bounds of black are those of frame and bars. For btCTF the frame
    // encloses the control, and a guide moves its side in by one line.
    void theFrameLiesBetweenTheGuidesButBearersHugTheBars()
    {
        const QFont font = PlainFont(12);
        const int line = TextHeight(font);
        FittedBar bar(btCTF, "1234");
        bar.SetSymbolFont(font);
        bar.SetSymbolFontColor(Blue);
        bar.SetBarMarginTop(30);
        bar.SetBarMarginBottom(25);
        bar.SetFrame(3);
        QCOMPARE(BoundsOf(ImageOf(bar), clBlack), bar.rect());

        bar.SetGuideTop("上");
        bar.SetGuideBottom("下");
        QCOMPARE(BoundsOf(ImageOf(bar), clBlack), bar.rect().adjusted(0, line, 0, -line));
        // With sides 3 thick, row line + 2 is the last of the top side. In the next row the top
        // margin of 30 still keeps the bars away, so just the two uprights show.
        QCOMPARE(Row(ImageOf(bar), line + 2), QByteArray(bar.width(), '#'));
        QCOMPARE(Row(ImageOf(bar), line + 3), "###" + QByteArray(bar.width() - 6, '.') + "###");
        QCOMPARE(Row(ImageOf(bar), bar.height() - line - 3), QByteArray(bar.width(), '#'));

        bar.SetBarType(btITF);
        QCOMPARE(BoundsOf(ImageOf(bar), clBlack), QRect(0, 30, bar.width(), 105 - line));
    }

    void guidesAreAlignedInTheBox()
    {
        const QFont font = PlainFont(12);
        FittedBar bar(btNW7, "123");
        bar.SetSymbolDisp(false);
        bar.SetSymbolFont(font);
        bar.SetSymbolFontColor(Blue);
        const auto ink = [&] { return BoundsOf(ImageOf(bar), Blue); };
        const int spare = bar.width() - TextWidth(font, "品番");

        bar.SetGuideTop("品番");
        QCOMPARE(ink(), TextInk(font, "品番", {spare / 2, 0}));
        bar.SetGuideTopAlignment(taLeftJustify);
        QCOMPARE(ink(), TextInk(font, "品番", {0, 0}));

        bar.SetGuideTop("");
        bar.SetGuideBottom("品番");
        bar.SetGuideBottomAlignment(taRightJustify);
        QCOMPARE(ink(), TextInk(font, "品番", {spare, 105 - TextHeight(font)}));
        // The trailing ideographic spaces count towards the width, which makes the text broader
        // than the box. It then starts at the left edge in spite of its right alignment, and its
        // leading space still shifts the ink.
        bar.SetGuideBottom("　品番" + QString(20, u'　'));
        QCOMPARE(ink(), TextInk(font, "　品番", {0, 105 - TextHeight(font)}));

        // A character that the code page lacks is shown as it would be printed from there, but kept.
        bar.SetGuideBottomAlignment(taLeftJustify);
        bar.SetGuideBottom("Café");
        QCOMPARE(bar.GetGuideBottom(), "Café");
        QCOMPARE(ink(), TextInk(font, "Caf?", {0, 105 - TextHeight(font)}));
    }

    // Each of Zint's three rows is drawn two cells high. With cells of 3 pixels, y / 6 picks the
    // row: 0 to 5 is the first, 6 to 11 the second.
    void aCustomerBarcodeIsSixCellsHigh()
    {
        FittedBar bar(btCUSTOMER, "15400233-16-4-205");
        bar.SetSymbolDisp(false);
        bar.SetCellWidth(3);
        QCOMPARE(bar.GetBarHeight(), 18);
        QCOMPARE(bar.GetBarWidth(), 134 * 3);

        const QList<QByteArray> rows = ZintModules("JAPANPOST", "15400233-16-4-205");
        QCOMPARE(rows.size(), 3);
        for (int y = 0; y < 18; ++y) {
            // After the margin of 10 comes one empty cell, then 133 modules: 134 cells, or 402
            // pixels.
            QByteArray expected(10 + 3, '.');
            for (const char module : rows[y / 6].left(133))
                expected.append(3, module == '1' ? '#' : '.');
            QCOMPARE(Row(ImageOf(bar), y), expected.append(10, '.'));
        }
    }

    void theBoxTurnsClockwise()
    {
        for (const int angle : {90, 180, 270}) {
            FittedBar bar(btCODE39, "A");
            bar.SetBarMarginLeft(20);
            const QImage box = ImageOf(bar).transformed(QTransform().rotate(angle));
            bar.SetBarLeft(7);
            bar.SetBarTop(11);
            const QImage whole = ImageOf(bar).transformed(QTransform().rotate(angle));

            // While the control fits its content, the offsets 7 and 11 turn with the box, both
            // when the finished bitmap is turned and when the angle is set.
            bar.RotateBitmap(angle);
            QCOMPARE(bar.grab().toImage(), whole);
            bar.SetAngle(angle);
            QCOMPARE(bar.grab().toImage(), whole);

            bar.resize(300, 200);
            bar.SetAutoFit(false);
            QCOMPARE(bar.size(), QSize(300, 200));
            // In a control of fixed size the offsets do not turn: the turned box keeps its top
            // left corner at (7, 11).
            QCOMPARE(ImageOf(bar).copy(QRect(QPoint(7, 11), box.size())), box);
            QCOMPARE(InkBounds(ImageOf(bar)), InkBounds(box).translated(7, 11));
            QCOMPARE(QPoint(bar.GetBarLeft(), bar.GetBarTop()), QPoint(7, 11));
        }
    }

    void aBoxOutsideThePictureIsNoFailure()
    {
        QWidget form;
        auto* bar = new FittedBar(btCODE39, "CODE39", &form);
        bar->SetCD(true);
        bar->SetClearOption(true);
        bar->SetAutoFit(false);
        bar->resize(200, 150);
        form.show();
        bar->RepaintBarcode();
        const QImage upright = ImageOf(*bar);
        const QString symbol = bar->GetSymbol();
        const int checkValue = bar->GetCheckValue();
        QVERIFY(checkValue >= 0);

        const auto isValid = [&] {
            return bar->GetBarValid() && bar->GetSymbol() == symbol && bar->GetCheckValue() == checkValue &&
                   !bar->GetPicture().Empty() && bar->isVisible();
        };
        // Left, above, right, below, and far off.
        const QPoint corners[] = {{-1000, 0}, {0, -1000},         {1000, 0},
                                  {0, 1000},  {INT_MIN, INT_MIN}, {INT_MAX, 0}};
        // The extreme corners also catch sums that overflow, such as INT_MAX plus the width of the
        // box.
        for (const int angle : {0, 90, 180, 270}) {
            for (const QPoint corner : corners) {
                bar->SetAngle(angle);
                bar->SetBarLeft(corner.x());
                bar->SetBarTop(corner.y());
                QVERIFY2(isValid(),
                         qPrintable(QString("%1 %2,%3").arg(angle).arg(corner.x()).arg(corner.y())));
                QVERIFY(InkBounds(bar->grab().toImage()).isNull());
            }
        }

        bar->SetAngle(0);
        bar->SetBarLeft(-20);
        bar->SetBarTop(-10);
        QVERIFY(isValid());
        // Moved by (-20, -10), the control of 200 by 150 still shows 180 by 140 pixels of the
        // upright image, starting at its point (20, 10).
        QCOMPARE(ImageOf(*bar).copy(0, 0, 180, 140), upright.copy(20, 10, 180, 140));

        // Sized to the box, the control keeps no room for one that lies wholly above or left of it, and would
        // be absurdly large for one far off to the right.
        bar->SetAutoFit(true);
        bar->SetBarLeft(-1000);
        QVERIFY(isValid());
        QCOMPARE(bar->width(), 0);
        bar->SetPictureType(ptEMF);
        bar->SetBarLeft(0);
        bar->SetBarTop(-1000);
        QVERIFY(isValid());
        QCOMPARE(bar->height(), 0);
        bar->SetBarLeft(INT_MAX);
        QVERIFY(!bar->GetBarValid() && bar->GetSymbol().isEmpty());
    }

    void transparentBarcodesAddToThePicture()
    {
        TXBarImage bar;
        // Painting is off while properties change, because a transparent barcode painted in
        // between would leave its bars on the sheet.
        bar.SetBarEnabled(false);
        bar.SetTransparent(true);
        bar.SetSymbolDisp(false);
        bar.SetCaption("1");
        TPicture sheet;
        sheet.SetBitmap(TBitmap(QSize(400, 300)));
        TBitmapCanvas(sheet.GetBitmap()).FillRect({0, 0, 400, 150}, Cream);
        bar.SetPicture(sheet);
        bar.SetBarEnabled(true);
        const QRect first = BoundsOf(ImageOf(bar), clBlack);

        bar.SetBarEnabled(false);
        bar.SetCellColor(Red);
        bar.SetAngle(90);
        bar.SetBarLeft(250);
        bar.SetBarEnabled(true);
        QCOMPARE(BoundsOf(ImageOf(bar), clBlack), first);
        // After a quarter turn the 105 rows are the width, and the left margin of 10 lies on top.
        QCOMPARE(BoundsOf(ImageOf(bar), Red), QRect(250, 10, 105, first.width()));
        QCOMPARE(BoundsOf(ImageOf(bar), Cream), QRect(0, 0, 400, 150));
    }

    void anEmptyCaptionLeavesTheBackground()
    {
        FittedBar bar(btNW7, "1");
        bar.SetBorderColor(Cream);
        bar.SetCaption("");
        QVERIFY(!bar.GetBarValid());
        QVERIFY(InkBounds(bar.grab().toImage(), Cream).isNull());
    }

    void aCaptionSetWhileSqueezedFlatShowsAfterwards()
    {
        QWidget form;
        TXBarImage bar(&form);
        form.show();
        bar.SetCaption("222");
        const QImage expected = ImageOf(bar);
        bar.SetCaption("111");
        bar.resize(105, 0);
        // There is no row to paint on now, so the caption has to be painted once the height
        // returns; otherwise the bars of 111 would reappear.
        bar.SetCaption("222");
        bar.resize(105, 105);
        QVERIFY(bar.GetBarValid());
        QCOMPARE(ImageOf(bar), expected);
    }

    void aLayoutShowsTheWholeBarcode()
    {
        for (const bool autoFit : {false, true}) {
            QWidget form;
            // EAN-13 takes 95 modules of 3 pixels, 285 in all, so the fitted bar outgrows a form
            // of 50. adjustSize() follows the last property because it relies on the final size of
            // the bar.
            form.resize(autoFit ? 50 : 500, 200);
            auto* bar = new TXBarImage(&form);
            (new QVBoxLayout(&form))->addWidget(bar);
            bar->SetAutoFit(autoFit);
            bar->SetBarType(btJAN);
            bar->SetCellWidth(3);
            bar->SetCaption("490123456789");
            if (autoFit)
                form.adjustSize();
            form.show();
            QCOMPARE(ScanWithZBar(form.grab().toImage()), "EAN-13:4901234567894");
        }
    }
};

TAVERNWICK_TEST(BarPaintingTest)
#include "BarPaintingTest.moc"
