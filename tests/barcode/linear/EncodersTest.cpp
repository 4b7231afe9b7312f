/*
 * Holds the linear encoders to tables of known results and to the bars that zint draws. An encoder
 * returns a Barcode whose elements are one character for each bar or space; Modules spreads them
 * into a string of 1 for dark and 0 for light, the form in which ZintRow gives zint's drawing. NEC
 * two of five is read back by ReadNec instead, and the customer barcode, whose bars differ in
 * height, is compared in three rows.
 */
#include <support/Scanners.h>
#include <support/Test.h>

#include <tavernwick/barcode/linear/Encoders.h>

#include <bit>

using namespace tavernwick::linear;
using tavernwick::test::ZintModules;

namespace {

constexpr Options Plain;
// Asks for a check character without asking to show it. Code 39 then reports the value 32 but
// prints nothing of it, while the two of fives print their check digit regardless: 123 becomes
// 1236.
constexpr Options Checked{.addCheck = true};
constexpr Options Shown{.addCheck = true, .showCheck = true};

// The stop character matters to NW-7 alone; the Code 128 cases leave it at its default and no
// trace of it is in their symbols.
constexpr Options StartingWith(char start, char stop = 'a')
{
    return {.addCheck = true, .showCheck = true, .startChar = start, .stopChar = stop};
}

// Cuts the light modules behind the last bar, so that patterns compare equal whatever margin
// follows them. Without any bar lastIndexOf gives -1, and the result is empty.
QByteArray UpToLastBar(const QByteArray& modules)
{
    return modules.left(modules.lastIndexOf('1') + 1);
}

// With `wideCells` for each element of two cells.
QByteArray Modules(const std::string& elements, int wideCells = 2)
{
    QByteArray modules;
    // With three cells to a wide element, the 3030 that starts a NEC symbol becomes 11101110.
    // Elements of other widths keep their own cell count.
    for (const char element : elements)
        modules.append(CellCount(element) == 2 ? wideCells : CellCount(element), IsBar(element) ? '1' : '0');
    return UpToLastBar(modules);
}

// NEC two of five as it is published, read from the modules as a scanner would. A digit is five elements,
// bar, space, bar, space, bar, of which two are wide, and a narrow space after them. Read as a binary number
// with wide as 1 and the first element highest, the ten ways to choose the two stand for 1 to 9 in
// ascending order and then for 0. The start is a wide bar, a narrow space, a wide bar and a narrow space,
// the stop a narrow bar, a wide space and a wide bar. Gives nothing for what is none of these.
std::string ReadNec(const QByteArray& modules)
{
    QByteArray widths; // N or W for each element, bars and spaces in turn
    for (qsizetype at = 0, end = 0; at < modules.size(); at = end) {
        while (end < modules.size() && modules[end] == modules[at])
            ++end;
        // Any run longer than one module is wide, so the ratio of wide to narrow does not matter
        // here.
        widths += end - at > 1 ? 'W' : 'N';
    }
    // Start and stop take 4 + 3 elements and a digit takes 6, so 7 + 6n is the only valid length.
    // WNWNWW, in which start and stop overlap, leaves -1 and is refused too.
    if (!modules.startsWith('1') || !widths.startsWith("WNWN") || !widths.endsWith("NWW") ||
        (widths.size() - 7) % 6 != 0)
        return {};

    std::string digits;
    // The bound keeps the three elements of the stop out of the digits.
    for (qsizetype at = 4; at + 3 < widths.size(); at += 6) {
        int value = 0;
        for (const char width : widths.mid(at, 5))
            value = value * 2 + (width == 'W');
        if (std::popcount(unsigned(value)) != 2 || widths[at + 5] != 'N')
            return {};
        int rank = 0;
        // The rank is the number of smaller values with two bits set. NNNWW is 3, which has none
        // below it, and gives 1; WWNNN is 24, which has nine, and (9 + 1) % 10 gives 0.
        for (int smaller = 0; smaller < value; ++smaller)
            rank += std::popcount(unsigned(smaller)) == 2;
        digits += char('0' + (rank + 1) % 10);
    }
    return digits;
}

QByteArray ZintRow(const QString& symbology, const QByteArray& data, const QStringList& options = {})
{
    return UpToLastBar(ZintModules(symbology, data, options).front());
}

} // namespace

