/*
 * Runs tables of small inputs through the text helpers that count, copy, measure, parse, format
 * and split. The slots share just three constant strings and can run in any order. Many rows pin
 * edge cases, such as broken surrogate pairs, embedded null characters, numbers at the limit of
 * their type and unclosed quotes.
 */
#include <support/Test.h>

#include <tavernwick/common/Characters.h>
#include <tavernwick/common/NumberText.h>
#include <tavernwick/common/Split.h>

using namespace tavernwick;

class TextHelpersTest : public QObject
{
    Q_OBJECT

    const QString lead = QChar(0xD83D);
    const QString trail = QChar(0xDE00);
    const QString null = QChar(QChar::Null);

private slots:
    void aSurrogatePairIsOneCharacter()
    {
        QCOMPARE(CharCount("a😀b"), 3);
        // Positions count from 1. Characters 2 and 3 are the emoji at units 2 and 3 and the b at
        // unit 4: first 2, last 4, three units. Past the end of the text a missing character
        // counts as one unit, hence 2, 3, 2.
        QCOMPARE(CharRangeToIndex("a😀b", 2, 2), (TCharSpan{2, 4, 3}));
        QCOMPARE(CharRangeToIndex("", 2, 2), (TCharSpan{2, 3, 2}));
        // A start or count outside the text must not overflow. A stray trail half is a character
        // by itself, while a lead half takes along whatever unit follows it.
        const std::tuple<QString, int, int, QString> cases[] = {
            {"a😀b", 2, 1, "😀"},         {"a😀b", 2, INT_MAX, "😀b"},       {"a😀b", 4, 1, ""},
            {"a😀b", 1, 0, ""},          {"a😀b", INT_MIN, INT_MIN, ""},   {"", INT_MAX, INT_MAX, ""},
            {trail + "a", 1, 1, trail}, {lead + "ab", 1, 1, lead + "a"}, {"a" + lead, 2, 1, lead},
        };
        for (const auto& [text, index, count, copy] : cases)
            QCOMPARE(CharCopy(text, index, count), copy);
        QCOMPARE(CharCount(trail + "a" + null + "b"), 1);
    }

    void measuresHalfWidthCells()
    {
        // The columns are text, cells by character and cells by UTF-16 unit. The emoji fills two
        // cells as a character, but its two units count two each, giving four.
        const std::tuple<QString, int, int> cases[] = {
            {"ｱｲｳ", 3, 3}, {"アイウ", 6, 6}, {"AＢc", 4, 4}, {"ａ", 1, 1},
            {"😀", 2, 4},   {"\x7F", 2, 2},   {null, 0, 1},   {QString(1000000, u'あ'), 2000000, 2000000},
        };
        for (const auto& [text, byCharacter, byUnit] : cases) {
            QCOMPARE(HalfWidthLength(text), byCharacter);
            QCOMPARE(HalfWidthUnitLength(text), byUnit);
        }
        // The first two characters fill 1 + 2 cells. あ would make 5, so the cut falls before it,
        // and the b is not pulled forward into the free cell.
        QCOMPARE(CutToHalfWidth("a😀あb", 4), "a😀");
    }

    void readsTypedNumbers()
    {
        const QString huge(400, u'9');
        // The scaled value is the number times 10,000: 12.34567 becomes 123456.7 and rounds to
        // 123457, while 0.00025 becomes 2.5 and goes to 2. A number beyond qint64 scales to 0, yet
        // its normalized text keeps the digits.
        const std::tuple<QString, qint64, QString> cases[] = {
            {"1,234.50", 12345000, "1234.5"},
            {"+3", 30000, "3"},
            {"12.34567", 123457, "12.34567"},
            {"0.00025", 2, "0.00025"},
            {"123456789012.3456", 1234567890123456, "123456789012.3456"},
            {"-922,337,203,685,477.5808", INT64_MIN, "-922337203685477.5808"},
            {"922337203685477.5808", 0, "922337203685477.5808"},
            {huge, 0, huge},
        };
        for (const auto& [text, scaled, normalized] : cases) {
            QCOMPARE(StrToScaled(text), scaled);
            QCOMPARE(NormalizeNumber(text), normalized);
        }
        // Unreadable text gives the same zero as a real one, so callers can't tell them apart. A
        // negative zero loses its sign.
        for (const QString& text :
             QStringList{"", " 1", ",,,", "-0.0", "1-2", "1.2.3", "12a", "1e3", "1" + null}) {
            QCOMPARE(StrToScaled(text), 0);
            QCOMPARE(NormalizeNumber(text), "0");
        }
    }

