/*
 * Checks how textures are tiled, when a change repaints them and what is drawn over them. The test
 * tile has one red pixel in its top-left corner, so the bounds of red in a picture give away where
 * the tiling starts. Plain pictures are rendered off screen, while the tests of repainting need a
 * form that is shown.
 */
#include "Looks.h"

#include <support/Form.h>

#include <tavernwick/decor/KvStdCtrls.h>

#include <QSignalSpy>

using namespace tavernwick;
using namespace tavernwick::test;

class TextureTest : public QObject
{
    Q_OBJECT

    /// Blue, 5 by 3, with a red top-left pixel.
    static QPixmap Tile()
    {
        QImage tile(5, 3, QImage::Format_RGB32);
        tile.fill(Blue.ToQColor());
        tile.setPixelColor(0, 0, Red);
        return QPixmap::fromImage(tile);
    }

private slots:
    void aPanelTilesFromItsOwnCornerAndUnderItsBorderBand()
    {
        Form form;
        auto* panel = form.Add<TTexturePanel>("panel");
        panel->SetBevelInner(bvLowered);
        panel->SetBorderWidth(6);
        QCOMPARE(At(Look(*panel), 5, 3), Resolved(clBtnFace));

        panel->SetTexture(Tile());
        // Painted through the form, so that tiles counted from the form's corner would be noticed.
        // Red falls on multiples of 5 and 3; the bevel hides row and column 0, which leaves (5, 3)
        // as the first corner.
        const QImage image = Look(form).copy(panel->geometry());
        QCOMPARE(BoundsOf(image, Red), QRect(QPoint(5, 3), QPoint(145, 21)));
        QCOMPARE(BoundsOf(image, Blue), Shrunk(panel->rect(), 1));
        QCOMPARE(At(image, 20, 0), Resolved(clBtnHighlight));
        // The inner bevel starts after one pixel of outer bevel and 6 of border.
        QCOMPARE(At(image, 20, 7), Resolved(clBtnShadow));

        panel->SetBorderStyle(bsSingle);
        // The frame moves the tiling in by 2 pixels each way.
        QCOMPARE(BoundsOf(Look(*panel), Red).topLeft(), QPoint(7, 5));
    }

    void aTransparentLabelIgnoresItsTexture()
    {
        TTextureLabel label;
        label.SetTexture(Tile());
        QCOMPARE(BoundsOf(Look(label), Red), QRect(0, 0, 61, 16));
        label.SetTransparent(true);
        QCOMPARE(InkBounds(Look(label), Behind), QRect());
    }

    void changingTheTextureRepaints()
    {
        Form form;
        auto* panel = form.Add<TTexturePanel>("panel");
        form.Show();
        QSignalSpy paints(panel, &TTexturePanel::OnPaint);
        panel->SetTexture(Tile());
        QTRY_COMPARE(paints.count(), 1);
        // Drawing into the panel's own bitmap must cause a repaint too, without a call to
        // SetTexture.
        TBitmapCanvas(panel->TextureBitmap()).FillRect({0, 0, 5, 3}, Green);
        QTRY_COMPARE(paints.count(), 2);
        QCOMPARE(BoundsOf(Look(*panel), Green), Shrunk(panel->rect(), 1));
    }

    void onPaintDrawsOverTheCaption()
    {
        TTexturePanel panel;
        panel.setFont(SharpFont());
        panel.SetCaption("■");
        const QRect caption = BoundsOf(Look(panel), clBlack);
        QVERIFY(caption.contains(panel.rect().center()));
        connect(&panel, &TTexturePanel::OnPaint, [&] { panel.GetCanvas()->FillRect(caption, Red); });
        QCOMPARE(BoundsOf(Look(panel), clBlack), QRect());
        // The canvas exists only while the panel paints.
        QVERIFY(!panel.GetCanvas());
    }

    void withoutFullRepaintAResizeStillMovesTheBevel()
    {
        Form form;
        auto* panel = form.Add<TTexturePanel>("panel");
        panel->SetFullRepaint(false);
        form.Show();
        for (const QSize size : {QSize(200, 50), QSize(90, 30)}) {
            panel->resize(size);
            QCoreApplication::processEvents();
            // Read from the screen, as rendering anew would paint everything and hide remains of
            // the old bevel.
            const QImage shown = form.screen()->grabWindow(form.winId()).toImage().copy(panel->geometry());
            QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), Look(*panel));
        }
    }
};

TAVERNWICK_TEST(TextureTest)
#include "TextureTest.moc"
