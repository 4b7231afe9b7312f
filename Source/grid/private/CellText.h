#pragma once

#include <tavernwick/grid/ColumnRules.h>
#include <tavernwick/grid/EraTable.h>
#include <tavernwick/platform/text/Decimal.h>

// What the text of a cell means under the rules of its column.

namespace tavernwick::cell {

inline const QString BadColumn = QStringLiteral("Bad Column");
inline const QString BadFormat = QStringLiteral("Bad Format");
inline const QString InvalidRow = QStringLiteral("Invalid Row");
inline const QString InvalidFieldName = QStringLiteral("Invalid Field Name");
inline const QString InvalidIndex = QStringLiteral("Invalid Index");
inline const QString InvalidValueField = QStringLiteral("Invalid Value Field");
inline const QString InvalidFormat = QStringLiteral("Invalid Format");
inline const QString InvalidDateFormat = QStringLiteral("Invalid Date Format");
inline const QString InvalidTimeFormat = QStringLiteral("Invalid Time Format");
inline const QString NotDateField = QStringLiteral("Not Date Field");

struct Checked {
    TQErrorType error;
    /// Formatted, or as it was when there is an error.
    QString text;
};

Checked Validate(const ColumnRules& rules, const QString& text);

/// Whether the column's CharTypes let a quote, a comma, a minus or a period be typed; any other character is
/// none of their business.
bool AdmitsPunctuation(const ColumnRules& rules, char32_t character);
/// What a text that arrives at once, pasted or committed by an input method, puts in place of the editor's
/// selection, which has `before` and `after` on either side: the characters that would be typed for it.
/// Nothing when the cell refuses it whole, for a character that no key types here, or a figure that it cannot
/// hold in so many units (0 for any number).
std::optional<QString> Insertion(const ColumnRules& rules, const QString& text, const QString& before,
                                 const QString& after, int maxLength);

/// The form in which a text is edited: an amount loses its thousands separators.
QString ForEditing(const ColumnRules& rules, const QString& text);
/// Numbers are compared by value.
bool Differ(const ColumnRules& rules, const QString& text, const QString& other);
/// A zero is no value.
bool HoldsValue(const ColumnRules& rules, const QString& text);

/// The date or time as the column writes it; nothing when the text is none, or the kind is another.
std::optional<QString> NormalizeMoment(const ColumnRules& rules, const QString& text);

/// The number as a cell of a numeric kind holds it, whatever the range.
QString FromNumber(const ColumnRules& rules, const Decimal& value);
/// The text as a cell holds it, whatever the range; nothing for an unreadable date or time.
std::optional<QString> FromText(const ColumnRules& rules, const QString& text);

/// A value with the text that it was read from, or with the reason why there is none.
template <class Value>
struct Read {
    Value value;
    QString text;
};

/// The text without thousands separators.
QString ReadPlain(const ColumnRules& rules, const QString& text);
Read<Decimal> ReadNumber(const ColumnRules& rules, const QString& text);
/// `mode` is "TRUNC", "ROUNDUP", or anything else for the nearest integer.
Read<qint64> ReadInteger(const ColumnRules& rules, const QString& text, const QString& mode);
Read<TDateTime> ReadMoment(const ColumnRules& rules, const QString& text, const EraTable& eras,
                           const QString& eraMask);

/// The text as it is displayed. A mask that does not fit throws EConvertError.
QString Masked(const ColumnRules& rules, const QString& text, const EraTable& eras, const QString& mask);

} // namespace tavernwick::cell
