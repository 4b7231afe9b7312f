/*
 * Measures and cuts UTF-16 text by characters, by units or by graphemes. The routines that step by
 * character share NextCharacter and AtEnd, so they agree on where a character ends and that U+0000
 * ends the text. ShownWidth and CutToHalfWidth walk graphemes through ForEachGrapheme, which runs
 * to the end of the string unless its callback stops it. Widths come from Cells, which looks at
 * one unit at a time.
 */
#include <tavernwick/common/Characters.h>

#include <QTextBoundaryFinder>

#include <algorithm>
#include <climits>

namespace tavernwick {
namespace {

int Cells(QChar unit)
{
    // The conditional binds looser than ||, so either range gives 1. A surrogate lies in neither
    // and gives 2, so a pair counts 2 where only its lead is measured and 4 where both units are.
    return unit <= u'~' || (unit >= u'\uFF40' && unit <= u'\uFF9F') ? 1 : 2;
}

bool AtEnd(const QString& text, int offset)
{
    return offset >= text.size() || text[offset].isNull();
}

/// The offset of the next character. A lead surrogate takes the unit after it along, whatever that is.
int NextCharacter(const QString& text, int offset)
{
    // A lead that is the last unit, or that stands before U+0000, steps by one, so the offset does
    // not pass the end.
    return offset + (IsLeadSurrogate(text[offset]) && !AtEnd(text, offset + 1) ? 2 : 1);
}

int Saturated(qint64 value)
{
    return int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
}

} // namespace

int CountCharsW(const char16_t* units)
{
    int count = 0;
    for (; units && *units; ++units)
        count += !IsTrailSurrogate(*units);
    return count;
}

int CharCount(const QString& text)
{
    return CountCharsW(reinterpret_cast<const char16_t*>(text.utf16()));
}

TCharSpan CharRangeToIndex(const QString& text, int index, int count)
{
    // The sum is taken in 64 bits, because a large index and count together can exceed an int.
    const qint64 lastWanted = qint64(index) + count - 1;
    if (text.isEmpty())
        return {index, Saturated(lastWanted), count};

    TCharSpan span;
    qint64 passed = 0;
    // In a text of "a", a surrogate pair and "b", index 2 and count 2 want characters 2 and 3.
    // First becomes 2, Last 4 and Count 3, since the pair has two units.
    for (int offset = 0; !AtEnd(text, offset) && span.Last == 0 && passed <= lastWanted;
         offset = NextCharacter(text, offset)) {
        if (++passed == index)
            span.First = offset + 1;
        if (passed == lastWanted)
            span.Last = offset + (IsLeadSurrogate(text[offset]) ? 2 : 1);
    }
    // The text ran out before the last wanted character, so the range ends with the text. First
    // stays 0 if the character at index was not reached either, which CharCopy tests.
    if (span.Last == 0 && passed <= lastWanted)
        span.Last = int(text.size());
    span.Count = span.Last - span.First + 1;
    return span;
}

QString CharCopy(const QString& text, int index, int count)
{
    const TCharSpan span = CharRangeToIndex(text, index, count);
    return span.First > 0 && span.Count > 0 && count > 0 ? text.mid(span.First - 1, span.Count) : QString();
}

QStringList Characters(const QString& text)
{
    QStringList characters;
    for (int offset = 0; !AtEnd(text, offset); offset = NextCharacter(text, offset))
        characters << text.mid(offset, NextCharacter(text, offset) - offset);
    return characters;
}

int HalfWidthLength(const QString& text)
{
    int cells = 0;
    int left = CharCount(text);
    for (int offset = 0; left > 0 && !AtEnd(text, offset); offset = NextCharacter(text, offset), --left)
        cells += Cells(text[offset]);
    return cells;
}

int HalfWidthUnitLength(const QString& text)
{
    int cells = 0;
    for (const QChar unit : text)
        cells += Cells(unit);
    return cells;
}

namespace {

/// Calls `each` with the start and the end of every grapheme until it returns false.
template <class Each>
void ForEachGrapheme(const QString& text, Each each)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end; start < text.size(); start = end) {
        // The finder starts at 0 and returns -1 when no boundary is left.
        end = boundaries.toNextBoundary();
        if (end < 0)
            end = text.size();
        if (!each(start, end))
            return;
    }
}

} // namespace

int ShownWidth(const QString& text)
{
    int cells = 0;
    ForEachGrapheme(text, [&](qsizetype start, qsizetype) {
        cells += Cells(text[start]);
        return true;
    });
    return cells;
}

bool ContinuesCharacter(const QString& before, char32_t next)
{
    if (before.isEmpty())
        return false;
    // The finder needs both sides of the seam: "e" with U+0301 after it has no boundary at 1, so
    // the accent continues the letter.
    const QString text = before + QStringView(QChar::fromUcs4(next)).toString();
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    boundaries.setPosition(before.size());
    return !boundaries.isAtBoundary();
}

QString CutToHalfWidth(const QString& text, int cells)
{
    qsizetype kept = 0;
    ForEachGrapheme(text, [&](qsizetype start, qsizetype end) {
        // The first grapheme that is too wide ends the walk, even if a narrower one follows. Of
        // two kanji, 3 cells keep one: it leaves 1, and the next needs 2.
        if (text[start].isNull() || Cells(text[start]) > cells)
            return false;
        cells -= Cells(text[start]);
        kept = end;
        return true;
    });
    return text.left(kept);
}

QString OnOneLine(QString text)
{
    // Pairs go first, so that one line break gives one space and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& unit : text) {
        if (unit == u'\r' || unit == u'\n' || unit == u'\t' || unit == QChar::LineSeparator ||
            unit == QChar::ParagraphSeparator)
            unit = u' ';
    }
    return text;
}

} // namespace tavernwick
