#pragma once

#include <tavernwick/platform/text/DateTime.h>
#include <tavernwick/platform/text/StringList.h>

namespace tavernwick {

/// The Japanese era calendar, as editable name=value lines. For an era n from 1 to 9, "n" is its name, "nS"
/// what is added to its years to get Gregorian ones, and "nG" its first day. "年", "月" and "日" are the
/// labels that follow the parts of a date.
///
/// An era code is EYYMMDD: the number of the era, then its year, the month and the day.
class EraTable
{
public:
    /// What WarekiToDate gives for a code that is no date.
    static constexpr TDateTime NoDate = -2147483647;
    /// Takes the name of the era, then year, month and day, each followed by its label.
    static inline const QString DefaultMask = QStringLiteral("%s%2d%s%2d%s%2d%s");

    /// Starts with the eras from 明治 to 令和.
    EraTable();

    /// Every change turns the first days into day numbers; one that is no date makes it throw EConvertError.
    TStringList& Lines() { return m_lines; }
    const TStringList& Lines() const { return m_lines; }

    /// Empty for a day before the first era or more than 99 years into one.
    QString DateToWareki(TDateTime date) const;
    std::optional<TDateTime> DateOf(const QString& code) const;
    /// The readable date; a code that is no date comes back as it is. A blank mask means DefaultMask, and one
    /// that does not fit throws EConvertError.
    QString TextOf(const QString& code, const QString& mask) const;

private:
    void GStringsCange();
    QString Value(int era, const char* suffix = "") const;
    /// 0 when no era has the day.
    int EraOf(int day) const;

    TStringList m_lines;
    bool m_converting = false;
    int m_firstEra = 0;
    int m_lastEra = 0;
};

} // namespace tavernwick
