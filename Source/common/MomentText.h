#pragma once

#include <tavernwick/platform/text/DateTime.h>

// Dates and times as an edit or a cell holds them.

namespace tavernwick {

/// The part of a date and time that a field takes.
enum class MomentForm { YearMonth, Date, HourMinute, Time };

/// The date that a blank field reads as: 1900-01-01.
constexpr TDateTime BlankDate = 2;
/// How a field that takes any text writes a date and time.
constexpr auto WholeMomentMask = "yyyy/mm/dd hh:nn:ss";

/// The mask for FormatDateTime.
QString MomentMask(MomentForm form);
/// Nothing for a text that is blank or not of that form. A month reads as its first day.
std::optional<TDateTime> ReadTypedMoment(MomentForm form, const QString& text);

} // namespace tavernwick
