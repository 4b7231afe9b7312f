#pragma once

#include <QtGlobal>

#include <compare>

namespace tavernwick {

/// An amount with exactly four decimals, held as a 64-bit count of ten-thousandths.
class Currency
{
public:
    static constexpr int Decimals = 4;
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;

    static constexpr Currency FromScaled(qint64 tenThousandths)
    {
        Currency amount;
        amount.m_scaled = tenThousandths;
        return amount;
    }

    constexpr qint64 Scaled() const { return m_scaled; }
    constexpr long double ToFloat() const { return static_cast<long double>(m_scaled) / Scale; }

    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    qint64 m_scaled = 0;
};

} // namespace tavernwick
