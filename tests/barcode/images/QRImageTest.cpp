/*
 * Follows a TXQRImage from its caption to the pixels: a test sets properties, then measures the
 * picture, scans it or compares it with zint's modules. Ink bounds tell a symbol from the white
 * picture that a failed encoding can leave. Setting a property redraws the caption, whereas Encode
 * draws a text of its own and reports whether that worked.
 */
#include "BarFixture.h"

#include <support/Pixels.h>
#include <support/Scanners.h>
#include <support/Test.h>

#include <tavernwick/platform/text/CodePage.h>

using namespace tavernwick;
using namespace tavernwick::test;

class QRImageTest : public QObject
{
    Q_OBJECT

private slots:
    void theSymbolIsCentredWithItsQuietZone()
    {
        TXQRImage qr;
        qr.SetCaption("");
        QVERIFY(qr.GetPicture().Empty());

        qr.SetCaption("HELLO");
        QCOMPARE(qr.GetPicture().Size(), QSize(58, 58));
        QCOMPARE(InkBounds(ImageOf(qr)), QRect(8, 8, 42, 42));
        // The control is 105 pixels wide and the picture 58, so the margin of 47 / 2 is cut to 23.
        const QImage shown = qr.grab().toImage();
        QCOMPARE(shown.size(), QSize(105, 105));
        QCOMPARE(shown.copy(23, 23, 58, 58), ImageOf(qr));

        // A size out of range is brought to the nearest limit: 0 is drawn as 1, and 99 as 20,
        // since 580 = 29 * 20.
        qr.SetCellSize(0);
        QCOMPARE(InkBounds(ImageOf(qr)), QRect(4, 4, 21, 21));
        qr.SetCellSize(99);
        QCOMPARE(qr.GetPicture().Size(), QSize(580, 580));
    }

    void japaneseTextGoesInKanjiMode()
    {
        TXQRImage qr;
        qr.SetCellSize(4);
        qr.SetCaption("東京都千代田区丸"); // version 1 holds eight kanji, but only fourteen bytes
        QCOMPARE(qr.GetPicture().Size().width(), (21 + 8) * 4);
        QCOMPARE(ScanWithZBar(ImageOf(qr)), "QR-Code:東京都千代田区丸");

        // Encode leaves the caption alone, so setting the cell size, even to the 4 it already has,
        // brings the caption's symbol back.
        QVERIFY(qr.Encode("ｶﾅ①"));
        QCOMPARE(ScanWithZXing(ImageOf(qr), "QRCode"), ToCodePage932("ｶﾅ①"));
        qr.SetCellSize(4);
        QCOMPARE(ScanWithZBar(ImageOf(qr)), "QR-Code:東京都千代田区丸");
    }

    /// A character that code page 932 lacks, or holds only as another, would be read back as a stand-in.
    void aTextOutsideTheCodePageIsNoSymbol()
    {
        TXQRImage qr;
        for (const QString text : {"ｶﾅ①😀", "Café", "5€", "x—y", "a‾b", "1\u00A02", "¥"}) {
            // A good symbol comes first, so that one left standing after the refusal would show.
            qr.SetCaption("東京");
            QVERIFY(!InkBounds(ImageOf(qr)).isNull());
            QVERIFY2(!qr.Encode(text), qPrintable(text));
            QVERIFY2(InkBounds(ImageOf(qr)).isNull(), qPrintable(text));
            qr.SetCaption(text);
            QCOMPARE(qr.GetCaption(), text);
            QVERIFY2(InkBounds(ImageOf(qr)).isNull(), qPrintable(text));
        }
    }

    void levelMaskAndVersionReachTheSymbol()
    {
        TXQRImage qr;
        qr.SetCaption("hello");
        qr.SetCellSize(1);
        qr.SetCorrectLevel(qrLevel2Q);
        qr.SetMaskingNo(5);
        qr.SetQRVersion(3);

        // zint counts the levels from 1, which makes Q its 3.
        const QList<QByteArray> rows = ZintModules("QRCODE", "hello", {"--secure=3", "--mask=5", "--vers=3"});
        const QImage image = ImageOf(qr);
        QCOMPARE(image.width(), rows.size() + 8);
        for (int y = 0; y < rows.size(); ++y) {
            for (int x = 0; x < rows.size(); ++x)
                QCOMPARE(image.pixelColor(4 + x, 4 + y), QColor(rows[y][x] == '1' ? Qt::black : Qt::white));
        }
    }

    void aFailureLeavesAWhitePicture()
    {
        TXQRImage qr;
        qr.resize(120, 70);
        qr.SetQRVersion(3);
        // Eighty bytes need version 5, which has 37 modules a side, so the requested 3 is raised.
        qr.SetCaption(QString(80, 'x'));
        QCOMPARE(qr.GetPicture().Size().width(), (37 + 8) * 2);

        // Held to version 3 the text no longer fits, and the picture takes the control's size
        // instead of a symbol's.
        qr.SetAutoExpand(false);
        QCOMPARE(qr.GetPicture().Size(), qr.size());
        QVERIFY(InkBounds(ImageOf(qr)).isNull());

        qr.resize(1000000, 1000000);
        QVERIFY(!qr.Encode({}));
        QVERIFY(qr.GetPicture().Empty());
    }
};

TAVERNWICK_TEST(QRImageTest)
#include "QRImageTest.moc"
