#pragma once

#include <tavernwick/frontend/private/Column.h>

#include <functional>

// Values as SQL Server literals. Whatever a user typed leaves here quoted, or rebuilt from the number or the
// date that it was read as, or checked to be hexadecimal digits or the word GETDATE().

namespace tavernwick::frontend {

QString WithUnicodePrefix(const Column& column, const QString& quoted);
/// A text as the column holds it: in any but a long text, a line break is a vertical tab.
QString ToStoredText(const Column& column, const QString& text);

/// The stored value in the form in which a control's value is compared with it.
Literal StoredLiteral(const Column& column);
/// The stored value as a WHERE clause needs it: zero is zero, and null is empty.
QString ExactLiteral(const Column& column);

/// A number with optional thousands separators.
std::optional<Decimal> ReadNumber(const QString& text);

/// What the column writes for a control that shows nothing, by its class and stored value.
Policy PolicyOf(const Column& column, bool zeroIsNull);

/// For a text, which is read by the column's class.
Literal TextLiteral(const Column& column, const QString& text);
/// The same for the code of a chosen entry, where zero is a value like any other.
Literal CodeLiteral(const Column& column, const QString& code);
/// For a date column. A time of day alone keeps the stored day.
Literal DateLiteral(const Column& column, TDateTime moment);

/// What Post does with a column.
struct Written {
    /// SQLStringNew.
    Literal literal;
    /// Whether the statement sets the column to the literal. One that is left out takes it out of the
    /// statement, and one that is refused makes Post fail.
    bool written = false;
};

/// The one place that decides whether Post writes a column, and what. `untouched` tells whether the control
/// is still as Fetch left it, and `read` gives its value.
Written Decide(const Column& column, bool untouched, const std::function<Literal()>& read);

} // namespace tavernwick::frontend
