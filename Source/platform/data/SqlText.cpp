/*
 * Writes text as an SQL string literal, and reads dates and times given as text.
 */
#include <tavernwick/platform/data/SqlText.h>

#include <tavernwick/platform/text/Blanks.h>

#include <QRegularExpression>

namespace tavernwick {

QString QuoteSQL(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

std::optional<TDateTime> ReadSqlDateTime(const QString& text)
{
    // The branch reset (?| numbers month and day 2 and 3 in either form, so 20091105 and
    // 2009-11-05 both become 2009/11/05.
    static const QRegularExpression dated(
        R"(\A(\d{4})(?|[-/](\d\d?)[-/](\d\d?)|(\d\d)(\d\d))(?:[ T](.+))?\z)");
    const auto parts = dated.match(Trim(text));
    if (!parts.hasMatch())
        return text.contains(u':') ? TryStrToTime(text) : std::nullopt;
    return TryStrToDateTime(parts.captured(1) + u'/' + parts.captured(2) + u'/' + parts.captured(3) + u' ' +
                            parts.captured(4));
}

} // namespace tavernwick
