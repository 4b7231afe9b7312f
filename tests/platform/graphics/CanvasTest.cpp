/*
 * Draws on small raster images and checks the outcome pixel by pixel: where the ink lies, which
 * colours it has and whether it is symmetrical. Most tests hand a drawing function to Drawn, which
 * runs it on a blank bitmap with a known font and returns the image; the gradient tests set up
 * bitmaps of their own to vary transform, format and mode. Colours given as numbers keep red in
 * the lowest byte, so 0xFF is pure red and qRed reads back a gradient given as 0x00 to 0x60.
 */
#include <support/Pixels.h>
#include <support/Test.h>

#include <tavernwick/platform/graphics/Bitmap.h>
#include <tavernwick/platform/graphics/Edge.h>
#include <tavernwick/platform/graphics/Gradient.h>
#include <tavernwick/platform/graphics/RoundedRect.h>

#include <QFontInfo>

using namespace tavernwick;
using namespace tavernwick::test;

// The font and the Drawn helper stand before the private slots, so Qt Test does not take the
// helper for a test.
class CanvasTest : public QObject
{
    Q_OBJECT

    /// Half-width characters are 10 pixels wide in it.
    const QFont gothic = WithHeight(WithGothicFace({}), -20);

    // Works on a new 100 by 100 bitmap per call, so no ink carries over. The inner block destroys
    // the canvas before the image is read, which ends the painting first.
    QImage Drawn(const std::function<void(TCanvas&)>& draw) const
    {
        TBitmap bitmap(QSize(100, 100));
        {
            TBitmapCanvas canvas(bitmap);
            canvas.Font = gothic;
            draw(canvas);
        }
        return bitmap.Image();
    }

private slots:
    void aThinLineLeavesOutItsEndAndAWideOneIsCentred()
    {
        // A line from x 2 to x 9 inks 2 to 8, seven pixels, and one drawn from y 9 up to y 2 inks
        // 9 down to 3: the end point is what is left out, whatever the direction. Equal points
        // draw nothing, and width 0 counts as 1. Width 2 at x 10 covers 9 and 10; width 3 at y 10
        // covers 9 to 11.
        const std::tuple<int, QPoint, QPoint, QRect> cases[] = {
            {1, {2, 5}, {9, 5}, {2, 5, 7, 1}},        {0, {5, 9}, {5, 2}, {5, 3, 1, 7}},
            {1, {9, 9}, {2, 2}, {3, 3, 7, 7}},        {1, {4, 4}, {4, 4}, {}},
            {2, {10, -9}, {10, 200}, {9, 0, 2, 100}}, {3, {-9, 10}, {200, 10}, {0, 9, 100, 3}},
        };
        for (const auto& [width, from, to, ink] : cases) {
            const auto line = [width = width, from = from, to = to](TCanvas& canvas) {
                canvas.Pen.Width = width;
                canvas.Line(from, to);
            };
            QCOMPARE(InkBounds(Drawn(line)), ink);
        }
    }

    void aRectangleStaysInsideItsEdges()
    {
        // Right and bottom edges are exclusive: 2 to 12 inks ten columns. The outline takes one
        // pixel on each side, which leaves 8 by 4 for the brush. The second rectangle has its
        // edges reversed and must draw nothing, or the ink bounds would grow.
        const QImage image = Drawn([](TCanvas& canvas) {
            canvas.Brush.Color = 0xFF;
            canvas.Rectangle(RectFromEdges(2, 3, 12, 9));
            canvas.FillRect(RectFromEdges(50, 50, 40, 40));
        });
        QCOMPARE(InkBounds(image), QRect(2, 3, 10, 6));
        QCOMPARE(BoundsOf(image, 0xFF), QRect(3, 4, 8, 4));
    }

