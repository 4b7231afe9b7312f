#pragma once

#include <tavernwick/platform/text/Decimal.h>

// What the ranges of an edit and of a grid's column have in common.

namespace tavernwick {

constexpr auto MaximumBelowMinimum = "最大値が最小値を下回っています";
constexpr auto MinimumAboveMaximum = "最小値が最大値を上回っています";
constexpr auto NegativeZeroFill = "ZeroFillInteger にはマイナスは使えません";

/// The characters that it takes to type a limit.
int LengthOfLimit(const Decimal& limit);

/// The characters that it takes to type any figure from the minimum to the maximum with so many decimals: a
/// minus where the minimum is negative, the whole digits of the longer limit, and the point with the
/// decimals.
int LengthOfRange(const Decimal& minimum, const Decimal& maximum, int decimals);

/// The nearest whole number, ties to even, filled with zeros to the length of the maximum.
QString ZeroFilled(const Decimal& value, const Decimal& maximum);

} // namespace tavernwick
