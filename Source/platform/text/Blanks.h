#pragma once

#include <QString>

namespace tavernwick {

/// Blanks are the space and the control characters below it. The full-width space is none.
constexpr bool IsBlank(QChar unit)
{
    return unit <= u' ';
}

/// The text without the blanks at its ends.
inline QString Trim(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && IsBlank(text[first]))
        ++first;
    while (end > first && IsBlank(text[end - 1]))
        --end;
    return text.mid(first, end - first);
}

/// Whether the text is empty or holds blanks only.
inline bool IsBlank(const QString& text)
{
    return Trim(text).isEmpty();
}

} // namespace tavernwick