    void readsFiguresByOneRule()
    {
        using Commas = FigureRule::Commas;
        const FigureRule grouped, free{.commas = Commas::Free}, none{.commas = Commas::None},
            twoDecimals{.decimals = 2}, unsigned_{.sign = false}, scientific{.exponent = true};
        const QString no;
        // Grouped commas must stand at the thousands, Free drops them elsewhere too, and surplus
        // decimals are refused, not rounded.
        const std::tuple<QString, FigureRule, QString> cases[] = {
            // text, rule, the figure read (null for none)
            {"1,234,567.5", grouped, "1234567.5"},
            {"1,5", grouped, no},
            {"1,5", free, "15"},
            {",123", grouped, no},
            {"1234,567", grouped, no},
            {"1,000", none, no},
            {"-12", grouped, "-12"},
            {"+12", grouped, "12"},
            {"-12", unsigned_, no},
            {"1.25", twoDecimals, "1.25"},
            {"1.255", twoDecimals, no},
            {".5", grouped, "0.5"},
            {"1e3", grouped, no},
            {"1.5E3", scientific, "1500"},
            {"1e", scientific, no},
            {" 1", grouped, no},
            {"1.2.3", grouped, no},
            {"--1", grouped, no},
            {"", grouped, no},
            {"１", grouped, no},
        };
        for (const auto& [text, rule, figure] : cases) {
            const std::optional<Decimal> read = ReadFigure(text, rule);
            QCOMPARE(text + u' ' + (read ? read->ToString() : QString()), text + u' ' + figure);
        }
        QCOMPARE(AsTypedFigures(" \u3000－１２，３４５．６７\u00A0"), "-12,345.67");
        QCOMPARE(AsTypedFigures("\u2212１／２：３"), "-1/2:3");
    }

    void formatsNumbers()
    {
        QCOMPARE(FormatNumber("1234.5", 2), "1,234.50");
        QCOMPARE(FormatNumber("123456789012.3456", 4), "123,456,789,012.3456");
        QCOMPARE(FormatNumber("   ", 2), "0");
        QCOMPARE(FormatNumber("x", 2), "0.00");
    }

    void splitsAroundQuotedRuns()
    {
        // Quotes shield the separator and are dropped. Text after a closing quote replaces the
        // quoted run, an unclosed quote runs to the end, and one that opens at the very end leaves
        // a null character.
        const std::tuple<QString, QString, QStringList> cases[] = {
            {"a,b", ",", {"a", "b"}},       {"", ",", {""}},
            {"a,", ",", {"a", ""}},         {"\"x,y\",z", ",", {"x,y", "z"}},
            {"\"ab\"c", ",", {"c"}},        {"a\"b\"", ",", {"ab"}},
            {"a,\"b,c", ",", {"a", "b,c"}}, {"a\"", ",", {"a" + null}},
            {"a,,b", ",,", {"a,,b"}},       {"a,b", "", {"a,b"}},
        };
        for (const auto& [text, separator, items] : cases) {
            // The old entry must vanish: the list is replaced, not extended.
            QStringList list{"stale"};
            QCOMPARE(Line_GetS(text, separator, list), items.size());
            QCOMPARE(list, items);
        }
    }

    void splitsAtALongSeparator()
    {
        // Quotes are ordinary characters here. Matching runs from the left, so of three dashes the
        // first two separate and the third becomes an item.
        const std::tuple<QString, QString, QStringList> cases[] = {
            {"a--\"b--c\"---", "--", {"a", "\"b", "c\"", "-"}},
            {"a--b", "", {"a--b"}},
            {"", "--", {""}},
        };
        for (const auto& [text, separator, items] : cases) {
            QStringList list{"stale"};
            QCOMPARE(Line_GetCS(text, separator, list), items.size());
            QCOMPARE(list, items);
        }
    }
};

TAVERNWICK_TEST(TextHelpersTest)
#include "TextHelpersTest.moc"
