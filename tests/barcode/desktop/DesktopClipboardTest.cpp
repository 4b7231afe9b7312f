/*
 * Tests the clipboard exchange of barcode images with another process on an X11 desktop, with
 * xclip on the other side. One test copies pictures and scans or compares what xclip pastes. The
 * other lets xclip offer a text and waits until a watching barcode has taken it. Both need a
 * running X server and an installed xclip.
 */
#include <support/Scanners.h>
#include <support/Test.h>

#include <tavernwick/barcode/XBarCode.h>

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

// We are the ones to hand the data over, so our event loop must run meanwhile.
QByteArray PasteInAnotherProcess(const QString& type)
{
    QTest::qWait(100);
    QProcess xclip;
    QSignalSpy finished(&xclip, &QProcess::finished);
    xclip.start("xclip", {"-selection", "clipboard", "-out", "-target", type});
    finished.wait(30000);
    return xclip.readAllStandardOutput();
}

} // namespace

class DesktopClipboardTest : public QObject
{
    Q_OBJECT

private slots:
    // Under another platform plugin, such as offscreen, xclip would not see our clipboard; a
    // failure here keeps the tests from running.
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), "xcb"); }

    void anotherProcessReceivesEachFormat()
    {
        TXQRImage qr;
        qr.SetCaption("ORDER-42");
        qr.CopyClipbord();
        QCOMPARE(ScanWithZXing(QImage::fromData(PasteInAnotherProcess("image/png")), "QRCode"), "ORDER-42");

        TXBarImage bar;
        bar.SetAutoFit(true);
        bar.SetCellWidth(2);
        bar.SetBarType(btCODE39);
        bar.SetCaption("ORDER-43");
        bar.CopyClipbord();
        QCOMPARE(ScanWithZBar(QImage::fromData(PasteInAnotherProcess("image/png"))), "CODE-39:ORDER-43");

        bar.SetPictureType(ptEMF);
        bar.CopyClipbord();
        QCOMPARE(PasteInAnotherProcess("image/emf"), bar.GetPicture().GetMetafile().ToEmf());

        bar.SetPictureType(ptWMF);
        bar.CopyClipbord();
        QCOMPARE(PasteInAnotherProcess("image/wmf"), bar.GetPicture().GetMetafile().ToWmf());
    }

    void textFromAnotherProcessReachesAWatcher()
    {
        TXBarImage bar;
        bar.SetClipWatch(true);
        const QSignalSpy changed(&bar, &TXBarImage::OnChangedCode);

        QProcess xclip;
        // With -quiet xclip stays in the foreground, so this process holds the selection until it
        // is terminated below.
        xclip.start("xclip", {"-selection", "clipboard", "-in", "-quiet"});
        xclip.write("20240131\nsecond line\n");
        xclip.closeWriteChannel();
        // Only the first line becomes the code, between the start and stop characters: 20240131
        // gives a20240131a.
        QTRY_COMPARE_WITH_TIMEOUT(bar.GetSymbol(), "a20240131a", 30000);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][1], true);

        xclip.terminate();
        xclip.waitForFinished();
    }
};

TAVERNWICK_TEST(DesktopClipboardTest)
#include "DesktopClipboardTest.moc"
