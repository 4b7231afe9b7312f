#pragma once

#include <QStringList>

// Counting and measuring UTF-16 text. A character is one unit or a surrogate pair, positions count from 1,
// and the routines that count characters stop at U+0000.

namespace tavernwick {

constexpr bool IsLeadSurrogate(QChar unit)
{
    return unit.isHighSurrogate();
}

constexpr bool IsTrailSurrogate(QChar unit)
{
    return unit.isLowSurrogate();
}

/// The number of characters before the terminating U+0000. A lone trail surrogate does not count.
int CountCharsW(const char16_t* units);
int CharCount(const QString& text);

/// A range of units.
struct TCharSpan {
    int First = 0;
    int Last = 0;
    int Count = 0;

    friend bool operator==(const TCharSpan&, const TCharSpan&) = default;
};

/// The units of `count` characters from character `index` on. First is 0 when the text has no such character.
TCharSpan CharRangeToIndex(const QString& text, int index, int count);
QString CharCopy(const QString& text, int index, int count);
/// The characters one by one.
QStringList Characters(const QString& text);

/// The width in half-width cells: U+0000..U+007E and U+FF40..U+FF9F take one, any other character two.
int HalfWidthLength(const QString& text);
/// The same by units, so that a surrogate pair takes four.
int HalfWidthUnitLength(const QString& text);
/// The width in half-width cells that the text shows: each character as the clerk sees it (a grapheme: a
/// letter with its accents, an emoji with its modifiers, a flag) as wide as its first code point.
int ShownWidth(const QString& text);
/// Whether a code point typed after `before` belongs to the character that ends it, as an accent or a skin tone
/// does.
bool ContinuesCharacter(const QString& before, char32_t next);
/// The longest run of such whole characters from the start that shows in so many half-width cells.
QString CutToHalfWidth(const QString& text, int cells);

/// A text for a field of one line: each line break and each tab is a space.
QString OnOneLine(QString text);

} // namespace tavernwick
