#include <tavernwick/common/NumberText.h>

#include <tavernwick/platform/text/Blanks.h>
#include <tavernwick/platform/text/Format.h>

namespace tavernwick {

std::optional<Decimal> ReadTypedNumber(const QString& text)
{
    if (text.contains(u'e', Qt::CaseInsensitive))
        return {};
    return Decimal::Parse(QString(text).remove(u','));
}

Decimal CountedDecimals(const Decimal& number, int decimals)
{
    return number.Rounded(qMax(Currency::Decimals, decimals), Decimal::Ties::ToEven);
}

std::optional<qint64> RoundToWhole(const Decimal& number, const QString& mode)
{
    const QString name = mode.toUpper();
    const Decimal fraction = Decimal::Parse(QString("0." + number.FractionDigits())).value();
    int step = 0;
    if (name == u"ROUNDUP")
        step = !number.IsNegative() && !fraction.IsZero();
    else if (name != u"TRUNC")
        step = number.IsNegative() ? -(fraction > 0.5) : fraction >= 0.5;

    qint64 result = 0;
    const auto whole = number.Truncated().ToInt64();
    if (!whole || qAddOverflow<qint64>(*whole, step, &result))
        return {};
    return result;
}

qint64 StrToScaled(const QString& text)
{
    return ReadTypedNumber(text).value_or(0).ToCurrency().value_or(Currency()).Scaled();
}

QString NormalizeNumber(const QString& text)
{
    return ReadTypedNumber(text).value_or(0).ToString();
}

QString FormatNumber(const QString& text, int decimals)
{
    if (IsBlank(text))
        return QStringLiteral("0");
    return Format(QStringLiteral("%.%1n").arg(decimals), {Decimal::Parse(Trim(text)).value_or(0)});
}

} // namespace tavernwick
