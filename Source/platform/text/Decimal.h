#pragma once

#include <tavernwick/platform/text/Currency.h>

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace tavernwick {

/// The ASCII digits, and no others.
constexpr bool IsDigit(QChar unit)
{
    return unit >= u'0' && unit <= u'9';
}

/// A number as its decimal digits, of any length. Figures are read, rounded and written in this form, so that
/// none loses a digit to binary floating point on the way.
class Decimal
{
public:
    enum class Ties { AwayFromZero, ToEven };

    Decimal() = default;
    template <std::integral Integer>
    Decimal(Integer value) : Decimal(*Parse(QString::number(value)))
    {
    }
    Decimal(Currency value);
    /// The shortest digits that stand for the value: 0.1, also when it began as a double. Throws
    /// EConvertError for an infinity or a NaN.
    template <std::floating_point Float>
    Decimal(Float value) : Decimal(FromFloat(value))
    {
    }

    /// Reads a sign, digits with at most one period, and an exponent of up to four digits. Nothing else may
    /// be in the text.
    static std::optional<Decimal> Parse(QStringView text);

    bool IsZero() const { return m_digits.isEmpty(); }
    bool IsNegative() const { return m_negative; }
    /// The significant digits: no zero at either end, none at all for zero.
    const QString& Digits() const { return m_digits; }
    /// The power of ten of the first digit; 0 for zero.
    qsizetype Exponent() const { return IsZero() ? 0 : m_point - 1; }
    /// The digits before the period; none for a value below one.
    QString IntegerDigits() const;
    /// The digits after the period, without trailing zeros.
    QString FractionDigits() const;

    Decimal Abs() const;
    /// The value times ten to the given power.
    Decimal Shifted(qsizetype power) const;
    /// Without its fraction.
    Decimal Truncated() const { return {m_negative, IntegerDigits(), m_point}; }
    Decimal Rounded(qsizetype decimals, Ties ties = Ties::AwayFromZero) const;
    Decimal RoundedToDigits(qsizetype significant) const { return Rounded(significant - m_point); }

    /// These round ties to even, and give nothing for a value that the type cannot hold.
    std::optional<qint64> ToInt64() const;
    std::optional<Currency> ToCurrency() const;
    std::optional<long double> ToFloat() const;

    /// Every digit, with no separators and no exponent.
    QString ToString() const { return ToFixed(qMax<qsizetype>(0, m_digits.size() - m_point)); }
    /// Rounded or filled to so many decimals; ties go away from zero.
    QString ToFixed(qsizetype decimals, bool thousands = false) const;

    friend bool operator==(const Decimal&, const Decimal&) = default;
    friend std::strong_ordering operator<=>(const Decimal& left, const Decimal& right);

private:
    Decimal(bool negative, QStringView digits, qsizetype point);
    static Decimal FromFloat(long double value);

    bool m_negative = false;
    QString m_digits;
    qsizetype m_point = 0; ///< how many of the digits stand before the period; may lie outside them
};

} // namespace tavernwick
