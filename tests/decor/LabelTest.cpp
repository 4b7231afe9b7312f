/*
 * Checks where the label controls put their ink, by rendering a label off screen and comparing the
 * bounds of a colour with a reference. The reference is the same text drawn straight onto a bitmap
 * in the same font, then moved by offsets worked out by hand. Unsmoothed text keeps exactly its
 * own colour, so a search for that colour finds all of it. The tests of repainting, layout and
 * accelerators use a window or parent form as well.
 */
#include "Looks.h"

#include <support/BusyPool.h>

#include <support/Form.h>
#include <support/Input.h>

#include <tavernwick/decor/KvStdCtrls.h>

#include <QLineEdit>
#include <QVBoxLayout>

using namespace tavernwick;
using namespace tavernwick::test;

class LabelTest : public QObject
{
    Q_OBJECT

    template <class Label>
    static void Prepare(Label& label, const QString& caption, QSize size = {100, 60})
    {
        label.setFont(SharpFont());
        label.SetCaption(caption);
        label.resize(size);
    }

    static QRect Ink(QWidget& label, TColor color = clBlack) { return BoundsOf(Look(label), color); }

    /// The ink of a text in the top-left corner.
    static QRect PlainInk(const QString& text, int pixels = 20)
    {
        TBitmap bitmap(QSize(500, 500));
        {
            TBitmapCanvas canvas(bitmap);
            canvas.Font = SharpFont(pixels);
            canvas.TextOut({}, text);
        }
        return InkBounds(bitmap.Image());
    }

    const int line = TextHeight(SharpFont());
    const QRect square = PlainInk("■");

private slots:
    void textAndShadowPartWithoutLeavingTheLabel()
    {
        const int middle = (60 - line) / 2;
        // Each row ends with the offsets of text and shadow. "■" is 20 pixels wide, so against the
        // right edge of 100 it starts at 80; with stRightTop the shadow takes that place and the
        // text moves 3 pixels left, to 77. When centred, the two lie only one pixel apart.
        const std::tuple<TShadowType, TAlignment, TTextLayout, QPoint, QPoint> cases[] = {
            {stRightBottom, taLeftJustify, tlTop, {0, 0}, {3, 3}},
            {stLeftTop, taLeftJustify, tlTop, {3, 3}, {0, 0}},
            {stRightTop, taRightJustify, tlTop, {77, 3}, {80, 0}},
            {stLeftBottom, taRightJustify, tlBottom, {80, 60 - line}, {77, 60 - line}},
            {stRightBottom, taCenter, tlCenter, {39, middle}, {40, middle + 1}},
            {stLeftTop, taCenter, tlCenter, {40, middle + 1}, {39, middle}},
        };
        for (const auto& [type, alignment, layout, text, shadow] : cases) {
            TKvAVLabel label;
            Prepare(label, "■");
            label.SetTransparent(true);
            label.SetShadowWidth(3);
            label.SetShadowType(type);
            label.SetAlignment(alignment);
            label.SetLayout(layout);
            QCOMPARE(Ink(label), square.translated(text));
            // The transparent label leaves Behind around its ink, so this takes in text and shadow
            // whatever the shadow's colour.
            QCOMPARE(InkBounds(Look(label), Behind), square.translated(text) | square.translated(shadow));
        }
    }

    void aShadowNeedsAWidthAndAColourOfItsOwn()
    {
        TKvAVLabel label;
        Prepare(label, "&a");
        const QImage plain = Look(label);
        QCOMPARE(BoundsOf(plain, clBlack), PlainInk("&a"));
        label.SetShadowType(stLeftTop);
        label.SetShadowWidth(-2);
        QCOMPARE(Look(label), plain);
        label.SetShadowWidth(2);
        // A shadow in the text's own black is left out, and disabling the label changes nothing
        // either.
        label.SetShadowColor(clBlack);
        label.setEnabled(false);
        QCOMPARE(Look(label), plain);
    }

