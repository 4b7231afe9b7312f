/*
 * Checks how numbers are read, rounded, compared and written, from plain conversions through
 * Format patterns to FormatFloat masks. Decimal carries integers, floating-point values and
 * Currency alike through most of these checks, so the tables mix all three. The whole class runs
 * under a German default locale, which the expected texts must not show.
 */
#include <support/Test.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/text/Format.h>
#include <tavernwick/platform/text/Numbers.h>

#include <cmath>

using namespace tavernwick;

class NumbersTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before the other slots. German writes a decimal comma and groups with
    // periods, so a conversion that followed the default locale would fail the comparisons below.
    void initTestCase() { QLocale::setDefault(QLocale::German); }

    void numbersShowTheirShortestExactDigits()
    {
        const std::pair<Decimal, const char*> cases[] = {
            {0.1, "0.1"},
            {0.1L + 0.2L, "0.3"},
            {-0.0, "0"},
            {0.00001, "0.00001"},
            {1.5e-7, "1.5E-7"},
            {1e23, "1E23"},
            {INT64_MIN, "-9223372036854775808"},
            {static_cast<long double>(INT64_MAX), "9223372036854775807"},
            {0x1p60L + 256, "1152921504606847232"},
            {Currency::FromScaled(INT64_MAX), "922337203685477.5807"},
            {Currency::FromScaled(INT64_MAX).ToFloat(), "922337203685477.5807"},
            {562949953421312.125L, "562949953421312.125"},
        };
        for (const auto& [value, text] : cases)
            QCOMPARE(FloatToStr(value), text);
        QVERIFY_THROWS_EXCEPTION(EConvertError, FloatToStr(NAN));
    }

    void readsOnlyWholeNumbers()
    {
        QCOMPARE(TryStrToInt(" -12 ").value(), -12);
        QCOMPARE(TryStrToInt64("-9223372036854775808").value(), INT64_MIN);
        QVERIFY(StrToFloat("+1.25e2") == 125);
        // The result must have the precision of long double: where that type is wider than double,
        // 0.1 and 0.1L differ.
        QVERIFY(StrToFloat(".1") == 0.1L);
        // Currency keeps four decimals, so 0.00025 scales to 2.5, and the half goes to the even 2.
        QCOMPARE(Decimal::Parse(u"0.00025")->ToCurrency()->Scaled(), 2);
        for (const QString text :
             {"", "-", ".", "1,000", "1.2.3", "1-2", "１", "1e", "1e99999", "nan", "0x10"})
            QVERIFY2(!TryStrToFloat(text) && !TryStrToInt64(text), qPrintable(text));
        QVERIFY(!TryStrToInt("2147483648") && !TryStrToInt("1.0") && !TryStrToInt64(QString(400, u'9')));
        // The length of 3 keeps the embedded null character in the string, so a reader that
        // stopped there would wrongly return 1.
        QVERIFY(!TryStrToFloat(QString(5000, u'9')) && !TryStrToInt(QString::fromUtf16(u"1\0002", 3)));
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat("x"));
    }

    void rounds()
    {
        // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
        QCOMPARE(QList({Round(0.5), Round(1.5), Round(2.5), Round(-2.5)}), QList<qint64>({0, 2, 2, -2}));
        QVERIFY_THROWS_EXCEPTION(EConvertError, Round(1e19L));
        // MulDiv rounds halves away from zero instead: -17 * 72 / 96 is -12.75 and gives -13, and
        // 1/2 gives 1. A zero divisor and an overflow both return -1.
        QCOMPARE(QList({MulDiv(-17, 72, 96), MulDiv(1, 1, 2), MulDiv(1, 1, 0), MulDiv(INT_MAX, 2, 1)}),
                 QList({-13, 1, -1, -1}));
    }

    void ordersDecimals()
    {
        const Decimal rising[] = {-10, -9.5, -0.01, 0, 0.009, 0.01, 1, 1.01, 9, 10};
        for (size_t i = 1; i < std::size(rising); ++i)
            QVERIFY(rising[i - 1] < rising[i] && rising[i] > rising[i - 1]);
    }

    void fillsPatterns()
    {
        QCOMPARE(Format("%s%2d%s|%-4s|%.2s|100%%", {"平成", 1, "年", "ab", "xyz"}), "平成 1年|ab  |xy|100%");
        QCOMPARE(Format("%.5d %.5d %.2x %d", {42, -42, 171, INT64_MIN}),
                 "00042 -00042 AB -9223372036854775808");
        // Without a precision %f shows two decimals. With %.3g three significant digits remain, so
        // 1234.5 becomes 1230, and -0.04 loses its sign once it rounds to 0.0.
        QCOMPARE(Format("%.2n %.0f %f %.1f %.3g", {1234567.005, 999.5, 3, -0.04, 1234.5}),
                 "1,234,567.01 1000 3.00 0.0 1230");
        // An index also moves the position for what follows: after %0:s, the plain %s takes
        // argument 1, "b".
        QCOMPARE(Format("%1:s %0:s %s", {"a", "b"}), "b a b");
        for (const char* unfit : {"%d", "%s%s", "%", "%q", "%9:s", "%99999999999s", "%f"})
            QVERIFY_THROWS_EXCEPTION(EConvertError, Format(unfit, {"text"}));
    }

    void fillsMasks()
    {
        // Masks round halves away from zero, so 2.5 gives 3 where Round gives 2. Rounding comes
        // before the choice of a section: 0.2 becomes 0 and takes the third one, "none". Digits
        // fill from the right across literals, as in 001-2345, and a quoted semicolon separates
        // nothing.
        const std::tuple<const char*, Decimal, const char*> cases[] = {
            {"#,###", 1000000, "1,000,000"},
            {"#,###", 0, ""},
            {"-#,###", -1234, "--1,234"},
            {"#0.####", 0.5, "0.5"},
            {"#0.####", 12, "12"},
            {"#0", 2.5, "3"},
            {"#.00", 0.999, "1.00"},
            {"0.0", -0.04, "0.0"},
            {"000-0000", 12345, "001-2345"},
            {"¥#,##0'.-;'", 1234, "¥1,234.-;"},
            {"#,##0;(#,##0);\"none\"", -1234, "(1,234)"},
            {"#,##0;(#,##0);\"none\"", 0.2, "none"},
            {"0.00E+00", 99999, "1.00E+05"},
            {"#,##0", INT64_MAX, "9,223,372,036,854,775,807"},
            {"", 1.5, "1.5"},
        };
        for (const auto& [mask, value, text] : cases)
            QCOMPARE(FormatFloat(mask, value), text);
    }
};

TAVERNWICK_TEST(NumbersTest)
#include "NumbersTest.moc"
