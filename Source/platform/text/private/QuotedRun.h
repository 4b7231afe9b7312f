#pragma once

#include <QStringView>

namespace tavernwick {

constexpr bool IsQuote(QChar unit)
{
    return unit == u'"' || unit == u'\'';
}

/// The literal text of a mask between the quote at `position` and its partner, or the end of the mask.
/// Leaves `position` on the closing quote.
inline QStringView TakeQuotedRun(QStringView mask, qsizetype& position)
{
    const qsizetype first = position + 1;
    const qsizetype closing = mask.indexOf(mask[position], first);
    position = closing < 0 ? mask.size() : closing;
    return mask.mid(first, position - first);
}

} // namespace tavernwick
