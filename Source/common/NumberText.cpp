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