class EncodersTest : public QObject
{
    Q_OBJECT

private slots:
    void textAndCheckCharacters()
    {
        // A few results by hand: Code 39 adds 12 + 24 + 13 + 14 + 3 + 9 = 75 for CODE39, and 75 %
        // 43 is 32, the W. Interleaved weighs 123 as 1 * 3 + 2 + 3 * 3 = 14, which lacks 6 to the
        // next ten. Without a check digit it puts a 0 in front of 123, because it draws digits in
        // pairs.
        const struct {
            Encoder* encode;
            std::string caption;
            Options options;
            std::string symbol, checkText;
            // This is -1 where no check was reckoned. Code 93 has two check characters and packs
            // them as the first plus 100 times the second: + is 41 and 6 is 6, hence 641.
            int checkValue;
        } cases[] = {
            {EncodeJan, "490123456789", Plain, "4901234567894", "4", 4},
            {EncodeJan, "4912345", Plain, "49123456", "6", 6},
            {EncodeUpc, "03600029145", Plain, "036000291452", "2", 2},
            {EncodeUpc, "0425261", Plain, "04252614", "4", 4},
            {EncodeCode39, "CODE39", {.showCheck = true}, "*CODE39*", "", -1},
            {EncodeCode39, "CODE39", Checked, "*CODE39*", "", 32},
            {EncodeCode39, "CODE39", Shown, "*CODE39W*", "W", 32},
            {EncodeNw7, "12345", Plain, "a12345a", "", -1},
            {EncodeNw7, "12345", Checked, "a12345a", "", 1},
            {EncodeNw7, "12345", StartingWith('B', 'D'), "B12345/D", "/", 13},
            {EncodeInterleaved, "123", Plain, "0123", "", -1},
            {EncodeInterleaved, "123", Checked, "1236", "6", 6},
            {EncodeInterleaved, "00", Checked, "0000", "0", 0},
            {EncodeIndustrial, "123", Plain, "123", "", -1},
            {EncodeIata, "123", Plain, "1236", "6", 6},
            {EncodeMatrix, "123", Checked, "1236", "6", 6},
            {EncodeNec, "123", Checked, "1236", "6", 6},
            {EncodeCode128, "ABC", {.startChar = 'b'}, "ABC", "", 1},
            {EncodeCode128, "ABC", StartingWith('B'), "BABC!", "!", 1},
            {EncodeCode128, "AA", StartingWith('A'), "AAA<CODEC>", "<CODEC>", 99},
            {EncodeCode128, "<12><34", StartingWith('c'), "c<12><34<82>", "<82>", 82},
            {EncodeCode128, "<<", StartingWith('a'), "a<<<<", "<<", 28},
            {EncodeCode128, "<>>", StartingWith('a'), "a<>>>>", ">>", 30},
            {EncodeCode128, "<eno>", StartingWith('a'), "a<eno><ENO>", "<ENO>", 69},
            {EncodeCode93, "TEST93", Plain, "TEST93", "", 641},
            {EncodeCode93, "TEST93", Shown, "(TEST93+6)", "+6", 641},
            {EncodeCode93, "<$>", Shown, "(<$><$>Z)", "<$>Z", 3543},
            {EncodeCustomer, "1-23", Plain, "1-23                7", "7", 7},
            {EncodeCustomer, "9", Plain, "9                   -", "-", 10},
            {EncodeCustomer, "1", Plain, "1                    ", " ", 18},
            {EncodeCustomer, std::string(25, '1'), Plain, std::string(25, '1') + ' ', " ", 18},
        };
        for (const auto& c : cases) {
            const Barcode code = c.encode(c.caption, c.options);
            QCOMPARE(code.symbol.c_str(), c.symbol.c_str());
            QCOMPARE(code.checkText.c_str(), c.checkText.c_str());
            QCOMPARE(code.checkValue, c.checkValue);
        }
    }

    void aBadCaptionGivesNothingAtAll()
    {
        const std::pair<Encoder*, std::vector<std::string>> cases[] = {
            {EncodeJan, {"49123456", "4901234567894", "491234 "}},
            {EncodeUpc, {"036000291452", "1425261", "0122453", "0123054", "0123405", "04A5261"}},
            {EncodeCode39, {"a", "A*"}},
            {EncodeNw7, {"1a", "1E"}},
            {EncodeInterleaved, {"1A", "-"}},
            {EncodeIndustrial, {" 1"}},
            {EncodeIata, {"1.0"}},
            {EncodeMatrix, {"1A"}},
            {EncodeNec, {"1A"}},
            {EncodeCode128,
             {"ABc", "A<", "A>", "<DEL>", "<CODEB><NUL>", "<CODEC>12", "<SHIFT>aa", "<CODEA>"}},
            {EncodeCode93, {"a", "*", "<A>", "A<$"}},
            {EncodeCustomer, {"1a", "1.2"}},
        };
        // The pair is copied rather than referenced, because its list of captions is extended
        // below.
        for (auto [encode, captions] : cases) {
            // These are bad for all encoders: nothing at all, a byte beyond ASCII, and a NUL at
            // the end. The explicit length of 7 keeps that NUL, without which the caption would be
            // the harmless 123456.
            captions.insert(captions.end(), {"", "12345\x8A\x41", std::string("123456\0", 7)});
            for (const std::string& caption : captions) {
                const Barcode code = encode(caption, Shown);
                // A refusal has to clear all the results, so that a caller cannot draw bars for a
                // caption that was only partly taken.
                QVERIFY2(code.elements.empty() && code.symbol.empty() && code.checkValue == -1,
                         caption.c_str());
            }
        }
    }

