/*
 * Measures how many characters the limits of a range take, and pads whole numbers to the width of
 * the maximum.
 */
#include <tavernwick/common/Limits.h>

#include <tavernwick/platform/text/Numbers.h>

namespace tavernwick {

int LengthOfLimit(const Decimal& limit)
{
    return int(FloatToStr(limit).size());
}

int LengthOfRange(const Decimal& minimum, const Decimal& maximum, int decimals)
{
    const auto whole = [](const Decimal& limit) {
        // From -5 to 100 with 2 decimals, the limits take 2 and 3, and the decimals 3 more: 6.
        return (limit.IsNegative() ? 1 : 0) + qMax<qsizetype>(1, limit.IntegerDigits().size());
    };
    return int(qMax(whole(minimum), whole(maximum)) + (decimals > 0 ? decimals + 1 : 0));
}

QString ZeroFilled(const Decimal& value, const Decimal& maximum)
{
    const Decimal whole = value.Rounded(0, Decimal::Ties::ToEven);
    const QString digits = whole.Abs().ToString().rightJustified(LengthOfLimit(maximum), u'0');
    // The minus comes after the padding.
    return whole.IsNegative() ? u'-' + digits : digits;
}

} // namespace tavernwick