    void aRoundedFigureIsSymmetricalAndItsOutlineCoversItsRim()
    {
        // No rounding, a small corner, a tall one, and one far larger than the figure, which must
        // neither overflow nor spoil the shape.
        for (const QSize corner : {QSize(0, 0), QSize(3, 3), QSize(16, 30), QSize(INT_MAX, INT_MAX)}) {
            // The figure is centred in the image, with 10 pixels free at left and right and 25
            // above and below. That is why the whole image can be compared with itself turned by
            // 180 degrees.
            const TRoundedRect figure{{10, 25, 80, 50}, corner};
            const QImage image = Drawn([&](TCanvas& canvas) {
                FillRoundedRect(canvas, figure, {0xFF});
                OutlineRoundedRect(canvas, figure, {});
            });
            QCOMPARE(BoundsOf(image, clBlack), figure.Bounds);
            QCOMPARE(BoundsOf(image, 0xFF), Shrunk(figure.Bounds, 1));
            QCOMPARE(image.mirrored(true, true), image);
            // The outermost corner pixel is inked just when the corner is square.
            QCOMPARE(image.pixelColor(10, 25) == Qt::black, corner.isEmpty());
        }
    }

    // A negative height measures the characters and a positive one the whole line. At 96 dots per
    // inch, 9 points are 9 * 96 / 72 = 12 pixels; back from 11 pixels, 8.25 is rounded to 8.
    void fontHeightsAreSigned()
    {
        QCOMPARE(FontSizeToHeight(9), -12);
        QCOMPARE(FontHeightToSize(-11), 8);
        QCOMPARE(QFontInfo(WithHeight({}, -17)).pixelSize(), 17);
        const int line = TextHeight(WithHeight({}, 30));
        QVERIFY(line <= 30 && line >= 28);
        // Two half-width characters of 10 pixels and a full-width one of 20.
        QCOMPARE(TextWidth(gothic, "Wiあ"), 40);
    }

    void breaksTextIntoLines()
    {
        // The width of 50 holds five half-width characters or two full-width ones. A word that is
        // too long, such as "efghijk", gets a line to itself and is not cut. A final line break
        // adds no empty line, but empty text still has one line. With Prefix a single & vanishes
        // and && becomes &; without it & stays, and the tab fills "&a" up to eight columns.
        const std::tuple<QString, TTextFormat, QStringList> cases[] = {
            {"a\r\nb\n\nc\r", {}, {"a", "b", "", "c"}},
            {"", {}, {""}},
            {"ab cd efghijk l", {.WordBreak = true}, {"ab cd", "efghijk", "l"}},
            {"あいうえお", {.WordBreak = true}, {"あい", "うえ", "お"}},
            {"&a&&b&", {.Prefix = true}, {"a&b"}},
            {"&a\tb", {.ExpandTabs = true}, {"&a      b"}},
        };
        for (const auto& [text, format, expected] : cases) {
            const TTextBlock block(gothic, text, format, 50);
            QStringList lines;
            for (const auto& line : block.Lines())
                lines << line.Text;
            QCOMPARE(lines, expected);
            // Empty lines take as much height as the others.
            QCOMPARE(block.Height(), expected.size() * TextHeight(gothic));
        }
    }

    void alignsClipsAndUnderlinesText()
    {
        const auto ink = [&](QRect rect, const QString& text, TAlignment alignment) {
            return InkBounds(Drawn([&](TCanvas& c) { c.DrawText(rect, text, alignment, {.Prefix = true}); }));
        };
        const QRect left = ink({0, 0, 91, 50}, "■", taLeftJustify);
        // The square is 20 pixels wide, which leaves 71 of the 91: right alignment shifts it by 71
        // and centring by 71 / 2, rounded down to 35.
        QCOMPARE(ink({0, 0, 91, 50}, "■", taCenter), left.translated(35, 0));
        QCOMPARE(ink({0, 7, 91, 50}, "■", taRightJustify), left.translated(71, 7));
        // Text is clipped to its rectangle, so the ink is what the unclipped drawing has in common
        // with it.
        QCOMPARE(ink({0, 0, 10, 9}, "■", taLeftJustify), left & QRect(0, 0, 10, 9));
        // The & marks the space after it. Spaces leave no ink, so the underline can be measured
        // alone: it starts after two characters, at 20, and is one character wide.
        const QRect underline = ink({0, 0, 91, 50}, "  & ", taLeftJustify);
        QCOMPARE(underline, QRect(20, underline.top(), 10, 1));
    }