    void aWrappedCaptionIsCentredAsABlock()
    {
        TKvAVLabel label;
        // At 20, 10 and 20 pixels the caption needs 50 and has 30, so it breaks into two lines.
        // The expected ink reaches one line further down, and the block starts at half the height
        // left over from 61.
        Prepare(label, "■ ■", {30, 61});
        label.SetWordWrap(true);
        label.SetLayout(tlCenter);
        QCOMPARE(Ink(label), square.adjusted(0, 0, 0, line).translated(0, (61 - 2 * line) / 2));
    }

    void evenPitchCentresEachCharacterInItsShare()
    {
        TKvAVLabel label;
        // The character widths of 20 and 10 share 100 pixels as 2 to 1. The first starts at (66.7
        // - 20) / 2 = 23, the second at 66.7 + (33.3 - 10) / 2 = 78.
        Prepare(label, "■H");
        label.SetAVPitch(true);
        label.SetShadowColor(Red);
        label.SetShadowType(stRightBottom);
        label.SetShadowWidth(3);
        // Cells of 66.7 and 33.3 pixels.
        const QRect ink = square.translated(23, 0) | PlainInk("H").translated(78, 0);
        QCOMPARE(Ink(label), ink);
        QCOMPARE(Ink(label, Red).bottomRight(), ink.bottomRight() + QPoint(2, 2));
    }

    void fittingStopsAtTheWidthOrTheHeight()
    {
        // Ends at the first size whose line is taller than 40, which is also the size expected for
        // the label 40 high: fitting just passes the height instead of staying under it.
        int tall = 20;
        while (TextHeight(SharpFont(tall)) <= 40)
            ++tall;
        const std::pair<QSize, int> cases[] = {
            {{12, 60}, 12}, {{20, 60}, 20}, {{44, 90}, 44}, {{300, 40}, tall}};
        for (const auto& [size, pixels] : cases) {
            TKvAVLabel label;
            Prepare(label, "■", size);
            label.SetJustFontSize(true);
            label.SetAVPitch(true);
            QCOMPARE(Ink(label).width(), PlainInk("■", pixels).width());
            // The fitted size serves painting alone; the font that was set stays at 20.
            QCOMPARE(label.font().pixelSize(), 20);
        }
    }

    void aTurnedLabelIsTheUprightOneTurned()
    {
        for (const int place : {0, 1, 2}) {
            TKvVLabel label;
            Prepare(label, "■ ■", {90, line + 30});
            label.SetAlignment(TAlignment(place));
            label.SetLayout(TTextLayout(place));
            const QImage upright = Look(label);
            for (const TVLabelAngle angle : {va90, va180, va270}) {
                // A negative angle turns the image counter-clockwise, by a quarter for each step
                // of the enumerator. One or three quarters swap width and height, so the label
                // takes the size of the turned image.
                const QImage expected = upright.transformed(QTransform().rotate(-90 * angle));
                label.resize(expected.size());
                label.SetAngle(angle);
                const QRect ink = Ink(label);
                const QRect expectedInk = BoundsOf(expected, clBlack);
                // Turned outlines are rounded to pixels differently.
                QVERIFY(Shrunk(ink, -1).contains(expectedInk) && Shrunk(expectedInk, -1).contains(ink));
            }
        }
    }

    void aTurnedLabelIgnoresFontStylesAndIsBlankWhileDisabled()
    {
        TKvVLabel label;
        Prepare(label, "&a");
        QFont font = label.font();
        font.setBold(true);
        font.setUnderline(true);
        label.setFont(font);
        QCOMPARE(Ink(label), PlainInk("&a"));
        label.setEnabled(false);
        QCOMPARE(InkBounds(Look(label), clBtnFace), QRect());
    }

    void anOffsetShadowLiftsACentredCaption()
    {
        TKvPLabel label;
        Prepare(label, "■");
        label.SetLayout(tlCenter);
        label.SetShadowX(30);
        // The text gives way downwards by 4, and the shadow, 30 to the right of it and 4 above,
        // ends up at the height of a centred caption.
        label.SetShadowY(-4);
        const QRect centred = square.translated(0, (60 - line) / 2);
        QCOMPARE(Ink(label), centred.translated(0, 4));
        QCOMPARE(Ink(label, clWhite), centred.translated(30, 0));
        label.SetShadow(false);
        QCOMPARE(InkBounds(Look(label), clBtnFace), centred);
    }