    void upcFormsConvertBothWays()
    {
        // The last digit of the short form tells where the zeros go back in. In 0123457 the 7
        // stands for itself, behind 12345 and four zeros; in 0123453 the 3 means 123, five zeros
        // and then 45.
        const std::pair<const char*, const char*> pairs[] = {
            {"01234500007", "0123457"}, {"01234000005", "0123454"}, {"01230000045", "0123453"},
            {"01220000345", "0123452"}, {"01200000005", "0120050"}, {"00000000000", "0000000"},
        };
        for (const auto& [a, e] : pairs) {
            QCOMPARE(UPCA2E(a).c_str(), e);
            QCOMPARE(UPCE2A(e).c_str(), a);
        }
        // A number has a short form only if its zeros lie where one of the patterns wants them.
        // 01234500004 has none, because 0123454 already stands for 01234000005.
        for (const char* a : {"01234500004", "11234500007", "01230000145", "0123457", ""})
            QVERIFY2(UPCA2E(a).empty(), a);
    }

    void barsAgreeWithZint()
    {
        const QByteArray digits = "01234567899876543210";
        const std::string caption = digits.toStdString();
        QCOMPARE(Modules(EncodeInterleaved(caption, Plain).elements, 3), ZintRow("C25INTER", digits));
        QCOMPARE(Modules(EncodeIndustrial(caption, Checked).elements, 3),
                 ZintRow("C25IND", digits, {"--vers=1"}));
        // IATA stays Plain because it adds its check digit unasked, as the 1236 in the table of
        // cases shows.
        QCOMPARE(Modules(EncodeIata(caption, Plain).elements, 3), ZintRow("C25IATA", digits, {"--vers=1"}));
        QCOMPARE(Modules(EncodeNw7(caption, StartingWith('b', 'c')).elements),
                 ZintRow("CODABAR", 'B' + digits + 'C', {"--vers=1"}));
        // zint draws the first bar of Matrix's start and stop one cell wider than a wide bar.
        QByteArray matrix = Modules(EncodeMatrix(caption, Plain).elements, 3);
        // The stop takes up the last seven modules, so a 1 inserted there lengthens its first bar,
        // and the 1 in front does the same for the start.
        QCOMPARE(matrix.insert(matrix.size() - 7, '1').prepend('1'), ZintRow("C25STANDARD", digits));
    }

    // No outside program knows this one, so a reader of its own reads it back.
    void necCountsInItsOwnPatterns()
    {
        // Between start and stop come six elements for each digit: 0 is 321010, with its two wide
        // elements first, and 1 is 101230, with them last.
        QCOMPARE(EncodeNec("0123456789", Plain).elements.c_str(),
                 "3030"
                 "321010101230103030103210121030121210123010301030301210303010"
                 "123");
        for (const std::string caption : {"0123456789", "9876543210", "5", "000"}) {
            QCOMPARE(ReadNec(Modules(EncodeNec(caption, Plain).elements, 3)).c_str(), caption.c_str());
            // The symbol text includes the check digit, so the reader has to find that in the bars
            // as well.
            const Barcode checked = EncodeNec(caption, Checked);
            QCOMPARE(ReadNec(Modules(checked.elements, 3)).c_str(), checked.symbol.c_str());
        }
    }

    void customerBarcodeAgreesWithZint()
    {
        QList<QByteArray> captions{"15400233-16-4-205", "0123456789-", "ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ"};
        // Nineteen digits that add up to 0, 1 and so on to 18 reach every remainder of the
        // division by 19 that the check character rests on.
        for (int tens = 0; tens < 19; ++tens) // between them, these have every check character
            captions << QByteArray(19 - tens, '0') + QByteArray(tens, '1');

        for (const QByteArray& caption : captions) {
            const std::string elements = EncodeCustomer(caption.toStdString(), Plain).elements;
            // The length does not depend on the caption, because unused slots are filled.
            QCOMPARE(elements.size(), 138u);
            const QList<QByteArray> rows = ZintModules("JAPANPOST", caption);
            QCOMPARE(rows.size(), 3);
            // The low three bits of an element tell which thirds of the height are dark: 4 the
            // top, 2 the middle, 1 the bottom. The shift binds tighter than the &, so the mask
            // runs through 4, 2, 1. The first two elements come before zint's first bar and are
            // skipped.
            for (int third = 0; third < 3; ++third) {
                QByteArray row;
                for (const char element : elements.substr(2))
                    row += element & 4 >> third ? '1' : '0';
                QCOMPARE(UpToLastBar(row), UpToLastBar(rows[third]));
            }
        }
    }

    void customerBarcodeHasTwentySlots()
    {
        const auto bars = [](const std::string& caption) { return EncodeCustomer(caption, Plain).elements; };
        const std::string nineteen(19, '5');
        // A letter takes two slots. With one left, neither half of the A nor the 1 behind it gets
        // in, and the slot is filled as for a blank.
        QVERIFY(bars(nineteen + "A1") == bars(nineteen + ' '));
        QVERIFY(bars(nineteen + "123") == bars(nineteen + '1'));
        // The A uses two slots and leaves room for eighteen of the nineteen digits.
        QVERIFY(bars('A' + nineteen) == bars('A' + nineteen.substr(1)));
    }
};

TAVERNWICK_TEST(EncodersTest)
#include "EncodersTest.moc"
