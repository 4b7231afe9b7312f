#pragma once

#include <tavernwick/frontend/private/Column.h>

// Values as SQL Server literals. Whatever a user typed leaves here quoted, or rebuilt from the number or the
// date that it was read as, or checked to be hexadecimal digits or the word GETDATE().

namespace tavernwick::frontend {

/// An empty text leaves the column out of the statement. No text at all says that the column cannot take the
/// control's value, and makes Post fail.
using Literal = std::optional<QString>;

inline const QString Null = QStringLiteral("null");
inline const QString LeftOut;
constexpr std::nullopt_t Unreadable = std::nullopt;

QString WithUnicodePrefix(const Column& column, const QString& quoted);

/// The stored value in the form in which a control's value is compared with it.
QString StoredLiteral(const Column& column);
/// The stored value as a WHERE clause needs it: zero is zero, and null is empty.
QString ExactLiteral(const Column& column);

/// A number with optional thousands separators.
std::optional<Decimal> ReadNumber(const QString& text);

/// For a control that is empty.
QString EmptyLiteral(const Column& column);
/// For a list in which nothing is selected.
QString UnselectedLiteral(const Column& column);
/// For a text, which is read by the column's class.
Literal TextLiteral(const Column& column, const QString& text);
/// The same for the code of a chosen entry, where zero is a value like any other.
Literal CodeLiteral(Column column, const QString& code);
/// For a date column. A time of day alone keeps the stored day.
Literal DateLiteral(const Column& column, TDateTime moment);

} // namespace tavernwick::frontend
