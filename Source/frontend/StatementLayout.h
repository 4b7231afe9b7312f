#pragma once

#include <tavernwick/platform/text/StringList.h>

// Statements as text that lines up in a fixed-pitch font. Widths are in half-width cells.

namespace tavernwick {

/// The text without the blanks and full-width spaces at its ends.
QString FullTrim(const QString& text);

// The trimmed text, filled up to the width.
QString PadRightWidth(const QString& text, int width, QChar fill = u' ');
QString PadLeftWidth(const QString& text, int width, QChar fill = u' ');
QString PadCenterWidth(const QString& text, int width, QChar fill = u' ');

/// An insert, with each name above its value, or an update without its WHERE clause. `columns` holds
/// name=literal entries. A line ends with the column that reaches `width`; with 0, each has a line of its
/// own. Empty when no entry has a name.
QString FormatSQLStatement(const TStringList& columns, bool insert, const QString& tableName, int width);

} // namespace tavernwick
