#pragma once

#include <tavernwick/common/MomentText.h>
#include <tavernwick/edit/KvTypeDef.h>

#include <QString>

namespace tavernwick {

/// What a column admits and how it writes it. The setters keep the settings consistent with one another.
struct ColumnRules {
    TQNumericType kind = ntgDontCare;
    int decimals = 0;
    long double maxValue = 0;
    long double minValue = 0;
    int maxLength = 0;
    TQCharTypes chars = TQCharTypes(ctgPeriod) | ctgMinus | ctgConmma | ctgQuoted | ctgDQuoted;
    bool showsZero = false;

    bool IsWhole() const { return kind == ntgInteger || kind == ntgZeroFillInteger; }
    bool IsFractional() const { return kind == ntgExtend || kind == ntgCurrency; }
    bool IsNumeric() const { return IsWhole() || IsFractional(); }
    /// The numbers that may be written with thousands separators.
    bool IsAmount() const { return kind == ntgInteger || IsFractional(); }
    bool IsDate() const { return kind == ntgDateym || kind == ntgDateymd; }
    bool IsTime() const { return kind == ntgTimehm || kind == ntgTimehms; }
    bool IsMoment() const { return IsDate() || IsTime(); }
    /// For a date or a time; those kinds are in the same order.
    MomentForm Form() const { return MomentForm(kind - ntgDateym); }

    /// Resets the range and the length, and drops the characters that the new kind has no use for.
    void SetKind(TQNumericType value);
    void SetChars(TQCharTypes value);
    void SetDecimals(int value);

    // These refuse or correct a limit that cannot be, and then return what to tell the user.

    QString SetMaxValue(long double value, bool designing);
    QString SetMinValue(long double value, bool designing);

private:
    void Admit(TQCharType type, bool admitted);
    void FitToFractionalRange();
    QString CheckMagnitude(long double value, bool designing) const;
};

} // namespace tavernwick
