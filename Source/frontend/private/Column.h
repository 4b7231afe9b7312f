#pragma once

#include <tavernwick/frontend/FrontEndTypes.h>
#include <tavernwick/frontend/private/Literal.h>
#include <tavernwick/platform/data/Field.h>

namespace tavernwick::frontend {

/// The class by which the front end shows and writes a column. A flag is the figure 0 or 1, and a long text
/// is a text like any other.
FieldClass ClassShown(TFieldType type);

/// An item's settings and its field's value, copied so that no event handler can pull them away.
struct Column {
    QString name;
    std::optional<TFieldType> type; ///< nothing when the dataset has no such field
    /// The decimals that a number of the column keeps; nothing when the column takes any.
    std::optional<int> scale;
    FieldValue stored;
    bool hasRecord; ///< false in an empty dataset, where the form takes a new one
    TIntegerType integerType;
    int indexOffset;
    QString separator;
    bool unicode;
    Policy policy;

    FieldClass Class() const { return type ? ClassShown(*type) : FieldClass::Other; }
    bool Is(FieldClass wanted) const { return Class() == wanted; }
    bool IsNull() const { return std::holds_alternative<std::monostate>(stored); }
    /// The stored moment of a date or time column, also one finer than a millisecond, which the dataset
    /// keeps as the server's text.
    std::optional<TDateTime> StoredMoment() const;
};

/// A stored value as Fetch hands it to the controls.
struct Shown {
    QString text;
    Decimal number = {}; ///< 0 unless the field is numeric
    /// The value of a date or time column, unless it is null or before the threshold.
    std::optional<TDateTime> moment = {};
    bool null = false;
};

/// The last value that Fetch showed of a column, since the next is mostly the same.
class ShownCache
{
public:
    /// ShownValue, made once for the same value and settings.
    const Shown& Of(const TField* field, const QString& displayFormat, TDateTime threshold);

private:
    struct Key {
        std::optional<TFieldType> type;
        FieldValue value;
        QString displayFormat;
        TDateTime threshold;

        bool operator==(const Key&) const = default;
    };

    std::optional<Key> m_key;
    Shown m_shown;
};

/// Of a column of that field.
std::optional<int> ScaleOf(const TField& field);

constexpr auto FullDateMask = "yyyy/mm/dd hh:nn:ss.zzz";

QString DefaultDisplayFormat(const TField& field);

/// A date before the threshold is empty, and so is whatever is neither text, number, date nor fixed bytes.
Shown ShownValue(const TField* field, const QString& displayFormat, TDateTime threshold);

// A column holds a line break as a vertical tab.
QString ToStoredLineBreaks(QString text);
QString FromStoredLineBreaks(QString text);

} // namespace tavernwick::frontend
