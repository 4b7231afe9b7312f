/*
 * Paints TQBtn into images and checks the pixels: gradients, frames, glyphs, caption, guide and
 * the look of each state. A test sets properties, calls Look for an image, then asks At for one
 * pixel or BoundsOf for the rectangle that a colour spans. Positions of text are worked back from
 * its ink, so they don't depend on the blank space around a character. Colours hold red in their
 * low byte, so the plain number 200 is a dark red.
 */
#include "Looks.h"

#include <support/Form.h>

#include <tavernwick/decor/QBtn.h>

#include <QApplication>

using namespace tavernwick;
using namespace tavernwick::test;

class ButtonLookTest : public QObject
{
    Q_OBJECT

    /// Squares of 10 pixels in those colours, each with a fuchsia rim of one pixel.
    static QPixmap Strip(const QList<TColor>& colors)
    {
        // The squares matter: four colours make a strip of 40 by 10, from which the button can
        // tell that it holds four images.
        QPixmap strip(10 * colors.size(), 10);
        strip.fill(Qt::magenta);
        for (int i = 0; i < colors.size(); ++i)
            QPainter(&strip).fillRect(10 * i + 1, 1, 8, 8, colors[i].ToQColor());
        return strip;
    }

    static void Latch(TQBtn& button)
    {
        // The group has to come first, because a button without one ignores SetDown.
        button.SetGroupIndex(1);
        button.SetDown(true);
    }

    static QRect Ink(TQBtn& button, TColor color = clBlack) { return BoundsOf(Look(button), color); }

    /// Where the line starts whose ink is one "■" of that size.
    static QPoint TextOrigin(const QRect& ink, int pixels)
    {
        // Draws the same character at (0, 0) to learn how far its ink lies from the origin. If
        // that ink starts at (2, 3) and the ink given at (42, 23), the line starts at (40, 20).
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        TPainterCanvas canvas(&image);
        canvas.Font = SharpFont(pixels);
        canvas.TextOut({}, "■");
        return ink.topLeft() - InkBounds(image).topLeft();
    }

private slots:
    void aDualFaceRunsToTheMiddleAndBack()
    {
        TQBtn button;
        QCOMPARE(Ink(button, 0x808080), QRect(0, 0, 60, 40));
        QCOMPARE(Ink(button, 0xE6F8FF), QRect(1, 19, 58, 2));
        // Without hot tracking the grey frame goes, so the gradient now reaches the button's edge.
        button.SetHotTrack(false);
        button.SetGradientStartColor(Red);
        button.SetGradientDirection(gdHorizontal);
        // Red lies at both the left and right ends, so its bounds span the full width. Inverted,
        // it is left with the two middle columns, 29 and 30.
        QCOMPARE(Ink(button, Red), QRect(0, 0, 60, 39));
        button.SetInvertGradient(true);
        QCOMPARE(Ink(button, Red), QRect(29, 0, 2, 39));

        Latch(button);
        QCOMPARE(At(Look(button), 30, 20), clWhite);
        // Without the down colour a latched face shows its gradient reversed. As this one was
        // already inverted, the end colour comes back to the middle.
        button.SetUseDownColor(false);
        QCOMPARE(Ink(button, 0xE6F8FF), QRect(29, 0, 2, 40));
    }

    /// As for a monochrome print preview: each colour of the face becomes its own grey.
    void onGreyPixelsAFaceHasTheGreysOfItsColours()
    {
        TQBtn button;
        button.SetGradientStartColor(Red);
        button.SetGradientEndColor(0xFFFF00);
        QImage grey(button.size(), QImage::Format_Grayscale8);
        grey.fill(Qt::white);
        button.render(&grey);
        const QImage colour = Look(button);
        for (int y = 0; y < grey.height(); ++y) {
            // For a pixel that is already grey, qGray returns its own value, so both sides can be
            // compared directly.
            for (int x = 0; x < grey.width(); ++x)
                QCOMPARE(qGray(grey.pixel(x, y)), qGray(colour.pixel(x, y)));
        }
    }

    void aConcentricFaceReachesItsEndColourEarly()
    {
        TQBtn button;
        button.SetHotTrack(false);
        button.SetGradientType(qbtn::gtNormal);
        button.SetGradientStartColor(0);
        button.SetGradientEndColor(200);
        // The end colour is reached at the fourth ring for both sizes. In steps of 70 that ring
        // would be 210, so it stops at 200.
        const std::pair<QSize, QList<int>> cases[] = {{{60, 40}, {0, 70, 140, 200}},
                                                      {{61, 41}, {0, 66, 133, 200}}};
        for (const auto& [size, reds] : cases) {
            button.resize(size);
            const QImage image = Look(button);
            for (int ring = 0; ring < reds.size(); ++ring)
                QCOMPARE(qRed(image.pixel(30, ring)), reds[ring]);
            QCOMPARE(BoundsOf(image, 200), Shrunk(button.rect(), 3));
            QCOMPARE(At(image, 0, 0), Behind);
        }
    }

