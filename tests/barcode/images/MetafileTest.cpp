/*
 * Checks metafiles in three ways: against the bitmap of the same barcode, through other programs,
 * and byte by byte. ToSvg writes the file and has it converted, and Rendered makes an image of the
 * result, which is then scanned and measured. At reads single fields for what the converters
 * tolerate or cannot show.
 */
#include "BarFixture.h"

#include <support/Pixels.h>
#include <support/Programs.h>
#include <support/Scanners.h>
#include <support/Test.h>

#include <tavernwick/platform/text/CodePage.h>

#include <QTemporaryDir>
#include <QtEndian>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

// By emf2svg or libwmf.
QByteArray ToSvg(const TMetafile& metafile, TPictureType type)
{
    // The folder and both files vanish on return, so the result is handed back as bytes.
    const QTemporaryDir folder;
    QFile input(folder.filePath("barcode"));
    QFile output(folder.filePath("barcode.svg"));
    input.open(QFile::WriteOnly);
    input.write(type == ptEMF ? metafile.ToEmf() : metafile.ToWmf());
    // Closing writes out what is still buffered, which the converter would otherwise miss.
    input.close();
    if (type == ptEMF)
        RunProgram("emf2svg-conv", {"-i", input.fileName(), "-o", output.fileName()});
    else
        RunProgram("wmf2svg", {"-o", output.fileName(), input.fileName()});
    output.open(QFile::ReadOnly);
    return output.readAll();
}

QImage Rendered(const QByteArray& svg, QSize size)
{
    // The SVG goes in through standard input and the image comes back through standard output. The
    // white background replaces transparency, which would disturb scanning.
    return QImage::fromData(RunProgram(
        "rsvg-convert",
        {"-b", "white", "-w", QString::number(size.width()), "-h", QString::number(size.height())}, svg));
}

template <class T>
T At(const QByteArray& file, qsizetype offset)
{
    // Copying out the bytes allows any offset, even one that is not aligned for T, as long as the
    // whole value lies within the file.
    return qFromLittleEndian<T>(file.sliced(offset, sizeof(T)).constData());
}

} // namespace

class MetafileTest : public QObject
{
    Q_OBJECT

private slots:
    void aMetafileShowsLikeTheUprightBitmap()
    {
        for (const TBarType type : {btITF, btCUSTOMER}) {
            FittedBar bar(type, "123456");
            bar.SetBorderColor(0xC0FFFF);
            bar.SetCellColor(0x800000);
            bar.SetBarLeft(5);
            bar.SetBarMarginTop(20);
            bar.SetGuideTop("納品書");
            bar.SetFrame(2);
            const QImage bitmap = ImageOf(bar);

            bar.SetPictureType(ptEMF);
            // The angle has no effect on a metafile, which is still compared with the upright
            // bitmap. Its size is one pixel more each way.
            bar.SetAngle(90);
            QCOMPARE(bar.GetPicture().GetMetafile().Size(), bitmap.size() + QSize(1, 1));
            QCOMPARE(bar.grab().toImage(), bitmap);
            bar.SetCaption("");
            QCOMPARE(bar.grab().toImage(), bitmap);
        }
    }

    void otherProgramsRenderItAndTheRenderingScans_data()
    {
        QTest::addColumn<TPictureType>("type");
        QTest::newRow("emf2svg") << ptEMF;
        QTest::newRow("libwmf") << ptWMF;
    }

