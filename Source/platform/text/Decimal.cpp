/*
 * Implements decimal arithmetic on a sign, a string of digits and the position of the period.
 * Parse and ShortestDigits bring text and floating point into this form, and the private
 * constructor normalises every result built from digits. Comparison, rounding and output rely on
 * that normal form. Rounded is the one place where digits are rounded, and the conversions to
 * integer, currency and fixed text go through it.
 */
#include <tavernwick/platform/text/Decimal.h>

#include <tavernwick/platform/Exception.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace tavernwick {
namespace {

// As many digits as the largest qint64 has.
constexpr qsizetype Int64Digits = 19;

/// Takes an optional sign off the front and tells whether it was a minus.
bool TakeSign(QStringView& text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    return negative;
}

QStringView TakeDigits(QStringView& text)
{
    qsizetype count = 0;
    while (count < text.size() && IsDigit(text[count]))
        ++count;
    const QStringView digits = text.left(count);
    text = text.mid(count);
    return digits;
}

template <class Float>
Decimal ShortestDigits(Float value)
{
    // Scientific notation keeps even huge values short enough for the buffer. The value must be
    // finite, since Parse gives nothing for "inf" and its result is used unchecked.
    char buffer[64];
    const char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr;
    return *Decimal::Parse(QString::fromLatin1(buffer, end - buffer));
}

} // namespace

Decimal::Decimal(bool negative, QStringView digits, qsizetype point)
{
    // Trailing zeros go without moving the period, while each leading zero moves it by one:
    // "00120" with point 5 becomes "12" with point 3, still 120.
    while (digits.endsWith(u'0'))
        digits.chop(1);
    for (; digits.startsWith(u'0'); --point)
        digits = digits.mid(1);
    // Zero keeps the default members, so it has no sign and a single form, as the defaulted ==
    // needs.
    if (digits.isEmpty())
        return;
    m_negative = negative;
    m_digits = digits.toString();
    m_point = point;
}

Decimal::Decimal(Currency value) : Decimal(Decimal(value.Scaled()).Shifted(-Currency::Decimals)) {}

Decimal Decimal::FromFloat(long double value)
{
    if (!std::isfinite(value))
        throw EConvertError(QStringLiteral("数値が有限ではありません"));

    // A widened double has noise in its extra digits. But a 64-bit integer or an amount in sixteenths can fit
    // a double by chance, and then all of its digits are meant.
    const bool exact = std::fabs(value) < 0x1p64L && std::trunc(value * 16) == value * 16;
    // Checked before the cast below, because converting a value beyond the range of double is
    // undefined.
    const bool fitsDouble = std::fabs(value) <= std::numeric_limits<double>::max();
    if (!exact && fitsDouble && static_cast<double>(value) == value)
        return ShortestDigits(static_cast<double>(value));
    return ShortestDigits(value).RoundedToDigits(Int64Digits);
}

std::optional<Decimal> Decimal::Parse(QStringView text)
{
    const bool negative = TakeSign(text);
    QString digits = TakeDigits(text).toString();
    qsizetype point = digits.size();
    if (text.startsWith(u'.')) {
        text = text.mid(1);
        digits += TakeDigits(text);
    }
    if (text.startsWith(u'e') || text.startsWith(u'E')) {
        text = text.mid(1);
        const bool down = TakeSign(text);
        const QStringView power = TakeDigits(text);
        // The limit keeps toInt from overflowing and bounds the zeros that may later be written
        // out.
        if (power.isEmpty() || power.size() > 4)
            return {};
        // "-12.5e2" has digits "125" and point 2, which becomes 4, so the value is -1250.
        point += down ? -power.toInt() : power.toInt();
    }
    if (digits.isEmpty() || !text.isEmpty())
        return {};
    return Decimal(negative, digits, point);
}

QString Decimal::IntegerDigits() const
{
    // Cuts or fills as needed: "125" with point 2 gives "12", and "12" with point 4 gives "1200".
    return m_point > 0 ? m_digits.leftJustified(m_point, u'0', true) : QString();
}

