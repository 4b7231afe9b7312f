#pragma once

#include <tavernwick/platform/text/DateTime.h>

namespace tavernwick {

/// The text as a string literal: between single quotes, with each one inside doubled.
QString QuoteSQL(const QString& text);

/// Reads a moment as a server does: "2009/11/05", "2009-11-05" or "20091105" with an optional time, or a time
/// alone.
std::optional<TDateTime> ReadSqlDateTime(const QString& text);

} // namespace tavernwick