    void otherProgramsRenderItAndTheRenderingScans()
    {
        QFETCH(TPictureType, type);
        constexpr TColor navy = 0x800000;
        FittedBar bar(btJAN, "490123456789");
        bar.MakeScannable();
        bar.SetCellColor(navy);
        const QRect bars = BoundsOf(ImageOf(bar), navy);
        bar.SetPictureType(type);
        const TMetafile& metafile = bar.GetPicture().GetMetafile();

        const QByteArray svg = ToSvg(metafile, type);
        const QImage image = Rendered(svg, metafile.Size() * 3);
        QCOMPARE(ScanWithZBar(image), "EAN-13:4901234567894");
        const QRect rendered = BoundsOf(image, navy);
        // The rendering is three times as large, so its corners are divided by 3. The bottom right
        // corner gets more tolerance because pixel 100 ends at 302, and 302 / 3 rounds to 101.
        QVERIFY((rendered.topLeft() / 3 - bars.topLeft()).manhattanLength() <= 2);
        QVERIFY((rendered.bottomRight() / 3 - bars.bottomRight()).manhattanLength() <= 3);
        QVERIFY(BoundsOf(image, clBlack).top() > rendered.bottom()); // the digits
    }

    void japaneseTextSurvives()
    {
        FittedBar bar(btNW7, "123");
        bar.SetGuideTop("納品書ｶﾅ表A");
        bar.SetPictureType(ptEMF);
        const TMetafile& metafile = bar.GetPicture().GetMetafile();
        QVERIFY(ToSvg(metafile, ptEMF).contains("納品書ｶﾅ表A"));

        // libwmf knows no double-byte text, so this looks into the file: the bytes, then an advance for each.
        const QByteArray wmf = metafile.ToWmf();
        const qsizetype text = wmf.indexOf(ToCodePage932("納品書ｶﾅ表A"));
        QVERIFY(text > 0);
        // The length stands 4 bytes before the text: ten bytes for five characters would be wrong,
        // as 納品書 and 表 take two each, ｶ, ﾅ and A one, 11 in all. The text is padded to 12 bytes,
        // after which the advances follow as 16-bit numbers.
        QCOMPARE(At<qint16>(wmf, text - 4), 11);
        int width = 0;
        for (int byte = 0; byte < 11; ++byte)
            width += At<qint16>(wmf, text + 12 + 2 * byte);
        QVERIFY(qAbs(width - TextWidth(bar.GetSymbolFont(), "納品書ｶﾅ表A")) <= 1);
    }

    // The renderers above forgive wrong counts; office programs do not.
    void theHeadersAgreeWithTheRecords()
    {
        FittedBar bar(btNW7, "123");
        bar.SetPictureType(ptEMF);
        const TMetafile& metafile = bar.GetPicture().GetMetafile();

        const QByteArray emf = metafile.ToEmf();
        int records = 0;
        // A record holds its own length at offset 4. The check in the body comes before the step,
        // so a length of 0 fails instead of looping forever.
        for (qsizetype at = 0; at < emf.size(); at += At<qint32>(emf, at + 4), ++records)
            QVERIFY(At<qint32>(emf, at + 4) >= 8 && At<qint32>(emf, at + 4) % 4 == 0);
        // The right edge of the frame is in hundredths of a millimetre, 2540 to the inch: 96
        // pixels at 96 per inch give 2540.
        QCOMPARE(At<qint32>(emf, 32), qRound(metafile.Size().width() * 2540.0 / ScreenPixelsPerInch()));
        QCOMPARE(At<qint32>(emf, 48), emf.size());
        QCOMPARE(At<qint32>(emf, 52), records);

        const QByteArray wmf = metafile.ToWmf();
        // The last of the eleven words is the XOR of the ten before it, so all of them together
        // must give 0.
        quint16 checksum = 0;
        for (int at = 0; at < 22; at += 2)
            checksum ^= At<quint16>(wmf, at);
        QCOMPARE(checksum, 0);
        QCOMPARE(qRound(At<qint16>(wmf, 12) * 2540.0 / At<qint16>(wmf, 14)), metafile.MMHeight());
        // The size is counted in 16-bit words and leaves out the 22 bytes of the placeable header.
        QCOMPARE(2 * At<qint32>(wmf, 28), wmf.size() - 22);
        QCOMPARE(wmf.mid(44, 4), QByteArray::fromHex("0301 0800")); // the anisotropic mapping mode
    }
};

TAVERNWICK_TEST(MetafileTest)
#include "MetafileTest.moc"
