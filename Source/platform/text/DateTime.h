#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace tavernwick {

/// Days since 1899-12-30, with the time of day as the fraction. Before that day the fraction still counts
/// forward from midnight: -1.25 is 1899-12-29 06:00. The years run from 1 to 9999.
using TDateTime = double;

/// A day and a time of day, free of any time zone.
struct DateAndTime {
    QDate date;
    QTime time;
};

/// Nothing for a day that does not exist.
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
/// Both parts must be valid.
TDateTime EncodeDateTime(QDate date, QTime time = QTime(0, 0));
/// To the nearest millisecond. Throws EConvertError for a value outside the years 1 to 9999.
DateAndTime DecodeDateTime(TDateTime value);

/// Reads "year/month/day", or "month/day" of this year, and after blanks an optional time. A year of one or
/// two digits is the one within fifty years of today.
std::optional<TDateTime> TryStrToDateTime(const QString& text);
/// Reads "hour[:minute[:second[.fraction]]]" as a fraction of a day.
std::optional<TDateTime> TryStrToTime(const QString& text);
/// Throws EConvertError where TryStrToDateTime gives nothing.
TDateTime StrToDateTime(const QString& text);

/// Writes a value after a mask, whose letters may be of either case:
///
/// | letters          | give                                                              |
/// |------------------|-------------------------------------------------------------------|
/// | yy, yyyy         | the year                                                          |
/// | m, mm, mmm       | the month: 2, 02, 2月. After the hour, m and mm are the minute    |
/// | d, dd, ddd, dddd | the day: 3, 03, 火, 火曜日                                        |
/// | h, n, s          | hour, minute and second; doubled, with a leading zero             |
/// | z, zzz           | the millisecond                                                   |
/// | am/pm, a/p       | that half of the text, and hours from 1 to 12                     |
/// | c, or no mask    | "yyyy/mm/dd", followed by " h:nn:ss" unless the time is midnight  |
///
/// Other characters, and all between quotes, are copied. Throws as DecodeDateTime does.
QString FormatDateTime(const QString& mask, TDateTime value);

} // namespace tavernwick