    void aDualGradientTurnsInTheMiddle()
    {
        const QImage image = Drawn([](TCanvas& canvas) {
            DualGradientFill(canvas, {1, 1, 5, 7}, 0x00, 0x60, gdVertical);
        });
        QList<int> reds;
        for (int y = 1; y <= 7; ++y)
            reds << qRed(image.pixel(5, y));
        // Seven rows split into three that rise to 0x60 and four that fall back to 0. Both halves
        // include their end colours, so 0x60 appears twice.
        QCOMPARE(reds, QList({0, 0x30, 0x60, 0x60, 0x40, 0x20, 0}));
        QCOMPARE(InkBounds(image), QRect(1, 1, 5, 7));
    }

    /// The bands are drawn as one image where that gives the same pixels, and one by one elsewhere.
    void aGradientKeepsItsColoursWhereverThePainterPutsIt()
    {
        const std::tuple<QTransform, QPoint, int> cases[] = {
            {{}, {0, 0}, 1},
            {QTransform::fromTranslate(3, 2), {3, 2}, 1},
            {QTransform::fromScale(2, 2), {0, 0}, 2},
        };
        for (const auto& [transform, origin, scale] : cases) {
            TBitmap bitmap(QSize(40, 40));
            {
                TBitmapCanvas canvas(bitmap);
                canvas.Painter().setTransform(transform);
                // Nine bands from 0 to 240 differ by 240 / 8 = 30, so the red of band x is 30 * x.
                GradientFill(canvas, {0, 0, 9, 4}, 0x00, 0xF0, gdHorizontal);
            }
            const QImage image = bitmap.Image();
            for (int x = 0; x < 9; ++x) {
                // Picks the last pixel of the scaled block. At scale 2, band 1 in row 3 starts at
                // (2, 6), and the pixel read is (3, 7); a colour blended across the band's edge
                // would show there.
                const QPoint pixel = origin + scale * QPoint(x, 3) + QPoint(scale - 1, scale - 1);
                QCOMPARE(qRed(image.pixel(pixel)), 30 * x);
            }
            QCOMPARE(InkBounds(image), QRect(origin, scale * QSize(9, 4)));
        }
    }

