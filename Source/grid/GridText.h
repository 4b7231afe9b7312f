#pragma once

#include <tavernwick/platform/text/DateTime.h>
#include <tavernwick/platform/text/Decimal.h>

// Numbers and dates as the cells of a grid hold them. None of the readers throws: commas stand in groups of
// three, and a text that is blank or no number counts as zero.

namespace tavernwick {

/// A figure between blanks, with its commas in groups of three; nothing when the text is none.
std::optional<Decimal> ReadCellFigure(const QString& text);
Decimal CommaStrToDecimal(const QString& text);
long double CommaStrToFloat(const QString& text);
int CommaStrToInt(const QString& text);

/// The text without its commas; "0" when that is no number.
QString StripCommas(const QString& text);

/// The number with thousands separators and so many decimals.
QString FormatThousands(int decimals, const Decimal& value);
/// The same for a text; "0" when it is blank.
QString FormatThousandsText(const QString& text, int decimals);

long double IntPartOf(long double value);

/// Empty for a value below 1000, which stands for "no date", and for one that is no date at all.
QString FormatDateOrEmpty(const QString& mask, TDateTime value);

/// Drops a typed character with a beep. Always true.
bool RejectChar(char32_t& key);

} // namespace tavernwick