    void aPlainFaceHasAPushButtonFrameOrAThinEdge()
    {
        TQBtn button;
        button.SetHotTrack(false);
        button.SetGradient(false);
        QCOMPARE(Ink(button, clBtnFace), Shrunk(button.rect(), 2));
        QCOMPARE(At(Look(button), 59, 20), Resolved(cl3DDkShadow));
        // A thin bevel takes one pixel a side instead of two, and leaves the inside see-through
        // until Transparent is switched off.
        button.SetThinBevel(true);
        QCOMPARE(Ink(button, Behind), Shrunk(button.rect(), 1));
        QCOMPARE(At(Look(button), 59, 20), Resolved(clBtnShadow));
        button.SetTransparent(false);
        QCOMPARE(Ink(button, clBtnFace), Shrunk(button.rect(), 1));
    }

    void switchingTheTypeSwapsOnlyTheUsualColours()
    {
        TQBtn button;
        button.SetGradientType(qbtn::gtNormal);
        QCOMPARE(button.GetGradientEndColor(), clBtnFace);
        button.SetGradientType(qbtn::gtDual);
        QCOMPARE(button.GetGradientEndColor(), TColor(0xE6F8FF));
        // One colour of the user's own is enough to stop the swap, even though the end colour is
        // still the usual one.
        button.SetGradientStartColor(Red);
        button.SetGradientType(qbtn::gtNormal);
        QCOMPARE(button.GetGradientEndColor(), TColor(0xE6F8FF));
    }

    void glyphCaptionAndGuideFindTheirPlaces()
    {
        // The content of a 100 by 80 button with a guide lies between (1, 1) and (99, 79).
        const int line = TextHeight(SharpFont());
        const int small = TextHeight(SharpFont(10));
        // Glyph and guide keep 2 pixels from the content's edge; the caption is centred in what
        // the glyph leaves. With the 10 pixel glyph at x 3, the space from 13 to 99 is 86 wide, so
        // a 20 pixel caption starts at 13 + (86 - 20) / 2 = 46.
        const std::tuple<TButtonLayout, bool, QPoint, QPoint, QPoint> cases[] = {
            {blGlyphLeft, false, {}, {40, 1 + (78 - line) / 2}, {3, 3}},
            {blGlyphLeft, true, {3, 35}, {46, 79 - line}, {3, 3}},
            {blGlyphRight, true, {87, 35}, {34, 79 - line}, {3, 3}},
            {blGlyphTop, true, {45, 3}, {40, 77 - line}, {3, 3}},
            {blGlyphBottom, false, {}, {40, 3}, {3, 77 - small}},
            {blGlyphBottom, true, {45, 67}, {40, 3}, {3, 77 - line}},
        };
        for (const auto& [layout, hasGlyph, glyph, caption, guide] : cases) {
            TQBtn button;
            button.resize(100, 80);
            button.setFont(SharpFont());
            button.SetGuideFontHeight(-10);
            button.SetLayout(layout);
            button.ConditionalCaption("■", "■", "", "", true);
            if (hasGlyph) {
                button.SetGlyph(Strip({Red}));
                QCOMPARE(Ink(button, Red), QRect(glyph + QPoint(1, 1), QSize(8, 8)));
            }
            const QImage image = Look(button);
            // Guide and caption are both black, so the image is split at x 30 to measure them
            // apart. The second crop shifts its ink left by 30, which is added back.
            QCOMPARE(TextOrigin(BoundsOf(image.copy(0, 0, 30, 80), clBlack), 10), guide);
            QCOMPARE(TextOrigin(BoundsOf(image.copy(30, 0, 70, 80), clBlack), 20) + QPoint(30, 0), caption);
        }
    }

    void theGuideJoinsItsPartsAndCanBeHidden()
    {
        TQBtn joined;
        TQBtn whole;
        joined.SetGuide("1");
        // The joining text stays out until there is a base to join, so the guide still reads 1.
        joined.SetGuideSpace("+");
        whole.SetGuide("1");
        QCOMPARE(Look(joined), Look(whole));
        joined.SetGuideBase("Alt");
        whole.SetGuide("Alt+1");
        QCOMPARE(Look(joined), Look(whole));
        joined.SetGuideVisible(false);
        whole.SetGuide({});
        QCOMPARE(Look(joined), Look(whole));

        QCOMPARE(joined.GetGuideFontSize(), 8);
        // At 96 dots per inch, 9 points are 9 * 96 / 72 = 12 pixels.
        joined.SetGuideFontSize(9);
        QCOMPARE(joined.GetGuideFontHeight(), -12);
    }