    void linearSoftensEdgesOverAnyBackground()
    {
        for (const bool transparent : {false, true}) {
            TKvPLabel label;
            Prepare(label, "■");
            label.SetShadow(false);
            label.SetColor(transparent ? Red : Behind);
            label.SetTransparent(transparent);
            label.SetLinear(true);
            const QImage image = Look(label);
            QCOMPARE(InkBounds(image, Behind), Shrunk(square, -1));
            QCOMPARE(BoundsOf(image, clBlack), Shrunk(square, 1));
            // Behind has 0x56 in its red byte. The outermost column of the square lets an eighth
            // of it through, 86 / 8 = 10, give or take one for rounding.
            QVERIFY(std::abs(qRed(image.pixel(square.left(), square.center().y())) - 0x56 / 8) <= 1);
        }
    }

    /// A smoothed label repaints alike when the application keeps every thread of Qt's pool waiting, even
    /// for the very thread that paints.
    void linearRepaintsBesideABusyPool()
    {
        QWidget window;
        window.resize(1200, 800);
        auto* label = new TKvPLabel(&window);
        Prepare(*label, "■ ■ ■", window.size());
        label->SetLinear(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage calm = window.grab().toImage();

        for (const auto waiting : {BusyGlobalPool::OnASemaphore, BusyGlobalPool::OnTheUiThread}) {
            const BusyGlobalPool busy(waiting);
            const Deadline deadline(30, "A smoothed label's repaint beside a busy pool");
            label->repaint();
            QCOMPARE(window.grab().toImage(), calm);
        }
    }

    void autoSizeFollowsCaptionAndFont()
    {
        QWidget form;
        // Declared after the form, so it is destroyed first and the form never deletes a child
        // that lives on the stack.
        TTextureLabel label(&form);
        label.setGeometry(100, 0, 65, 17);
        label.setFont(SharpFont());
        label.SetAlignment(taRightJustify);
        // The & is not shown, which leaves six characters of 10 pixels. Aligned right, the label
        // keeps its right edge at 165 and so moves to 165 - 60 = 105.
        label.SetCaption("&abc de");
        QCOMPARE(label.geometry(), QRect(105, 0, 60, line));
        label.SetWordWrap(true);
        // At 40 pixels "abc" takes exactly the 60 that are there, so "de" goes to a second line;
        // wrapping keeps the width and lets the height grow.
        label.setFont(SharpFont(40));
        QCOMPARE(label.size(), QSize(60, 2 * TextHeight(SharpFont(40))));

        QVBoxLayout layout(&form);
        layout.addWidget(&label);
        const QRect managed = label.geometry();
        // In a layout the label leaves its geometry alone and offers the new size as a hint.
        label.SetCaption("a");
        QCOMPARE(label.geometry(), managed);
        QCOMPARE(label.sizeHint().width(), 20);
    }

    void aDisabledCaptionIsEmbossed()
    {
        TTextureLabel label;
        Prepare(label, "■");
        label.setEnabled(false);
        QCOMPARE(Ink(label, clBtnShadow), square);
        QCOMPARE(Ink(label, clBtnHighlight), square.translated(1, 1));
    }

    void theAcceleratorFocusesTheLinkedControl()
    {
        Form form;
        auto* first = form.Add<QLineEdit>("first");
        auto* label = form.Add<TTextureLabel>("label");
        label->SetCaption("名前(&N)");
        label->SetFocusControl(form.Add<QLineEdit>("name"));
        form.Show(first);
        label->SetShowAccelChar(false);
        Type("{Alt+N}");
        QCOMPARE(form.FocusName(), "first");
        label->SetShowAccelChar(true);
        Type("{Alt+N}");
        QCOMPARE(form.FocusName(), "name");

        // The label must forget a deleted control, or the key would lead to a dangling pointer.
        delete label->GetFocusControl();
        Type("{Alt+N}");
        QVERIFY(!label->GetFocusControl());
    }
};

TAVERNWICK_TEST(LabelTest)
#include "LabelTest.moc"
