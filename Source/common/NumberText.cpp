/*
 * Reads, checks, rounds and formats numbers that arrive as text. ReadFigure splits a text into
 * sign, whole digits, fraction and exponent, holds them against a rule and leaves the value to
 * Decimal::Parse. Insertion, IsFigureOrSign and ReadTypedNumber rely on it, so a change to it
 * reaches all of them; FormatNumber calls the parser directly. Insertion checks the whole field as
 * it would read after the paste, not just the pasted piece.
 */
#include <tavernwick/common/NumberText.h>

#include <tavernwick/common/Characters.h>
#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/controls/Keys.h>

#include <tavernwick/platform/text/Blanks.h>
#include <tavernwick/platform/text/Format.h>

#include <algorithm>

namespace tavernwick {
namespace {

/// The dashes that stand for a minus in what is copied from documents and web pages.
constexpr QStringView Minuses = u"\u2010\u2011\u2012\u2013\u2212\uFE63\uFF0D";
/// The full-width forms that a figure, a date or a time can hold, with their half-width ones.
constexpr QStringView FullWidthFigures = u"０１２３４５６７８９＋．，／：";
// Matched with the string above by position, so a character added to one needs its partner at the
// same place in the other. The assertion compares only the lengths.
constexpr QStringView HalfWidthFigures = u"0123456789+.,/:";
static_assert(FullWidthFigures.size() == HalfWidthFigures.size());

// "1,234,567" passes, "1234,567" fails on its first group and "1,23" on its last. Without a comma,
// any number of digits passes.
bool HasGroupedCommas(QStringView digits)
{
    const QList<QStringView> groups = digits.split(u',');
    if (groups.size() == 1)
        return true;
    if (groups.front().isEmpty() || groups.front().size() > 3)
        return false;
    return std::all_of(groups.begin() + 1, groups.end(), [](QStringView group) { return group.size() == 3; });
}

} // namespace

std::optional<Decimal> ReadFigure(QStringView text, const FigureRule& rule)
{
    QStringView power;
    // Where the rule has no exponent, the letter stays in the text and fails the digit test below.
    if (const qsizetype e = rule.exponent ? text.indexOf(u'e', 0, Qt::CaseInsensitive) : -1; e >= 0) {
        power = text.mid(e);
        text = text.left(e);
    }
    const bool hasSign = text.startsWith(u'-') || text.startsWith(u'+');
    if (hasSign && !rule.sign)
        return {};
    const QStringView body = text.mid(hasSign ? 1 : 0);
    const qsizetype point = body.indexOf(u'.');
    const QStringView whole = point < 0 ? body : body.left(point);
    const QStringView fraction = point < 0 ? QStringView() : body.mid(point + 1);
    const auto isDigit = [](QChar unit) { return IsDigit(unit); };
    const auto isWholeDigit = [&](QChar unit) {
        return IsDigit(unit) || (unit == u',' && rule.commas != FigureRule::Commas::None);
    };
    // all_of holds for an empty range, so a text such as "-" or "." gets past this test and is
    // left to the parser.
    if (!std::all_of(whole.begin(), whole.end(), isWholeDigit) ||
        !std::all_of(fraction.begin(), fraction.end(), isDigit))
        return {};
    if (rule.decimals >= 0 && fraction.size() > rule.decimals)
        return {};
    if (rule.commas == FigureRule::Commas::Groups && !HasGroupedCommas(whole))
        return {};
    // The sign is still in the text, because only the body was cut. The commas have been checked
    // and go before parsing.
    return Decimal::Parse(text.toString().remove(u',').append(power));
}

QString AsTypedFigures(const QString& text)
{
    QString typed = text.trimmed();
    for (QChar& unit : typed) {
        if (Minuses.contains(unit))
            unit = u'-';
        else if (const qsizetype index = FullWidthFigures.indexOf(unit); index >= 0)
            unit = HalfWidthFigures[index];
    }
    return typed;
}

std::optional<QString> Insertion(const QString& text, const QString& before, const QString& after,
                                 const InsertionRule& rule)
{
    const bool separators = rule.number && rule.number->commas != FigureRule::Commas::None;
    QString typed;
    for (const char32_t character : (rule.figures ? AsTypedFigures(text) : OnOneLine(text)).toUcs4()) {
        // A separator passes without asking `admit`. It stays in `typed` until ReadFigure has
        // judged its place, and is then removed: "1,234" pasted after "5" is checked as "51,234"
        // and returned as "1234".
        const char32_t admitted = character == U',' && separators ? character : rule.admit(character);
        if (admitted == 0 || (rule.figures && IsControlCharacter(admitted)))
            return {};
        typed += CharText(admitted);
    }
    if (rule.number) {
        // An empty result is let through, since clearing the field is no bad figure.
        if (const QString figure = before + typed + after;
            !figure.isEmpty() && !ReadFigure(figure, *rule.number))
            return {};
        typed.remove(u',');
    }
    // Measured after the separators are gone, so they do not use up the length.
    if (rule.maxLength > 0 && before.size() + typed.size() + after.size() > rule.maxLength)
        return {};
    return typed;
}

bool IsFigureOrSign(const QString& text, const FigureRule& rule)
{
    const QString trimmed = Trim(text);
    // This also holds for an empty text, which is how a blank one passes.
    return ReadFigure(trimmed, rule) || std::all_of(trimmed.begin(), trimmed.end(), [](QChar unit) {
               return unit == u'-' || unit == u'+' || unit == u'.' || unit == u',';
           });
}

std::optional<Decimal> ReadTypedNumber(const QString& text)
{
    return ReadFigure(text);
}

Decimal CountedDecimals(const Decimal& number, int decimals)
{
    // With 2 decimals, 1.23456 still becomes 1.2346, because the four of an amount are the least
    // that is kept.
    return number.Rounded(qMax(Currency::Decimals, decimals), Decimal::Ties::ToEven);
}

std::optional<qint64> RoundToWhole(const Decimal& number, const QString& mode)
{
    const QString name = mode.toUpper();
    // Built without the sign, so each mode below has to ask the number for it.
    const Decimal fraction = Decimal::Parse(QString("0." + number.FractionDigits())).value();
    int step = 0;
    if (name == u"ROUNDUP")
        step = !number.IsNegative() && !fraction.IsZero();
    else if (name != u"TRUNC")
        step = number.IsNegative() ? -(fraction > 0.5) : fraction >= 0.5;

    qint64 result = 0;
    const auto whole = number.Truncated().ToInt64();
    // The step can carry the largest 64-bit value over its limit, so the addition is checked as
    // well as the conversion.
    if (!whole || qAddOverflow<qint64>(*whole, step, &result))
        return {};
    return result;
}

Currency AmountOf(const Decimal& number)
{
    if (const std::optional<Currency> amount = number.ToCurrency())
        return *amount;
    throw EConvertError(QStringLiteral("%1 は通貨の範囲を超えています").arg(number.ToString()));
}

qint64 StrToScaled(const QString& text)
{
    // Each stage falls back to zero on its own: first for a text that is no number, then for an
    // amount out of range. "1,234.5" gives 12345000.
    return ReadTypedNumber(text).value_or(0).ToCurrency().value_or(Currency()).Scaled();
}

QString NormalizeNumber(const QString& text)
{
    return ReadTypedNumber(text).value_or(0).ToString();
}

QString FormatNumber(const QString& text, int decimals)
{
    // Returned before formatting, so a blank text gives "0" even when decimals are asked for.
    if (IsBlank(text))
        return QStringLiteral("0");
    // The argument completes the format first: 2 decimals make it "%.2n".
    return Format(QStringLiteral("%.%1n").arg(decimals), {Decimal::Parse(Trim(text)).value_or(0)});
}

} // namespace tavernwick
