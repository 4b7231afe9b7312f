#pragma once

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/text/DateTime.h>
#include <tavernwick/platform/text/Decimal.h>

#include <QByteArray>

#include <variant>

namespace tavernwick {

class TDataSet;

/// A dataset, a query or a database refuses an operation.
class EDatabaseError : public Exception
{
public:
    using Exception::Exception;
};

enum TFieldType {
    ftString,
    ftWideString,
    ftSmallint,
    ftWord,
    ftInteger,
    ftLargeint,
    ftAutoInc,
    ftFloat,
    ftCurrency,
    ftBCD, ///< a decimal of any length
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes, ///< of a fixed length, as a row version is
    ftVarBytes,
    ftBlob,
    ftMemo,
    ftBoolean,
};

/// The families into which the data types fall.
enum class FieldClass { String, Numeric, DateTime, Binary, Blob, Other };

FieldClass ClassOf(TFieldType type);
bool IsIntegerType(TFieldType type);

/// What a field holds; the first alternative is null. Every number is a Decimal, so none loses a digit.
using FieldValue = std::variant<std::monostate, QString, Decimal, TDateTime, QByteArray, bool>;

struct TFieldDef {
    bool operator==(const TFieldDef&) const = default;

    QString Name;
    TFieldType DataType = ftString;
    /// The declared length, 0 when there is none. Shorter values of ftBytes are filled up to it with zeros.
    int Size = 0;
    bool ReadOnly = false;
    /// The decimals that a number of the column keeps, as the database declares them; -1 when it says
    /// nothing.
    int Scale = -1;
};

/// One column of a dataset, as seen in its current record. A field lives while its dataset is open.
class TField
{
public:
    Q_DISABLE_COPY_MOVE(TField)

    TDataSet* GetDataSet() const { return m_dataSet; }
    const QString& GetFieldName() const { return m_definition.Name; }
    TFieldType GetDataType() const { return m_definition.DataType; }
    FieldClass GetClass() const { return ClassOf(GetDataType()); }
    /// The decimals that the column keeps; -1 when the database does not say.
    int GetScale() const { return m_definition.Scale; }

    /// The caption of the column; at first its name.
    const QString& GetDisplayLabel() const { return m_displayLabel; }
    void SetDisplayLabel(const QString& label) { m_displayLabel = label; }
    /// The mask in which a number or a date wants to be shown; at first empty.
    const QString& GetDisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString& mask) { m_displayFormat = mask; }

    // Null reads as empty or 0, and so does every field of an empty dataset. A value that cannot be
    // converted throws EConvertError.

    const FieldValue& GetValue() const;
    bool IsNull() const { return std::holds_alternative<std::monostate>(GetValue()); }
    QString GetAsString() const;
    Decimal GetAsDecimal() const;
    qint64 GetAsInteger() const;
    TDateTime GetAsDateTime() const;
    QByteArray GetAsBytes() const;

    // These convert to the field's type, and throw EDatabaseError unless the record is being edited.

    void SetValue(const FieldValue& value);
    void Clear() { SetValue({}); }
    void SetAsString(const QString& text) { SetValue(text); }
    void SetAsInteger(qint64 number) { SetValue(Decimal(number)); }
    void SetAsDateTime(TDateTime moment) { SetValue(FieldValue(std::in_place_type<TDateTime>, moment)); }

private:
    friend class TDataSet;
    TField(TDataSet* dataSet, int index, const TFieldDef& definition);

    TDataSet* m_dataSet;
    int m_index;
    TFieldDef m_definition;
    QString m_displayLabel;
    QString m_displayFormat;
};

/// The value as a field of that definition holds it. An empty text is null except in a text field. Throws
/// EConvertError for a value that does not fit.
FieldValue ConvertValue(const FieldValue& value, const TFieldDef& definition);

} // namespace tavernwick
