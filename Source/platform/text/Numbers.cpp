/*
 * Converts between text and numbers, and rounds to integers with a check of the range. Text is
 * read through Decimal, and the narrower integer reader builds on the 64-bit one.
 */
#include <tavernwick/platform/text/Numbers.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/text/Blanks.h>

#include <cmath>
#include <utility>

namespace tavernwick {

std::optional<int> TryStrToInt(const QString& text)
{
    const auto value = TryStrToInt64(text);
    return value && std::in_range<int>(*value) ? std::optional(int(*value)) : std::nullopt;
}

std::optional<qint64> TryStrToInt64(const QString& text)
{
    // Refused by spelling, not by value: `1e3` and `2.0` are no integers here.
    if (text.contains(u'.') || text.contains(u'e', Qt::CaseInsensitive))
        return {};
    const auto value = Decimal::Parse(Trim(text));
    return value ? value->ToInt64() : std::nullopt;
}

std::optional<long double> TryStrToFloat(const QString& text)
{
    const auto value = Decimal::Parse(Trim(text));
    return value ? value->ToFloat() : std::nullopt;
}

long double StrToFloat(const QString& text)
{
    if (const auto value = TryStrToFloat(text))
        return *value;
    throw EConvertError(QStringLiteral("'%1' は数値ではありません").arg(text));
}

QString FloatToStr(const Decimal& value)
{
    const qsizetype exponent = value.Exponent();
    if (exponent >= -5 && exponent <= 18)
        return value.ToString();
    // Leaves one digit before the period: 0.0000012 has the exponent -6 and becomes `1.2E-6`.
    return value.Shifted(-exponent).ToString() + u'E' + QString::number(exponent);
}

qint64 Round(long double value)
{
    const long double nearest = std::nearbyint(value);
    // Written as a negated range so that NaN, which fails every comparison, throws too. The upper
    // bound is excluded because 2^63 itself does not fit.
    if (!(nearest >= -0x1p63L && nearest < 0x1p63L))
        throw EConvertError(QStringLiteral("数値が整数の範囲を超えています"));
    return static_cast<qint64>(nearest);
}

int MulDiv(int value, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    // The product is at most 2^62 in size, so the quotient fits llround's result.
    const qint64 result = std::llround(static_cast<long double>(value) * numerator / denominator);
    return std::in_range<int>(result) ? int(result) : -1;
}

} // namespace tavernwick
