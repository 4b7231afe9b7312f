/*
 * Reads and writes cell texts, with ReadCellFigure as the one test of what counts as a number. The
 * other readers build on it and turn its empty result into zero.
 */
#include <tavernwick/grid/GridText.h>

#include <tavernwick/common/NumberText.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/system/Application.h>
#include <tavernwick/platform/text/Blanks.h>
#include <tavernwick/platform/text/Numbers.h>

#include <cmath>

namespace tavernwick {

std::optional<Decimal> ReadCellFigure(const QString& text)
{
    return ReadFigure(Trim(text));
}

Decimal CommaStrToDecimal(const QString& text)
{
    return ReadCellFigure(text).value_or(0);
}

long double CommaStrToFloat(const QString& text)
{
    return CommaStrToDecimal(text).ToFloat().value_or(0);
}

int CommaStrToInt(const QString& text)
{
    // "1,234" gives 1234, but a point makes even "12.0" zero, and so does a value too large for
    // int.
    const std::optional<qint64> whole = ReadCellFigure(text).value_or(0).ToInt64();
    return whole && std::in_range<int>(*whole) && !text.contains(u'.') ? int(*whole) : 0;
}

QString StripCommas(const QString& text)
{
    // Only commas go: blanks around the number stay.
    return ReadCellFigure(text) ? QString(text).remove(u',') : QStringLiteral("0");
}

QString FormatThousands(int decimals, const Decimal& value)
{
    return value.ToFixed(decimals, true);
}

QString FormatThousandsText(const QString& text, int decimals)
{
    // A blank gives a bare "0" whatever the decimals, while a text that is no number is formatted
    // as zero with them.
    return IsBlank(text) ? QStringLiteral("0") : FormatThousands(decimals, CommaStrToDecimal(text));
}

long double IntPartOf(long double value)
{
    // Cuts towards zero: -2.7 becomes -2.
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
