/*
 * Exercises copying to the clipboard, pasting from it and watching it for new texts. The clipboard
 * is shared by the whole process, so a case puts its own content there before it looks at the
 * effect. Watching images form a chain that is called from the newest to the oldest, and a handler
 * in it may delete images or throw. TakeLog returns the events since its last call, which tells a
 * real change from a paste without effect.
 */
#include "BarFixture.h"

#include <support/Notices.h>
#include <support/Test.h>

#include <tavernwick/platform/Exception.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

QClipboard& Clipboard()
{
    return *QGuiApplication::clipboard();
}

} // namespace

class ClipboardTest : public QObject
{
    Q_OBJECT

private slots:
    void anEmptyPictureIsNotCopied()
    {
        Clipboard().setText("kept");
        TXQRImage().CopyClipbord();
        FittedBar bar(btNW7, "1");
        bar.Clear();
        bar.CopyClipbord();
        QCOMPARE(Clipboard().text(), "kept");
    }

    void afterAFailureThePictureIsCopiedAsItIs()
    {
        FittedBar bar(btNW7, "1");
        const QImage good = ImageOf(bar);
        bar.SetCaption("x");
        bar.CopyClipbord();
        QCOMPARE(Clipboard().image(), good);

        // A valid caption comes first so that a metafile gets drawn; the failing one after it
        // leaves that picture in place. Even a ptWMF picture is offered as image/emf.
        bar.SetCaption("1");
        bar.SetPictureType(ptWMF);
        bar.SetCaption("x");
        bar.CopyClipbord();
        QCOMPARE(Clipboard().mimeData()->formats(), QStringList{"image/emf"});
    }

    void pastingTakesANewFirstLine()
    {
        // The text is cut at the first CR or LF and at 256 characters. If nothing remains, or the
        // caption is already the same, no event is raised.
        const std::pair<QString, QString> cases[] = {
            {"12\r\n34", "12"}, {"12\n34\r\n", "12"}, {QString(300, '7'), QString(256, '7')},
            {"漢字", "漢字"},   {"\r\n12", "1"},      {"1\r\n2", "1"},
            {"", "1"},
        };
        for (const auto& [text, caption] : cases) {
            FittedBar bar(btNW7, "1");
            Clipboard().setText(text);
            bar.PasteFromClipboard();
            QCOMPARE(bar.GetCaption(), caption);
            QCOMPARE(bar.TakeLog(), caption == "1" ? "" : "change paint painted changed");
        }
    }

    /// A text that code page 932 cannot hold as it stands is taken as it stands, and is no barcode.
    void aPastedTextOutsideTheCodePageIsKeptAsItStands()
    {
        FittedBar bar(btCODE128, "Cafe");
        bar.SetStartChar(u'b');
        for (const QString text : {"Café", "5€"}) {
            Clipboard().setText(text);
            bar.PasteFromClipboard();
            QCOMPARE(bar.GetCaption(), text);
            QVERIFY(!bar.GetBarValid());
            bar.TakeLog();
            // The caption already equals the text, so a second paste must not count as a change,
            // although the barcode is invalid.
            bar.PasteFromClipboard();
            QCOMPARE(bar.TakeLog(), "");
        }
    }

    void watchingTakesOnlyLaterTexts()
    {
        FittedBar bar(btNW7, "1");
        // This text is there before watching starts and must not be taken over; the next one is.
        Clipboard().setText("2");
        bar.SetClipWatch(true);
        QCOMPARE(bar.TakeLog(), "");

        Clipboard().setText("3");
        QCOMPARE(bar.GetCaption(), "3");
        QCOMPARE(bar.TakeLog(), "change! paint! painted! changed!");
        // The image's own copy also changes the clipboard but must not come back as a caption.
        // Events caused by the clipboard carry a "!" in the log, those of a plain repaint do not.
        bar.CopyClipbord();
        bar.RepaintBarcode();
        QCOMPARE(bar.TakeLog(), "paint painted");

        bar.SetClipWatch(false);
        Clipboard().setText("4");
        QCOMPARE(bar.GetCaption(), "3");
    }

    void theChainNeedsAHandlerAndOutlivesItsMembers()
    {
        // Declared before the images, so that it outlives the handlers that write to it.
        QString heard;
        std::map<QString, std::unique_ptr<TXBarImage>> bars;
        for (const QString name : {"a", "b", "c"}) {
            auto& bar = bars[name] = std::make_unique<TXBarImage>();
            bar->setObjectName(name);
            bar->SetOnClipChange(nullptr);
            bar->SetClipWatch(true);
            bar->SetOnClipChange([&](QObject* sender) { heard += sender->objectName(); });
        }
        // An image that already watches is called once as soon as it gets a handler, here in the
        // order of creation. A later text reaches the newest first.
        QCOMPARE(std::exchange(heard, {}), "abc");
        Clipboard().setText("1");
        QCOMPARE(std::exchange(heard, {}), "cba");

        // The handler of c deletes b, which stands between c and a in the chain; a must still be
        // reached. Erasing b a second time does nothing.
        bars["c"]->SetOnClipChange([&](QObject*) { bars.erase("b"); });
        Clipboard().setText("2");
        QCOMPARE(std::exchange(heard, {}), "a");

        bars["a"]->SetOnClipChange(nullptr);
        Clipboard().setText("3");
        QCOMPARE(heard, "");
    }

    void anyHandlerMayDeleteTheImage()
    {
        for (const auto signal : {&TXBarImage::OnChangeCode, &TXBarImage::OnPaintBar,
                                  &TXBarImage::OnPaintedBar, &TXBarImage::OnChangedCode}) {
            // The QPointer turns null on deletion, which proves that the signal was raised. Code
            // that runs after the signal must not touch the image any more.
            const QPointer<TXBarImage> bar = new TXBarImage;
            bar->SetClipWatch(true);
            connect(bar, signal, [&] { delete bar; });
            Clipboard().setText("12");
            QVERIFY(!bar);
        }
    }

    void anErrorIsReportedAndWatchingGoesOn()
    {
        Notices notices;
        FittedBar older(btNW7, "1");
        FittedBar newer(btNW7, "1");
        older.SetClipWatch(true);
        newer.SetClipWatch(true);
        const auto failing = connect(&newer, &TXBarImage::OnChangeCode, [] { throw Exception("refused"); });
        // The newer image is called first and its exception ends the round, so the older one keeps
        // "1".
        Clipboard().setText("2");
        QCOMPARE(notices.exceptions, QStringList{"refused"});
        QCOMPARE(older.GetCaption(), "1");

        disconnect(failing);
        // The paint events carry no "!", so the failed round has not left the image in its
        // clipboard state.
        newer.RepaintBarcode();
        QCOMPARE(newer.TakeLog(), "change! paint painted");
        Clipboard().setText("3");
        QCOMPARE(older.GetCaption() + newer.GetCaption(), "33");
    }
};

TAVERNWICK_TEST(ClipboardTest)
#include "ClipboardTest.moc"
