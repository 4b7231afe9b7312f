#pragma once

#include <tavernwick/platform/text/Decimal.h>

#include <functional>

// Numbers as a clerk types them: a sign, digits and a period, with commas anywhere, and nothing else.

namespace tavernwick {

/// How a figure may be written.
struct FigureRule {
    enum class Commas {
        None,   ///< no comma at all
        Groups, ///< thousands separators, each before a group of three digits
        Free,   ///< any number of commas anywhere among the digits, all of them ignored
    };
    Commas commas = Commas::Groups;
    /// The most digits after the period; -1 for any number.
    int decimals = -1;
    /// Whether a minus or a plus may lead.
    bool sign = true;
    /// Whether an exponent of up to four digits may follow, as in 1.5E3.
    bool exponent = false;
};

/// The one reader of figures, which every reader of number text calls with its rule: a sign if the rule
/// allows it, digits with the commas that it allows, a period with digits after it, up to as many as it
/// allows, and an exponent if it allows one. No white space. Nothing when the text is no such figure.
std::optional<Decimal> ReadFigure(QStringView text, const FigureRule& rule = {});

/// A text that is pasted or committed by an input method, as it would have been typed into a field of
/// figures, dates or times: without white space at either end, and with full-width digits, signs, period,
/// comma, slash and colon, and every other minus sign, in their half-width forms.
QString AsTypedFigures(const QString& text);

/// A field's rules for a text that arrives at once, pasted or committed by an input method.
struct InsertionRule {
    /// What a key types for a character; 0 when the field refuses it.
    std::function<char32_t(char32_t)> admit;
    /// Whether the field holds a figure, a date or a time rather than free text.
    bool figures = false;
    /// For a number: how its figure may be written. Its thousands separators are no keys of their own.
    std::optional<FigureRule> number;
    /// The most units that the field holds; 0 for any number.
    int maxLength = 0;
};

/// What the text puts in place of a selection that has `before` and `after` on either side: the characters
/// that keys would type for it. Nothing when the field refuses it whole, for a character that no key types
/// there, or for a figure that the field cannot hold. Free text comes on one line.
std::optional<QString> Insertion(const QString& text, const QString& before, const QString& after,
                                 const InsertionRule& rule);

/// Whether a text is blank, a figure between blanks, or no more than the signs and the point of one that is
/// being typed. Any other text read as zero would be lost.
bool IsFigureOrSign(const QString& text, const FigureRule& rule = {});

/// The typed number with all of its digits, its commas in groups of three, or nothing when the text is none.
std::optional<Decimal> ReadTypedNumber(const QString& text);

/// A number to the decimals that a field of so many counts: the four of an amount, or its own when it has
/// more. Ties go to even.
Decimal CountedDecimals(const Decimal& number, int decimals);

/// A number as a whole one, by a mode of any case: "ROUNDUP" takes any fraction up, "TRUNC" drops it, and any
/// other takes a half up, but a negative half toward zero. Nothing for a result beyond the 64-bit integers.
std::optional<qint64> RoundToWhole(const Decimal& number, const QString& mode);

/// A number as an amount of four decimals. Raises EConvertError for one beyond the range of an amount, which
/// a field of figures can hold.
Currency AmountOf(const Decimal& number);

/// The typed number times 10000, ties to even; 0 when the text is no number or the result does not fit.
qint64 StrToScaled(const QString& text);

/// The typed number without separators and needless zeros; "0" when the text is no number.
QString NormalizeNumber(const QString& text);

/// A number that has no separators yet, with thousands separators and so many decimals; ties go away from
/// zero. A blank text gives "0", and any other text that is no number counts as zero.
QString FormatNumber(const QString& text, int decimals);

} // namespace tavernwick
