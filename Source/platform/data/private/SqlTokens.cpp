/*
 * Cuts a statement into tokens in one pass from left to right. ReadSqlTokens drops a gap from the
 * front of the text, or else has Classify tell the kind and length of the token there and drops
 * that. Either step takes at least one character, so the loop ends.
 */
#include <tavernwick/platform/data/private/SqlTokens.h>

#include <tavernwick/platform/text/Blanks.h>
#include <tavernwick/platform/text/Decimal.h>

namespace tavernwick {
namespace {

// Each of these is given the rest of the text, and tells how long the thing at its start is.

template <class Test>
qsizetype RunLength(QStringView text, qsizetype from, Test belongs)
{
    while (from < text.size() && belongs(text[from]))
        ++from;
    return from;
}

qsizetype LengthThrough(QStringView text, QStringView end)
{
    const qsizetype found = text.indexOf(end, 2);
    return found < 0 ? text.size() : found + end.size();
}

/// 0 when the text starts with a token.
qsizetype GapLength(QStringView text)
{
    if (text.startsWith(u"--"))
        return LengthThrough(text, u"\n");
    if (text.startsWith(u"/*"))
        return LengthThrough(text, u"*/");
    return RunLength(text, 0, [](QChar unit) { return IsBlank(unit); });
}

/// A doubled closing quote stands for itself.
qsizetype QuotedLength(QStringView text, qsizetype opening, QChar closing)
{
    for (qsizetype i = opening + 1; i < text.size(); ++i) {
        // The inner ++i looks at the next character, and the loop's own then skips a doubled
        // quote: 'it''s' is one token of 7.
        if (text[i] == closing && (++i == text.size() || text[i] != closing))
            return i;
    }
    return text.size();
}

qsizetype NumberLength(QStringView text)
{
    const qsizetype digits = RunLength(text, 0, [](QChar unit) { return IsDigit(unit) || unit == u'.'; });
    const QStringView rest = text.mid(digits);
    if (!rest.startsWith(u'e', Qt::CaseInsensitive))
        return digits;
    const bool hasSign = rest.size() > 1 && (rest[1] == u'+' || rest[1] == u'-');
    // RunLength counts from the start of rest, with the e included, so 1.5e-3 gives 3 + 3.
    return digits + RunLength(rest, hasSign ? 2 : 1, IsDigit);
}

bool IsNameCharacter(QChar unit)
{
    // Units above 0x7F belong as well, which keeps both halves of a surrogate pair in one word.
    return unit.isLetterOrNumber() || unit.unicode() > 0x7F || QStringView(u"_@#$").contains(unit);
}

std::pair<SqlToken::Kind, qsizetype> Classify(QStringView text)
{
    // The order matters: the N and 0x prefixes and the numbers come before the names, whose
    // characters include letters and digits.
    const QChar first = text[0];
    const QChar second = text.size() > 1 ? text[1] : QChar();
    if (first == u'\'')
        return {SqlToken::String, QuotedLength(text, 0, first)};
    if (first.toUpper() == u'N' && second == u'\'')
        return {SqlToken::String, QuotedLength(text, 1, second)};
    if (first == u'"' || first == u'[')
        return {SqlToken::QuotedName, QuotedLength(text, 0, first == u'[' ? QChar(u']') : first)};
    if (first == u'0' && second.toUpper() == u'X')
        return {SqlToken::Binary, RunLength(text, 2, IsNameCharacter)};
    if (IsDigit(first) || (first == u'.' && IsDigit(second)))
        return {SqlToken::Number, NumberLength(text)};
    if (IsNameCharacter(first))
        return {SqlToken::Word, RunLength(text, 0, IsNameCharacter)};
    return {SqlToken::Symbol, 1};
}

} // namespace

std::vector<SqlToken> ReadSqlTokens(QStringView text)
{
    std::vector<SqlToken> tokens;
    const qsizetype size = text.size();
    for (bool spaced = false; !text.isEmpty();) {
        if (const qsizetype gap = GapLength(text)) {
            text = text.mid(gap);
            spaced = true;
            continue;
        }
        const auto [kind, length] = Classify(text);
        // What has been cut off so far is the token's position, and the exchange clears the flag
        // for the next token.
        tokens.push_back(
            {kind, text.left(length).toString(), std::exchange(spaced, false), size - text.size()});
        text = text.mid(length);
    }
    return tokens;
}

} // namespace tavernwick
