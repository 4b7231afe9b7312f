/*
 * Checks the conversions between text, calendar dates and TDateTime, a count of days whose
 * fraction is the time of day. The slots share no state: known day numbers and texts are compared
 * in both directions, and input without a valid date must be refused.
 */
#include <support/Test.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/text/DateTime.h>

#include <cmath>

using namespace tavernwick;

class DateTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void countsDaysFromTheEndOf1899()
    {
        QCOMPARE(StrToDateTime("1900/01/01"), 2.0);
        QCOMPARE(StrToDateTime("2009/7/6 12:00"), 40000.5);
        // Below zero the fraction still counts forward from midnight: 1899/12/29 is day -1, and
        // six hours add 0.25 to the magnitude, which gives -1.25 and not -0.75.
        QCOMPARE(StrToDateTime("1899/12/29 6"), -1.25);
        QCOMPARE(FormatDateTime("", -1.25), "1899/12/29 6:00:00");
        QCOMPARE(TryStrToTime("18:0:0").value(), 0.75);
        QVERIFY(TryEncodeDate(2000, 2, 29) && !TryEncodeDate(1900, 2, 29) && !TryEncodeDate(10000, 1, 1));
    }

    void completesShortDates()
    {
        const int year = QDate::currentDate().year();
        QCOMPARE(DecodeDateTime(StrToDateTime("2/3")).date, QDate(year, 2, 3));
        // Two-digit years reach from 50 years back to 49 ahead: in 2025, 75 means 1975 and 74
        // means 2074.
        for (const int meant : {year - 50, year, year + 49})
            QCOMPARE(DecodeDateTime(StrToDateTime(QString("%1/2/3").arg(meant % 100))).date,
                     QDate(meant, 2, 3));
    }

    void refusesWhatIsNoDate()
    {
        for (const QString text : {"", "12", "12:30", "2009/2", "2009/02/31", "0000/1/1", "2009/1/1/1",
                                   "２/３", "1/1/1 24:00", "1/1/1 1:2:3:0", "1/1/1 :0", "99999999999/1/1"})
            QVERIFY2(!TryStrToDateTime(text), qPrintable(text));
        for (const double value : {3e6, -7e5, 1e300, double(NAN)})
            QVERIFY_THROWS_EXCEPTION(EConvertError, FormatDateTime("yyyy", value));
    }

    void fillsMasks()
    {
        const TDateTime value = StrToDateTime("2009/02/03 16:05:06.07");
        // Right after the hours mm means minutes, elsewhere the month, hence 05 and then 02 in the
        // third case.
        const std::pair<const char*, const char*> cases[] = {
            {"yyyy/mm/dd hh:nn:ss", "2009/02/03 16:05:06"},
            {"YY年M月D日(ddd)", "09年2月3日(火)"},
            {"hh:mm:ss.zzz mm", "16:05:06.070 02"},
            {"h AM/PM", "4 PM"},
            {"'day' d \"of", "day 3 of"},
        };
        for (const auto& [mask, text] : cases)
            QCOMPARE(FormatDateTime(mask, value), text);
        // About 9 microseconds before midnight rounds up to day 3, and "c" leaves out a time of
        // midnight.
        QCOMPARE(FormatDateTime("c", 2.9999999999), "1900/01/02");
    }
};

TAVERNWICK_TEST(DateTimeTest)
#include "DateTimeTest.moc"
