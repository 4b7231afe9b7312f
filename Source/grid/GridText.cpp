#include <tavernwick/grid/GridText.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/system/Application.h>
#include <tavernwick/platform/text/Blanks.h>
#include <tavernwick/platform/text/Numbers.h>

#include <cmath>

namespace tavernwick {

namespace {

QString WithoutCommas(QString text)
{
    return text.remove(u',');
}

} // namespace

Decimal CommaStrToDecimal(const QString& text)
{
    return Decimal::Parse(Trim(StripCommas(text))).value_or(0);
}

long double CommaStrToFloat(const QString& text)
{
    return TryStrToFloat(WithoutCommas(text)).value_or(0);
}

int CommaStrToInt(const QString& text)
{
    return TryStrToInt(WithoutCommas(text)).value_or(0);
}

QString StripCommas(const QString& text)
{
    const QString plain = WithoutCommas(text);
    return TryStrToFloat(plain) ? plain : QStringLiteral("0");
}

QString FormatThousands(int decimals, const Decimal& value)
{
    return value.ToFixed(decimals, true);
}

QString FormatThousandsText(const QString& text, int decimals)
{
    return IsBlank(text) ? QStringLiteral("0") : FormatThousands(decimals, CommaStrToDecimal(text));
}

long double IntPartOf(long double value)
{
    return std::trunc(value);
}

QString FormatDateOrEmpty(const QString& mask, TDateTime value)
{
    constexpr TDateTime FirstDate = 1000;
    try {
        return value >= FirstDate ? FormatDateTime(mask, value) : QString();
    } catch (const EConvertError&) {
        return {};
    }
}

bool RejectChar(char32_t& key)
{
    key = 0;
    MessageBeep();
    return true;
}

} // namespace tavernwick
