/*
 * Converts between Gregorian dates and seven-digit era codes by looking names, year offsets and
 * first days up in one editable list. Each edit of the list runs GStringsCange, which turns first
 * days into day numbers and notes the lowest and highest named era. EraOf relies on both to place
 * a day, and DateToWareki builds its code on that. The other way, DateOf checks a code and TextOf
 * writes it out.
 */
#include <tavernwick/grid/EraTable.h>

#include <tavernwick/grid/GridText.h>
#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/text/Blanks.h>
#include <tavernwick/platform/text/Format.h>
#include <tavernwick/platform/text/Numbers.h>

#include <QScopedValueRollback>

#include <cmath>

namespace tavernwick {

namespace {

constexpr int MaxEra = 9;
constexpr int MaxEraYear = 99;

// Cuts a code at fixed positions: "5010501" gives era 5, year 1, month 5, day 1. A part that is
// missing or no number reads as 0, so any text can be passed in and DateOf does the refusing.
struct EraDate {
    explicit EraDate(const QString& code)
        : era(CommaStrToInt(code.left(1))), year(CommaStrToInt(code.mid(1, 2))),
          month(CommaStrToInt(code.mid(3, 2))), day(CommaStrToInt(code.mid(5, 2)))
    {
    }

    int era, year, month, day;
};

} // namespace

EraTable::EraTable()
{
    // Hooked up before the lines are assigned, so the built-in first days are converted too.
    m_lines.OnChange = [this] { GStringsCange(); };
    m_lines.Assign({"1=明治", "2=大正", "3=昭和", "4=平成", "5=令和", "1S=1867", "2S=1911", "3S=1925",
                    "4S=1988", "5S=2018", "1G=1868/09/08", "2G=1912/07/30", "3G=1926/12/25", "4G=1989/01/08",
                    "5G=2019/05/01", "年=年", "月=月", "日=日"});
}

void EraTable::GStringsCange()
{
    // SetValue below changes the list and so calls this method again; the flag ends that inner
    // call at once. The rollback clears it even when StrToDateTime throws.
    if (m_converting)
        return;
    const QScopedValueRollback converting(m_converting, true);
    m_firstEra = m_lastEra = 0;
    for (int era = 1; era <= MaxEra; ++era) {
        if (IsBlank(Value(era)))
            continue;
        if (m_firstEra == 0)
            m_firstEra = era;
        m_lastEra = era;
        // A first day that is already a number is left alone, so repeated runs do no harm.
        if (const QString start = Trim(Value(era, "G")); !start.isEmpty() && !TryStrToInt(start))
            m_lines.SetValue(QString::number(era) + u'G', QString::number(int(StrToDateTime(start))));
    }
}

QString EraTable::Value(int era, const char* suffix) const
{
    return m_lines.GetValue(QString::number(era) + QLatin1String(suffix));
}

int EraTable::EraOf(int day) const
{
    const auto start = [this](int era) { return TryStrToInt(Value(era, "G")); };
    if (m_firstEra == 0 || day < start(m_firstEra).value_or(INT_MIN))
        return 0;
    if (day >= start(m_lastEra).value_or(INT_MIN))
        return m_lastEra;
    // A first day missing in the middle matches nothing: INT_MAX fails the lower bound, INT_MIN
    // the upper one.
    for (int era = m_firstEra; era < m_lastEra; ++era) {
        if (day >= start(era).value_or(INT_MAX) && day < start(era + 1).value_or(INT_MIN))
            return era;
    }
    return 0;
}

QString EraTable::DateToWareki(TDateTime date) const
{
    QDate day;
    try {
        day = DecodeDateTime(std::trunc(date)).date;
    } catch (const EConvertError&) {
        return {};
    }
    const int era = EraOf(int(date));
    const std::optional<int> offset = TryStrToInt(Value(era, "S"));
    if (era == 0 || !offset)
        return {};
    // For 2019/05/01 the era is 5 and the offset 2018, so the year is 1 and the code "5010501".
    const qint64 year = qint64(day.year()) - *offset;
    if (year < 0 || year > MaxEraYear)
        return {};
    return Format(QStringLiteral("%d%.2d%.2d%.2d"), {era, year, day.month(), day.day()});
}

std::optional<TDateTime> EraTable::DateOf(const QString& code) const
{
    const EraDate date(code);
    const quint16 offset = CommaStrToInt(Value(date.era, "S"));
    // An era counts its years from 1, as a year counts its months: year 00 is no date, however the offset
    // would read it. A year past the era's end stays a date, as forms write one ahead of a new era's name.
    if (offset == 0 || date.year == 0)
        return std::nullopt;
    return TryEncodeDate(offset + date.year, date.month, date.day);
}

QString EraTable::TextOf(const QString& code, const QString& mask) const
{
    if (!DateOf(code))
        return code;
    const EraDate date(code);
    // The mask must take these seven values in this order, text and number by turns.
    return Format(IsBlank(mask) ? DefaultMask : mask,
                  {Value(date.era), date.year, m_lines.GetValue(QStringLiteral("年")), date.month,
                   m_lines.GetValue(QStringLiteral("月")), date.day, m_lines.GetValue(QStringLiteral("日"))});
}

} // namespace tavernwick
