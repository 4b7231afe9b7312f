#pragma once

#include <tavernwick/platform/text/Decimal.h>

namespace tavernwick {

// Reading numbers. Blanks around the number are ignored; thousands separators are not understood. Each gives
// nothing for a text that is no number of its kind or that its type cannot hold.

std::optional<int> TryStrToInt(const QString& text);
std::optional<qint64> TryStrToInt64(const QString& text);
std::optional<long double> TryStrToFloat(const QString& text);

/// Throws EConvertError where TryStrToFloat gives nothing.
long double StrToFloat(const QString& text);

/// The shortest text of a number. It has an exponent only beyond the 64-bit integers and below 0.00001.
QString FloatToStr(const Decimal& value);

/// The nearest integer, ties to even. Throws EConvertError when it does not fit.
qint64 Round(long double value);

/// value * numerator / denominator, rounded half away from zero; -1 when that is undefined or does not fit.
int MulDiv(int value, int numerator, int denominator);

} // namespace tavernwick
