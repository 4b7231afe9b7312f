#pragma once

#include <tavernwick/common/MomentText.h>
#include <tavernwick/edit/KvTypeDef.h>
#include <tavernwick/platform/text/Decimal.h>

namespace tavernwick {

/// What validation makes of a text.
struct Verdict {
    TErrorType error = erNone;
    /// In its display form; as typed when it is invalid.
    QString text;

    friend bool operator==(const Verdict&, const Verdict&) = default;
};

/// The rules for the value of an edit, apart from any widget.
struct ValueRules {
    TNumericType kind = ntDontCare;
    TCharTypes charTypes = ctPeriod | ctMinus | ctConmma | ctQuoted | ctDQuoted;
    int decimals = 0;
    qint64 minValue = 0;
    qint64 maxValue = 0;
    bool need = false;
    bool zeroDisp = false;

    bool IsNumeric() const { return kind >= ntInteger && kind <= ntCurrency; }
    /// Numeric, but not a zero-filled code.
    bool IsQuantity() const { return IsNumeric() && kind != ntZeroFillInteger; }
    bool HasDecimals() const { return kind == ntExtend || kind == ntCurrency; }
    bool IsDate() const { return kind == ntDateym || kind == ntDateymd; }
    bool IsTime() const { return kind == ntTimehm || kind == ntTimehms; }
    bool IsDateTime() const { return IsDate() || IsTime(); }

    /// `committed` is the text before the editing, and `modified` whether the user has typed since.
    Verdict Validate(const QString& text, const QString& committed, bool modified) const;
    bool SameValue(const QString& text, const QString& committed) const;
    /// A number as it is shown for editing: without separators, and zero as "0" or, with `blankZero`, as
    /// nothing. Leaving that text alone always gives what leaving the given one would.
    QString EditingText(const QString& text, const QString& committed, bool blankZero) const;

    /// The display form of a date or a time; empty when the text is none of this kind.
    QString CheckDate(const QString& text) const;
    QString CheckTime(const QString& text) const;
    /// For the date and time kinds. A blank text reads as BlankDateTime.
    std::optional<TDateTime> ReadDateTime(const QString& text) const;
    TDateTime BlankDateTime() const { return IsDate() ? BlankDate : IsTime() ? 0.0 : -1.0; }
    QString WriteDateTime(TDateTime value) const;

    /// What a typed character becomes; 0 when this kind does not admit it anywhere.
    char32_t Admit(char32_t character) const;
    /// What a text that arrives at once, pasted or committed by an input method, puts in place of the
    /// selection, which has `before` and `after` on either side: the characters that would be typed for it.
    /// Nothing when the field refuses it whole, for a character that no key types here, or a figure that it
    /// cannot hold in so many units (0 for any number).
    std::optional<QString> Insertion(const QString& text, const QString& before, const QString& after,
                                     int maxLength) const;

    /// A typed number to the decimals that the field counts, four or its own if it has more, ties to even;
    /// 0 when the text is none.
    Decimal ValueOfNumber(const QString& text) const;
};

} // namespace tavernwick
