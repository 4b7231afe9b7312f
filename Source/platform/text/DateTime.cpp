/*
 * Converts between calendar dates, their text and TDateTime values. The Try functions match a
 * pattern, let QDate and QTime reject impossible parts, and pass the valid ones to EncodeDateTime.
 * DecodeDateTime is the reverse, and InCalendar holds both directions to the same range of years.
 */
#include <tavernwick/platform/text/DateTime.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/text/Blanks.h>

#include <QRegularExpression>

#include <cmath>

namespace tavernwick {
namespace {

constexpr int MSecsPerDay = 24 * 60 * 60 * 1000;
constexpr int LastYear = 9999;

QDate DayZero()
{
    return {1899, 12, 30};
}

bool InCalendar(QDate date)
{
    return date.isValid() && date.year() >= 1 && date.year() <= LastYear;
}

int ReadYear(const QString& digits)
{
    // Three or more digits are taken as they stand, so 0099 is the year 99.
    if (digits.size() > 2)
        return digits.toInt();
    const int thisYear = QDate::currentDate().year();
    if (digits.isEmpty())
        return thisYear;
    const int earliest = thisYear - 50;
    // Gives the one year in the hundred from `earliest` on that ends in these digits. In 2025 that
    // span is 1975 to 2074: "30" gives 1975 + 55 = 2030, and "80" gives 1975 + 5 = 1980.
    return earliest + (digits.toInt() - earliest % 100 + 100) % 100;
}

QTime ReadTime(const QString& text)
{
    static const QRegularExpression form(R"(\A(\d\d?)(?::(\d\d?)(?::(\d\d?)(?:\.(\d{1,9}))?)?)?\z)");
    const auto parts = form.match(text);
    if (!parts.hasMatch())
        return {};
    // Groups that did not take part read as 0. The fraction is filled or cut to milliseconds: "5"
    // is 500, "123456" is 123. An hour such as 25 makes the QTime invalid, which callers must
    // check.
    return {parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt(),
            parts.captured(4).leftJustified(3, u'0', true).toInt()};
}

} // namespace

std::optional<TDateTime> TryEncodeDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    return InCalendar(date) ? std::optional(EncodeDateTime(date)) : std::nullopt;
}

TDateTime EncodeDateTime(QDate date, QTime time)
{
    const double days = DayZero().daysTo(date);
    const double fraction = double(time.msecsSinceStartOfDay()) / MSecsPerDay;
    // The time of day always adds to the magnitude, so before day zero it is subtracted.
    return days < 0 ? days - fraction : days + fraction;
}

DateAndTime DecodeDateTime(TDateTime value)
{
    // Keeps the conversion to qint64 in range, and also turns away a NaN, for which the comparison
    // is false.
    if (std::fabs(value) < 366.0 * LastYear) {
        double days = 0;
        // Rounding can reach a full day, hence the division and remainder below: 1.999999999 gives
        // 86400000 ms and so becomes midnight of day 2.
        const qint64 msecs = std::llround(std::fabs(std::modf(value, &days)) * MSecsPerDay);
        const QDate date = DayZero().addDays(qint64(days) + msecs / MSecsPerDay);
        if (InCalendar(date))
            return {date, QTime::fromMSecsSinceStartOfDay(msecs % MSecsPerDay)};
    }
    throw EConvertError(QStringLiteral("%1 は日付の範囲を超えています").arg(value));
}

std::optional<TDateTime> TryStrToDateTime(const QString& text)
{
    static const QRegularExpression form(R"(\A(?:(\d{1,4}) *+/ *+)?(\d\d?) *+/ *+(\d\d?)(?: ++(.+))?\z)");
    const auto parts = form.match(Trim(text));
    if (!parts.hasMatch())
        return {};
    const QDate date(ReadYear(parts.captured(1)), parts.captured(2).toInt(), parts.captured(3).toInt());
    // A missing time means midnight, but one that is present and malformed rejects the whole text.
    const QTime time = parts.capturedLength(4) > 0 ? ReadTime(parts.captured(4)) : QTime(0, 0);
    return InCalendar(date) && time.isValid() ? std::optional(EncodeDateTime(date, time)) : std::nullopt;
}

std::optional<TDateTime> TryStrToTime(const QString& text)
{
    const QTime time = ReadTime(Trim(text));
    // Day zero contributes 0 days, which leaves the bare fraction: "6:00" gives 0.25.
    return time.isValid() ? std::optional(EncodeDateTime(DayZero(), time)) : std::nullopt;
}

TDateTime StrToDateTime(const QString& text)
{
    if (const auto value = TryStrToDateTime(text))
        return *value;
    throw EConvertError(QStringLiteral("'%1' は正しい日付ではありません").arg(text));
}

} // namespace tavernwick
