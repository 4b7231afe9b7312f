#include <tavernwick/common/Limits.h>

#include <tavernwick/platform/text/Numbers.h>

namespace tavernwick {

int LengthOfLimit(const Decimal& limit)
{
    return int(FloatToStr(limit).size());
}

QString ZeroFilled(const Decimal& value, const Decimal& maximum)
{
    const Decimal whole = value.Rounded(0, Decimal::Ties::ToEven);
    const QString digits = whole.Abs().ToString().rightJustified(LengthOfLimit(maximum), u'0');
    return whole.IsNegative() ? u'-' + digits : digits;
}

} // namespace tavernwick
