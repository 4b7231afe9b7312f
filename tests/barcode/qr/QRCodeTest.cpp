/*
 * Tests TXQRCode from two sides: ReadBack has ZXing scan the drawn symbol, and DrawnAlikeByZint
 * compares it with zint's module by module. Sources are made to hit the limits of versions and
 * modes or are drawn at random from fixed seeds, so a failure repeats. SplitIntoSegments is also
 * tested by itself, because a wasteful split still reads back correctly.
 */
#include <support/Scanners.h>
#include <support/Test.h>

#include <tavernwick/barcode/qr/XQRCode.h>
#include <tavernwick/barcode/qr/private/Segments.h>
#include <tavernwick/barcode/qr/private/Versions.h>

#include <QRandomGenerator>

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

// The order counts: these numbers go to EncodeData as the level and index dataWords.
enum Level { L, M, Q, H };

const QByteArray Kanji = "\x8A\xBF";

// The view does not own the bytes. A temporary such as source + 'a' lasts just to the end of the
// full expression, which is long enough for the call it is passed to.
std::string_view View(const QByteArray& bytes)
{
    return {bytes.data(), std::size_t(bytes.size())};
}

// Draws the modules one pixel each inside a light margin of four, then enlarges the image
// threefold for the scanner.
QByteArray ReadBack(const TXQRCode& code)
{
    const int size = code.GetModuleCount();
    QImage image(size + 8, size + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int i = 0; i < size * size; ++i) {
        if (code.GetModules().IsDark(i % size, i / size))
            image.setPixel(4 + i % size, 4 + i / size, qRgb(0, 0, 0));
    }
    return ScanWithZXing(image.scaled(3 * image.size()), "QRCode");
}

// Version and mask are taken from the finished code and forced on zint, which might otherwise
// choose others and differ without either being wrong.
bool DrawnAlikeByZint(const TXQRCode& code, int level, const QByteArray& source)
{
    const QList<QByteArray> rows = ZintModules("QRCODE", source,
                                               {"--fullmultibyte", QString("--secure=%1").arg(level + 1),
                                                QString("--vers=%1").arg(code.GetVersion()),
                                                QString("--mask=%1").arg(code.GetMaskNo())});
    qr::ModuleGrid grid(int(rows.size()));
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x)
            grid.Set(x, y, rows[y][x] == '1');
    }
    return grid == code.GetModules();
}

QByteArray RandomOf(QRandomGenerator& random, const QByteArray& characters, int count)
{
    QByteArray text;
    while (text.size() < count)
        text += characters[random.bounded(characters.size())];
    return text;
}

QByteArray RandomRun(QRandomGenerator& random)
{
    // Half of the runs are 1 to 4 long and the rest 1 to 24, so that both short runs, which are
    // better joined to their neighbours, and long ones occur.
    const int count = 1 + random.bounded(random.bounded(2) ? 4 : 24);
    const int kind = random.bounded(4);
    if (kind < 2)
        return RandomOf(random, kind == 0 ? "0123456789" : "ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:", count);
    QByteArray run;
    for (int i = 0; i < count; ++i) {
        // Lead bytes at or near the ends of the kanji ranges meet trail bytes that may or may not
        // complete a kanji. The count is of pairs here, so a run can have 48 bytes.
        if (kind == 2)
            run += RandomOf(random, "\x81\x88\x9F\xE0\xEA\xEB", 1) + char(random.bounded(0x40, 0x100));
        else
            run += char(random.bounded(0x100));
    }
    return run;
}

} // namespace

class QRCodeTest : public QObject
{
    Q_OBJECT

private slots:
    // A reader would correct a few misplaced modules without a word, hence the second opinion.
    void everyVersionAndLevelHoldsItsCapacity()
    {
        QRandomGenerator random(1);
        for (int version = 1; version <= 40; ++version) {
            for (const int level : {L, M, Q, H}) {
                // The header is 4 bits of mode and a length of 8 bits, or 16 from version 10 on.
                // With the terminator that costs 2 or 3 words: version 1 at M has 16 words and
                // holds 14 bytes.
                const int capacity = qr::QR_VersonInfo[version].dataWords[level] - (version < 10 ? 2 : 3);
                // None of these characters is in the alphanumeric set, so the whole source stays
                // in byte mode.
                const QByteArray source = RandomOf(random, "abcdefghijklmnopqrstuvwxyz!#&?", capacity);
                const int mask = (version + 2 * level) % 8;

                TXQRCode code;
                // One byte more must be refused here. Below, version 0 leaves the choice to the
                // encoder, which has to arrive at this same version.
                QVERIFY(!code.EncodeData(level, version, false, mask, View(source + 'a')));
                QVERIFY(code.EncodeData(level, 0, false, mask, View(source)));
                QCOMPARE(code.GetVersion(), version);
                QCOMPARE(code.GetMaskNo(), mask);
                QCOMPARE(ReadBack(code), source);
                QVERIFY(DrawnAlikeByZint(code, level, source));
            }
        }
    }