    void evenPitchGivesEachCharacterItsCells()
    {
        TQBtn button;
        button.resize(124, 40);
        button.setFont(SharpFont());
        button.SetGuideVisible(false);
        button.SetAVPitch(true);
        button.SetCaption("a■");
        // The caption has three half-width cells, one for the a and two for the square. Spread
        // over 120 pixels they are 40 each, so the square's 80 start at x 42, and its 20 pixels
        // are centred at (80 - 20) / 2 = 30.
        QCOMPARE(TextOrigin(BoundsOf(Look(button).copy(42, 0, 80, 40), clBlack), 20).x(), 30);

        // A surrogate pair is one character in four cells, so alone it is centred like any caption.
        button.SetCaption("𠮟");
        const QImage even = Look(button);
        button.SetAVPitch(false);
        QCOMPARE(even, Look(button));
    }

    void aLayoutIsAskedForRoomForCaptionAndGlyph()
    {
        TQBtn button;
        button.setFont(SharpFont());
        QCOMPARE(button.sizeHint(), QSize(60, 40));
        button.SetCaption("■■■■■");
        button.SetGlyph(Strip({Red}));
        button.resize(300, 60);
        // At 300 pixels nothing is clipped, so this is the caption's full ink; the suggested size
        // must show as much.
        const QSize whole = Ink(button).size();
        button.resize(button.sizeHint());
        QCOMPARE(Ink(button).size(), whole);
    }

    void aGlyphForADenseScreenKeepsItsSize()
    {
        TQBtn button;
        button.SetGlyph(Strip({Red, Green}));
        const QImage usual = Look(button);
        // 40 by 20 pixels at ratio 2 are again two images of 10 by 10. The default scaling doesn't
        // blend, so the fuchsia rim keeps its exact colour.
        QPixmap dense = Strip({Red, Green}).scaled(40, 20);
        dense.setDevicePixelRatio(2);
        button.SetGlyph(dense);
        QCOMPARE(Look(button), usual);
    }

    void eachStateShowsItsImage()
    {
        TQBtn button;
        // The first image is for up, the second for disabled and the fourth for latched. Fuchsia
        // must not appear, as it marks the transparent part.
        button.SetGlyph(Strip({Red, Green, clBlack, Blue}));
        QCOMPARE(button.GetNumGlyphs(), 4);
        const QRect up = Ink(button, Red);
        QCOMPARE(Ink(button, 0xFF00FF), QRect());
        button.setEnabled(false);
        QCOMPARE(Ink(button, Green), up);
        button.setEnabled(true);
        Latch(button);
        QCOMPARE(Ink(button, Blue).top(), up.top() + 1);

        button.SetNumGlyphs(0);
        QCOMPARE(button.GetNumGlyphs(), 4);
        // Five squares are more than the four images a button can have, so the count falls back to
        // 1.
        button.SetGlyph(Strip({Red, Red, Red, Red, Red}));
        QCOMPARE(button.GetNumGlyphs(), 1);
        button.SetNumGlyphs(9);
        QCOMPARE(button.GetNumGlyphs(), 4);
    }

    void aDisabledButtonIsEmbossedInTheCurrentSystemColours()
    {
        Form form;
        auto& button = *form.Add<TQBtn>("button");
        button.setFont(SharpFont());
        button.SetFlat(true);
        button.SetGlyph(Strip({clBlack}));
        button.SetCaption("■");
        const QRect ink = Ink(button);
        button.setEnabled(false);
        QCOMPARE(Ink(button, clBtnShadow), ink);

        const QPalette usual = QApplication::palette();
        // The palette belongs to the whole application and a failing QCOMPARE returns at once, so
        // a guard puts it back for the tests that follow.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(usual); });
        QPalette palette = usual;
        palette.setColor(QPalette::Dark, Red);
        QApplication::setPalette(palette);
        // Lets the palette change reach the button, which must then paint in the new shadow colour
        // without any property being set.
        QCoreApplication::processEvents();
        QCOMPARE(Ink(button, Red), ink);
    }
};

TAVERNWICK_TEST(ButtonLookTest)
#include "ButtonLookTest.moc"
