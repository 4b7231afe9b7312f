/*
 * Turns a moment into text after a mask such as `yyyy/mm/dd hh:nn`. The mask is first cut into
 * tokens, whose texts are views into it, and each token is then written from the decoded date and
 * time. Reading all tokens before writing any lets an `am/pm` switch even the hours that stand
 * before it to the twelve-hour clock.
 */
#include <tavernwick/platform/text/DateTime.h>

#include <tavernwick/platform/text/private/QuotedRun.h>

#include <QList>

#include <algorithm>

namespace tavernwick {
namespace {

constexpr char16_t Literal = 0;
constexpr char16_t HalfOfDay = u'a';

/// A run of one letter, a mark for the half of the day, or literal text.
struct Token {
    char16_t letter;
    QStringView text;
};

// Leaves `position` on the last unit of the token, since the loop in ReadTokens steps past it. An
// unclosed quote leaves it at the end of the mask, which ends that loop.
Token TakeToken(QStringView mask, qsizetype& position)
{
    if (IsQuote(mask[position]))
        return {Literal, TakeQuotedRun(mask, position)};

    const QStringView rest = mask.mid(position);
    Token token{rest[0].toLower().unicode(), rest.left(1)};
    if (rest.startsWith(u"am/pm", Qt::CaseInsensitive)) {
        token.text = rest.left(5);
    } else if (rest.startsWith(u"a/p", Qt::CaseInsensitive)) {
        token.text = rest.left(3);
    } else if (QStringView(u"ymdhnszc").contains(token.letter)) {
        const auto other =
            std::ranges::find_if(rest, [&](QChar unit) { return unit.toLower() != token.letter; });
        token.text = rest.left(other - rest.begin());
    } else {
        token.letter = Literal;
    }
    position += token.text.size() - 1;
    return token;
}

QList<Token> ReadTokens(QStringView mask)
{
    QList<Token> tokens;
    char16_t previous = Literal;
    for (qsizetype position = 0; position < mask.size(); ++position) {
        Token token = TakeToken(mask, position);
        // One or two `m` stand for minutes if the last field before them is the hour: in
        // `yyyy/mm/dd hh:mm` the first pair is the month, the second the minutes. A longer run
        // stays the month.
        if (token.letter == u'm' && previous == u'h' && token.text.size() <= 2)
            token.letter = u'n';
        if (token.letter != Literal)
            previous = token.letter;
        tokens.append(token);
    }
    return tokens;
}

QString Digits(int number, int width)
{
    return QString::number(number).rightJustified(width, u'0');
}

QString WeekDay(QDate date, bool inFull)
{
    const QString name = QStringLiteral("月火水木金土日").mid(date.dayOfWeek() - 1, 1);
    return inFull ? name + QStringLiteral("曜日") : name;
}

QString Write(const Token& token, TDateTime value, const DateAndTime& parts, bool twelveHours)
{
    const auto [date, time] = parts;
    const qsizetype count = token.text.size();
    const int width = count > 1 ? 2 : 1;
    switch (token.letter) {
    case u'y':
        return count > 2 ? Digits(date.year(), 4) : Digits(date.year() % 100, 2);
    case u'm':
        return count > 2 ? Digits(date.month(), 1) + QStringLiteral("月") : Digits(date.month(), width);
    case u'd':
        return count > 2 ? WeekDay(date, count > 3) : Digits(date.day(), width);
    case u'h':
        // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
        return Digits(twelveHours ? (time.hour() + 11) % 12 + 1 : time.hour(), width);
    case u'n':
        return Digits(time.minute(), width);
    case u's':
        return Digits(time.second(), width);
    case u'z':
        return Digits(time.msec(), count > 1 ? 3 : 1);
    case u'c':
        // Neither mask holds a `c`, so this recursion goes one level deep. A time of exactly
        // midnight is left out.
        return FormatDateTime(time == QTime(0, 0) ? "yyyy/mm/dd" : "yyyy/mm/dd h:nn:ss", value);
    case HalfOfDay:
        // Halving drops the slash: 5 / 2 = 2 units of `am/pm`, 3 / 2 = 1 of `a/p`, in the mask's
        // own case.
        return (time.hour() < 12 ? token.text.left(count / 2) : token.text.right(count / 2)).toString();
    default:
        return token.text.toString();
    }
}

} // namespace

QString FormatDateTime(const QString& mask, TDateTime value)
{
    const DateAndTime parts = DecodeDateTime(value);
    const QList<Token> tokens = ReadTokens(mask.isEmpty() ? QStringView(u"c") : mask);
    const bool twelveHours = std::ranges::count(tokens, HalfOfDay, &Token::letter) > 0;

    QString text;
    for (const Token& token : tokens)
        text += Write(token, value, parts, twelveHours);
    return text;
}

} // namespace tavernwick