    /// Where an image of the bands would come out in other colours, on grey or 16-bit pixels or in a mode
    /// that blends, a gradient is what filling its bands one by one gives.
    void aGradientIsItsBandsOnAnyPixelsAndInAnyMode()
    {
        const QRect rect(2, 1, 20, 13);
        for (const TGradientDirection direction : {gdVertical, gdHorizontal}) {
            // The gradient on an ordinary bitmap serves as the source of the band colours for all
            // formats and modes below.
            TBitmap plain(QSize(24, 16));
            {
                TBitmapCanvas canvas(plain);
                GradientFill(canvas, rect, 0x0000FF, 0xFFFF00, direction);
            }
            const QImage::Format formats[] = {QImage::Format_Grayscale8,
                                              QImage::Format_Grayscale16,
                                              QImage::Format_RGB16,
                                              QImage::Format_RGB888,
                                              QImage::Format_RGB32,
                                              QImage::Format_ARGB32,
                                              QImage::Format_ARGB32_Premultiplied};
            const QPainter::CompositionMode modes[] = {
                QPainter::CompositionMode_SourceOver, QPainter::CompositionMode_Xor,
                QPainter::RasterOp_SourceXorDestination, QPainter::CompositionMode_Multiply,
                QPainter::CompositionMode_SourceIn};
            for (const QImage::Format format : formats) {
                for (const QPainter::CompositionMode mode : modes) {
                    QImage before(plain.Size(), format);
                    // A half-transparent ground makes the modes that take the target's alpha into
                    // account give a result of their own.
                    before.fill(QColor(40, 200, 90, 128));
                    // Both images start from the same pixels, so a difference at the end comes
                    // from the drawing.
                    QImage gradient = before;
                    {
                        TPainterCanvas canvas(&gradient);
                        canvas.Painter().setCompositionMode(mode);
                        GradientFill(canvas, rect, 0x0000FF, 0xFFFF00, direction);
                    }
                    QImage bands = before;
                    {
                        QPainter painter(&bands);
                        painter.setCompositionMode(mode);
                        // A vertical gradient has one band per row, a horizontal one a band per
                        // column.
                        for (int i = 0; i < (direction == gdVertical ? rect.height() : rect.width()); ++i) {
                            const QRect band = direction == gdVertical
                                                   ? QRect(rect.left(), rect.top() + i, rect.width(), 1)
                                                   : QRect(rect.left() + i, rect.top(), 1, rect.height());
                            // A band has one colour throughout, so its first pixel in the plain
                            // bitmap is enough.
                            painter.fillRect(band, plain.Image().pixelColor(band.topLeft()));
                        }
                    }
                    QVERIFY2(gradient == bands,
                             qPrintable(QString("format %1, mode %2").arg(format).arg(mode)));
                }
            }
        }
    }

    void anEdgeTakesRoomOnlyOnItsSides()
    {
        QRect interior;
        const QImage image = Drawn([&](TCanvas& canvas) {
            const TEdge edge{TEdge::Sunken, TEdge::Sunken, TEdge::Normal, Qt::LeftEdge | Qt::BottomEdge};
            interior = DrawEdge(canvas, {0, 0, 10, 10}, edge);
        });
        // An edge two pixels deep on the left and at the bottom takes two columns and two rows,
        // while the top and right sides give up nothing.
        QCOMPARE(interior, QRect(2, 0, 8, 8));
        // The left lines make way for the bottom ones: the outer line stops above row 9 and the
        // inner one above row 8, where the light line begins at column 1.
        QCOMPARE(BoundsOf(image, clBtnShadow), QRect(0, 0, 1, 9));
        QCOMPARE(BoundsOf(image, cl3DDkShadow), QRect(1, 0, 1, 8));
        QCOMPARE(BoundsOf(image, cl3DLight), QRect(1, 8, 9, 1));
    }

    void aBitmapReportsChangesAndLeavesCopiesAlone()
    {
        TBitmap bitmap(QSize(2, 2));
        int changes = 0;
        bitmap.OnChange = [&] { ++changes; };
        // Taken before anything is drawn, this copy must stay blank when the original is painted.
        const TBitmap copy = bitmap;
        // The temporary canvas ends with the statement, so its painting is finished before the
        // bitmap is resized. The fill is larger than the bitmap and gets clipped to 2 by 2.
        TBitmapCanvas(bitmap).FillRect({0, 0, 9, 9}, clBlack);
        bitmap.SetSize({4, 4});
        QCOMPARE(InkBounds(bitmap.Image()), QRect(0, 0, 2, 2));
        QCOMPARE(InkBounds(copy.Image()), QRect());
        // The pixel lies in the area added by SetSize, which holds the transparent colour and so
        // turns into 0, fully transparent.
        QCOMPARE(bitmap.ImageWithout(bitmap.TransparentColor()).pixel(3, 3), 0u);
        bitmap = {};
        // Drawing, resizing and assignment count once each, and taking the copy does not count.
        // The handler stays with the bitmap even though the value assigned has none.
        QCOMPARE(changes, 3);
    }
};

TAVERNWICK_TEST(CanvasTest)
#include "CanvasTest.moc"
