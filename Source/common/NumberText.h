#pragma once

#include <tavernwick/platform/text/Decimal.h>

// Numbers as a clerk types them: a sign, digits and a period, with commas anywhere, and nothing else.

namespace tavernwick {

/// The typed number with all of its digits, or nothing when the text is none.
std::optional<Decimal> ReadTypedNumber(const QString& text);

/// The typed number times 10000, ties to even; 0 when the text is no number or the result does not fit.
qint64 StrToScaled(const QString& text);

/// The typed number without separators and needless zeros; "0" when the text is no number.
QString NormalizeNumber(const QString& text);

/// A number that has no separators yet, with thousands separators and so many decimals; ties go away from
/// zero. A blank text gives "0", and any other text that is no number counts as zero.
QString FormatNumber(const QString& text, int decimals);

} // namespace tavernwick
