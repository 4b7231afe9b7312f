#pragma once

#include <tavernwick/platform/text/Decimal.h>

// Numbers as a clerk types them: a sign, digits and a period, with commas anywhere, and nothing else.

namespace tavernwick {

/// The typed number with all of its digits, or nothing when the text is none.
std::optional<Decimal> ReadTypedNumber(const QString& text);

/// A number to the decimals that a field of so many counts: the four of an amount, or its own when it has
/// more. Ties go to even.
Decimal CountedDecimals(const Decimal& number, int decimals);

/// A number as a whole one, by a mode of any case: "ROUNDUP" takes any fraction up, "TRUNC" drops it, and any
/// other takes a half up, but a negative half toward zero. Nothing for a result beyond the 64-bit integers.
std::optional<qint64> RoundToWhole(const Decimal& number, const QString& mode);

/// The typed number times 10000, ties to even; 0 when the text is no number or the result does not fit.
qint64 StrToScaled(const QString& text);

/// The typed number without separators and needless zeros; "0" when the text is no number.
QString NormalizeNumber(const QString& text);

/// A number that has no separators yet, with thousands separators and so many decimals; ties go away from
/// zero. A blank text gives "0", and any other text that is no number counts as zero.
QString FormatNumber(const QString& text, int decimals);

} // namespace tavernwick