QString Decimal::FractionDigits() const
{
    // A negative point stands for zeros after the period: "5" with point -2 is 0.005.
    return m_point >= 0 ? m_digits.mid(m_point) : QString(-m_point, u'0') + m_digits;
}

Decimal Decimal::Abs() const
{
    return {false, m_digits, m_point};
}

Decimal Decimal::Shifted(qsizetype power) const
{
    return {m_negative, m_digits, m_point + power};
}

Decimal Decimal::Rounded(qsizetype decimals, Ties ties) const
{
    // The number of leading digits that stay. `decimals` may be negative, which rounds to the left
    // of the period.
    const qsizetype kept = m_point + decimals;
    if (kept >= m_digits.size())
        return *this;
    // The first dropped place holds a zero, so the value is below half a unit.
    if (kept < 0)
        return {};

    QString digits = u'0' + m_digits.left(kept); // with room for a carry
    // With no trailing zeros in m_digits, a 5 is an exact half only if it is the last digit.
    const bool tie = m_digits[kept] == u'5' && kept + 1 == m_digits.size();
    const bool up =
        tie && ties == Ties::ToEven ? digits.back().digitValue() % 2 == 1 : m_digits[kept] >= u'5';
    // For 9.96 to one decimal, "099" carries to "100". The extra front digit makes the point 2,
    // which gives 10.
    if (up) {
        qsizetype last = kept;
        for (; digits[last] == u'9'; --last)
            digits[last] = u'0';
        digits[last] = QChar(digits[last].unicode() + 1);
    }
    return {m_negative, digits, m_point + 1};
}

std::optional<qint64> Decimal::ToInt64() const
{
    // Refuses huge values before their zeros are written out. Overflow within 19 digits is left to
    // toLongLong.
    if (m_point > Int64Digits)
        return {};
    bool fits = false;
    const qint64 value = Rounded(0, Ties::ToEven).ToString().toLongLong(&fits);
    return fits ? std::optional(value) : std::nullopt;
}

std::optional<Currency> Decimal::ToCurrency() const
{
    // 1.23456 becomes 12345.6 and rounds to 12346 ten-thousandths.
    const auto scaled = Shifted(Currency::Decimals).ToInt64();
    return scaled ? std::optional(Currency::FromScaled(*scaled)) : std::nullopt;
}

std::optional<long double> Decimal::ToFloat() const
{
    // 12.5 is written as "0.1250e2". The added 0 supplies a digit for zero, whose m_digits is
    // empty.
    const QByteArray text = "0." + m_digits.toLatin1() + "0e" + QByteArray::number(m_point);
    long double value = 0;
    if (std::from_chars(text.begin(), text.end(), value).ec != std::errc())
        return {};
    return m_negative ? -value : value;
}

QString Decimal::ToFixed(qsizetype decimals, bool thousands) const
{
    const Decimal rounded = Rounded(decimals);
    const QString integer = rounded.IntegerDigits().rightJustified(1, u'0');

    // The sign is taken after rounding, so -0.001 to two decimals is "0.00".
    QString text = rounded.m_negative ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < integer.size(); ++i) {
        // A comma goes before a digit when it and those after it number a multiple of three, as in
        // 1,234,567.
        if (thousands && i > 0 && (integer.size() - i) % 3 == 0)
            text += u',';
        text += integer[i];
    }
    if (decimals > 0)
        text += u'.' + rounded.FractionDigits().leftJustified(decimals, u'0');
    return text;
}

std::strong_ordering operator<=>(const Decimal& left, const Decimal& right)
{
    const auto sign = [](const Decimal& value) { return value.IsZero() ? 0 : value.m_negative ? -1 : 1; };
    if (sign(left) != sign(right))
        return sign(left) <=> sign(right);
    // The first digit is not zero, so the larger point is the larger magnitude: 10 is above 9.9.
    // With equal points the text order of the digits decides.
    const auto magnitude = left.m_point != right.m_point ? left.m_point <=> right.m_point
                                                         : left.m_digits.compare(right.m_digits) <=> 0;
    return left.m_negative ? 0 <=> magnitude : magnitude;
}

} // namespace tavernwick
