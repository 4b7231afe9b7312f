/*
 * Checks that independent readers, ZBar and zxing-cpp, get the right text from barcodes as the
 * control shows them. The Add functions fill a table with type, caption, properties, reader and
 * expected text. The test then builds a bar from each row and scans it at four angles.
 */
#include "BarFixture.h"

#include <support/Scanners.h>
#include <support/Test.h>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

const QByteArray Code39Set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

// Both ends are included. The counter is an int, so it can pass 127, where a signed char would
// overflow.
QByteArray Range(int first, int last)
{
    QByteArray bytes;
    for (int code = first; code <= last; ++code)
        bytes += char(code);
    return bytes;
}

// `reader` is "zbar", or the format that zxing-cpp is to look for.
void Add(TBarType type, const QByteArray& caption, const QString& reader, const QByteArray& expected,
         const QVariantMap& properties = {})
{
    // The running number keeps row names distinct when captions share their first 20 characters.
    // The values below must follow the order of the addColumn calls.
    static int count = 0;
    QTest::addRow("%d %s", ++count, caption.left(20).constData())
        << type << QString(caption) << properties << reader << expected;
}

void AddEanAndUpc()
{
    // Turning the digits round puts each into every number set, and takes every row of the parity tables.
    const QByteArray digits = QByteArray("0123456789").repeated(3);
    const QByteArray ean13Checks = "2840628406";
    for (int first = 1; first <= 10; ++first) {
        const QByteArray caption = digits.mid(first, 12);
        Add(btJAN, caption, "EAN-13", caption + ean13Checks[first % 10]);
    }
    const QByteArray upcEChecks = "5432109876";
    // The fourth digit runs from 3 to 9 and on to 0, since right(1) makes 0 of 10. Raising it by
    // one lowers the check digit by one, so all ten check digits, and with them all parity
    // patterns, occur.
    for (int digit = 0; digit < 10; ++digit) {
        const QByteArray caption = "012" + QByteArray::number(3 + digit).right(1) + "456";
        Add(btUPC, caption, "UPC-E", caption + upcEChecks[digit]);
    }
    // The number of digits picks the symbology: 7 for btJAN give EAN-8; for btUPC 11 give UPC-A
    // and 7 give UPC-E.
    Add(btJAN, "4912345", "zbar", "EAN-8:49123456");
    Add(btUPC, "03600029145", "zbar", "UPC-A:036000291452");
    Add(btUPC, "0425261", "zbar", "UPC-E:04252614");
}

void AddTwoWidths()
{
    Add(btCODE39, Code39Set, "zbar", "CODE-39:" + Code39Set);
    // The values of C, O, D, E, 3 and 9 add up to 75, and 75 mod 43 = 32 stands for W.
    Add(btCODE39, "CODE39", "Code39", "CODE39W", {{"CD", true}, {"CellRatio", 30}});
    Add(btNW7, "0123456789-$:/.+", "zbar", "Codabar:A0123456789-$:/.+B", {{"StopChar", QChar('b')}});
    // C and D count 18 and 19, the digits 15, together 52. The check character brings this to 64,
    // a multiple of 16, so its value is 12, a colon.
    Add(btNW7, "12345", "zbar", "Codabar:C12345:D",
        {{"StartChar", QChar('c')}, {"StopChar", QChar('d')}, {"CD", true}, {"CellRatio", 25}});
    Add(btITF, "01234567899876543210", "zbar", "I2/5:01234567899876543210");
    Add(btITF, "1491234567890", "ITF", "14912345678901", {{"CD", true}, {"Frame", 4}, {"CellRatio", 25}});
}

void AddCode128()
{
    const QVariantMap setB{{"StartChar", QChar('b')}};
    // A name in angle brackets stands for a character without a glyph, so literal brackets have to
    // be doubled.
    Add(btCODE128, Range(32, 126).replace("<", "<<").replace(">", ">>") + "<DEL>", "Code128", Range(32, 127),
        setB);
    Add(btCODE128,
        "<NUL><SOH><STX><ETX><EOT><ENO><ACK><BEL><BS><HT><LF><VT><FF><CR><SO><SI>"
        "<DLE><DC1><DC2><DC3><DC4><NAK><SYN><ETB><CAN><EM><SUB><ESC><FS><GS><RS><US> _",
        "Code128", Range(0, 31) + " _");

    QByteArray pairs;
    for (int value = 0; value < 100; ++value)
        pairs += '<' + QByteArray::number(value).rightJustified(2, '0') + '>';
    Add(btCODE128, pairs, "Code128", QByteArray(pairs).replace('<', "").replace('>', ""),
        {{"StartChar", QChar('c')}});

    // A shift holds for one character, a code change until the next one, and names may be in lower
    // case. An FNC1 within the data is read as 0x1D. The expected literal is split because "\x1De"
    // would be one hexadecimal number.
    Add(btCODE128, "a<SHIFT><CR>b<CODEC><12><CODEA><HT><shift>c<LF><codeb>d><<FNC1>e", "zbar",
        "CODE-128:a\rb12\tc\nd<\x1D"
        "e",
        setB);
}

} // namespace

class BarScanTest : public QObject
{
    Q_OBJECT

private slots:
    void readersReadWhatIsShown_data()
    {
        QTest::addColumn<TBarType>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QByteArray>("expected");

        AddEanAndUpc();
        AddTwoWidths();
        AddCode128();
        Add(btCODE93, Code39Set, "Code93", Code39Set);
        Add(btCODE93, "<$>I<%>F</>A<+>Z", "zbar", "CODE-93:\t;!z");
    }

    void readersReadWhatIsShown()
    {
        QFETCH(TBarType, type);
        QFETCH(QString, caption);
        QFETCH(QVariantMap, properties);
        QFETCH(QString, reader);

        FittedBar bar(type, caption);
        bar.MakeScannable();
        // setProperty() returns false for a name that is not a declared property, so a misspelt
        // one fails here. The map hands them over sorted by name.
        for (const auto& [name, value] : properties.asKeyValueRange())
            QVERIFY(bar.setProperty(qPrintable(name), value));
        for (const int angle : {0, 90, 180, 270}) {
            bar.SetAngle(angle);
            QVERIFY(bar.GetBarValid());
            const QImage shown = bar.grab().toImage();
            QTEST(reader == "zbar" ? ScanWithZBar(shown) : ScanWithZXing(shown, reader), "expected");
        }
    }
};

TAVERNWICK_TEST(BarScanTest)
#include "BarScanTest.moc"