    // Up to the brim of version 1, so that the terminator shrinks to nothing, and into version 2.
    void terminatorAndPaddingFollowEachMode()
    {
        // The number is the first count that needs version 2 at level M: version 1 holds 34
        // digits, 20 alphanumeric characters or 8 kanji.
        for (const auto& [character, most] : {std::pair(QByteArray("7"), 35), {"Z", 21}, {Kanji, 9}}) {
            for (int count = most - 5; count <= most; ++count) {
                TXQRCode code;
                QVERIFY(code.EncodeData(M, 0, false, -1, View(character.repeated(count))));
                QCOMPARE(code.GetVersion(), count < most ? 1 : 2);
                QVERIFY(DrawnAlikeByZint(code, M, character.repeated(count)));
            }
        }
    }

    void randomMixesReadBackExactly()
    {
        QRandomGenerator random(2);
        for (int round = 0; round < 150; ++round) {
            QByteArray source;
            for (const int length = 1 + random.bounded(round % 3 ? 80 : 1100); source.size() < length;)
                source += RandomRun(random);
            TXQRCode code;
            QVERIFY(code.EncodeData(round % 4, round % 5 ? 0 : random.bounded(41), true, -1, View(source)));
            // In hexadecimal a mismatch can be read even where the bytes are no text.
            QCOMPARE(ReadBack(code).toHex(), source.toHex());
        }
    }

    void theLongestSourcesReadBack()
    {
        // The digits and the kanji fill version 40 at level L exactly; one digit more is among the
        // refused sources below.
        for (const QByteArray& source : {QByteArray("A1").repeated(2000), QByteArray("a1").repeated(1476),
                                         QByteArray(7089, '9'), Kanji.repeated(1817)}) {
            TXQRCode code;
            QVERIFY(code.EncodeData(L, 0, true, -1, View(source)));
            QCOMPARE(ReadBack(code), source);
        }
    }

    void runsAreJoinedWhereThatSavesBits()
    {
        // A letter names the mode and the number counts bytes, so nine kanji are K18. Joined,
        // abc123def takes 12 + 72 = 84 bits against 36 + 24 + 36 = 96 in three segments. With
        // seven digits in the middle it is 116 against 36 + 38 + 36 = 110, and the split wins.
        const std::pair<QByteArray, QString> cases[] = {
            {"01234567", "N8"},
            {"A1", "A2"},
            {"a1", "B2"},
            {"abc123def", "B9"},
            {"abc1234567def", "B3 N7 B3"},
            {"AB12345678", "A2 N8"},
            {'a' + Kanji.repeated(5) + '1', "B12"},
            {Kanji.repeated(9) + "\x8A", "K18 B1"},
            {"\x9F\xFC\xEB\xBF\x81\x40\xE0\x40", "K8"},
            {"\x9F\xFD", "B2"},
            {"\xEB\xC0", "B2"},
            {"\x81\x3F", "B2"},
            {"aA111", "B2 N3"},
            {"111Aa", "N3 B2"},
            {"1111AaaaaaaaA111111", "N4 B9 N6"},
        };
        for (const auto& [source, expected] : cases) {
            qr::SegmentBuffer buffer;
            QStringList segments;
            for (const qr::Segment segment : qr::SplitIntoSegments(View(source), 0, buffer))
                segments << "NABK"[int(segment.mode)] + QString::number(segment.length);
            QCOMPARE(segments.join(' '), expected);
        }
    }

    void theRequestedVersionIsTheLeast()
    {
        const std::string needsVersion5(80, 'x');
        TXQRCode code;
        QVERIFY(!code.EncodeData(M, 2, false, -1, needsVersion5));
        QVERIFY(code.EncodeData(M, 2, true, -1, needsVersion5));
        QCOMPARE(code.GetVersion(), 5);
        // The last argument limits the source to its first three bytes. They would fit version 1,
        // but the symbol keeps the requested 15, with 17 + 4 * 15 = 77 modules a side.
        QVERIFY(code.EncodeData(M, 15, false, -1, needsVersion5, 3));
        QCOMPARE(code.GetModuleCount(), 77);
        QCOMPARE(ReadBack(code), "xxx");
    }

    void whatCannotBeEncodedIsRefused()
    {
        TXQRCode code;
        // The 7088 bytes of a1 are fewer than the 7089 digits that fit, so a limit on the length
        // alone would let them through.
        for (const QByteArray& source : {QByteArray(), QByteArray(7090, '9'), QByteArray(2954, 'x'),
                                         QByteArray("a1").repeated(3544), QByteArray("A1").repeated(500000)})
            QVERIFY(!code.EncodeData(L, 0, true, -1, View(source)));

        // Each row has a single value out of range, in the order level, version, mask, length. A
        // mask of -1 is valid and asks for the best one, so the first bad one is -2; a length of 4
        // exceeds the three bytes of abc.
        const std::array<int, 4> outOfRange[] = {{-1, 0, 0, 0}, {4, 0, 0, 0}, {L, -1, 0, 0}, {L, 41, 0, 0},
                                                 {L, 0, -2, 0}, {L, 0, 8, 0}, {L, 0, 0, 4}};
        for (const auto [level, version, mask, length] : outOfRange)
            QVERIFY(!code.EncodeData(level, version, true, mask, "abc", length));
    }
};

TAVERNWICK_TEST(QRCodeTest)
#include "QRCodeTest.moc"
