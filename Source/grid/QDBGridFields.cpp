// Reading and writing cells as values, by title and by index.

#include <tavernwick/grid/QDBGrid.h>

#include <tavernwick/common/FieldText.h>
#include <tavernwick/common/Split.h>
#include <tavernwick/grid/private/CellText.h>

namespace tavernwick {

namespace {

/// What a cell's rules read from a text that is no date or time.
constexpr TDateTime NoMoment = -1;

/// The text that a column takes from the current record of its dataset; empty when there is none to be had.
QString LoadText(const TQDBGrid& grid, int col)
{
    const TGridColumn& column = grid.GetGridColumns()[col];
    const TDataSet* dataSet = column.GetDataSet();
    // A missing dataset, a closed one and an unknown field name all end as a null field here, so
    // the check below turns each into an empty text.
    const TField* field =
        dataSet && dataSet->GetActive() ? dataSet->FindField(column.GetFieldName()) : nullptr;
    if (!field || field->IsNull())
        return {};
    // The column's kind is tested before the field's class: a date or time column asks for a
    // moment whatever the field holds, and a failed conversion ends in the handler below.
    const ColumnRules& rules = column.GetRules();
    try {
        if (rules.IsDate())
            return FormatDateOrEmpty(MomentMask(rules.Form()), field->GetAsDateTime());
        if (rules.IsTime())
            return FormatDateTime(MomentMask(rules.Form()), field->GetAsDateTime());
        if (field->GetClass() == FieldClass::Binary)
            return FieldValueText(dataSet, column.GetFieldName());
        // A moment finer than a millisecond is the server's text in the dataset.
        const bool moment = field->GetClass() == FieldClass::DateTime;
        return grid.StoredValueText(col, moment ? FieldValue(field->GetAsDateTime()) : field->GetValue(),
                                    field->GetAsString());
    } catch (const Exception&) {
        // An empty text instead of an exception lets SetDatabase go on with the remaining columns
        // of the row.
        return {};
    }
}

// Splits a read into its value, which is returned, and its text, which goes to the caller's
// variable. On an access error that text is the message and the value is 0, so only the text tells
// a failure from a real zero.
template <class Value>
Value Deliver(const cell::Read<Value>& read, QString& text)
{
    text = read.text;
    return read.value;
}

} // namespace

// Ignores case, and the first of several equal titles wins. A miss travels on as -1, which
// AccessError reports as InvalidFieldName.
int TQDBGrid::GetFieldIndex(const QString& title) const
{
    for (int col = 0; col < m_columns.GetCount(); ++col) {
        if (m_columns[col].GetText().compare(title, Qt::CaseInsensitive) == 0)
            return col;
    }
    return -1;
}

// Unlike the search by title, this one is case-sensitive.
int TQDBGrid::GetFieldNameIndex(const QString& fieldName) const
{
    for (int col = 0; col < m_columns.GetCount(); ++col) {
        if (m_columns[col].GetFieldName() == fieldName)
            return col;
    }
    return -1;
}

TGridColumn* TQDBGrid::GetColumn(const QString& title) const
{
    const int col = GetFieldIndex(title);
    return HasColumn(col) ? &m_columns[col] : nullptr;
}

// Every call returns the same member object, moved to another cell. After GetCellData(1, 2) and
// then GetCellData(3, 4), both pointers describe column 3, row 4, so finish with one cell before
// asking for the next.
TCellData* TQDBGrid::GetCellData(int col, int row)
{
    m_cellData.SetCol(col);
    // A row past the end falls back to the cursor's row: with 5 rows, row 7 gives GetRow().
    m_cellData.SetRow(row < GetRowCount() ? RowOrCurrent(row) : GetRow());
    return &m_cellData;
}

TCellData* TQDBGrid::GetCellDataAs(const QString& title, int row)
{
    const int col = GetFieldIndex(title);
    return col < 0 ? nullptr : GetCellData(col, row);
}

// The row is judged before the column, so a cell that is wrong in both gives InvalidRow;
// SetDatabase relies on this. Negative rows are not tested, which is why the methods that take a
// title pass theirs through RowOrCurrent first.
QString TQDBGrid::AccessError(int col, int row) const
{
    // Without fixed rows, row 0 holds data and is allowed.
    const bool isTitleRow = row == 0 && GetFixedRows() > 0;
    if (isTitleRow || row >= GetRowCount())
        return cell::InvalidRow;
    return HasColumn(col) ? QString() : cell::InvalidFieldName;
}

QString TQDBGrid::GetField(const QString& title, int row) const
{
    return GetFieldAt(GetFieldIndex(title), RowOrCurrent(row));
}

// An error comes back in place of the cell's text, so the caller has to compare the result with
// the messages in cell.
QString TQDBGrid::GetFieldAt(int col, int row) const
{
    const QString error = AccessError(col, row);
    return error.isEmpty() ? cell::ReadPlain(m_columns[col].GetRules(), GetCells(col, row)) : error;
}

Currency TQDBGrid::GetCurrency(const QString& title, int row, QString& valueText) const
{
    // An access error arrives as 0 with its message in valueText. As 0 fits an amount, the message
    // survives the range check below.
    const std::optional<Currency> amount =
        GetNumberAt(GetFieldIndex(title), RowOrCurrent(row), valueText).ToCurrency();
    // Beyond an amount's range the figure is there, but not as an amount.
    if (!amount)
        valueText = cell::InvalidFormat;
    return amount.value_or(Currency());
}

long double TQDBGrid::GetFloat(const QString& title, int row, QString& valueText) const
{
    return GetNumberAt(GetFieldIndex(title), RowOrCurrent(row), valueText).ToFloat().value_or(0);
}

Decimal TQDBGrid::GetNumberAt(int col, int row, QString& valueText) const
{
    if (const QString error = AccessError(col, row); !error.isEmpty())
        return Deliver<Decimal>({0, error}, valueText);
    return Deliver(cell::ReadNumber(m_columns[col].GetRules(), GetCells(col, row)), valueText);
}

qint64 TQDBGrid::GetInteger(const QString& title, int row, QString& mode) const
{
    return GetIntegerAt(GetFieldIndex(title), RowOrCurrent(row), mode);
}

qint64 TQDBGrid::GetIntegerAt(int col, int row, QString& mode) const
{
    if (const QString error = AccessError(col, row); !error.isEmpty())
        return Deliver<qint64>({0, error}, mode);
    // The mode is input and output: ReadInteger gets what the caller put in, then Deliver
    // overwrites it with the text read. A caller that reuses the variable must set it again before
    // the next call.
    return Deliver(cell::ReadInteger(m_columns[col].GetRules(), GetCells(col, row), mode), mode);
}

TDateTime TQDBGrid::GetDate(const QString& title, int row, QString& valueText) const
{
    return GetDateAt(GetFieldIndex(title), RowOrCurrent(row), valueText);
}

TDateTime TQDBGrid::GetDateAt(int col, int row, QString& valueText) const
{
    // A refused cell gives 0 here, not NoMoment.
    if (const QString error = AccessError(col, row); !error.isEmpty())
        return Deliver<TDateTime>({0, error}, valueText);
    const TGridColumn& column = m_columns[col];
    return Deliver(cell::ReadMoment(column.GetRules(), GetCells(col, row), m_eras, column.GetMask()),
                   valueText);
}

/// Cuts a cell at WordWrapChar. Returns why it has no part of that index, or nothing.
QString TQDBGrid::SplitCell(int col, int row, int index, QStringList& parts) const
{
    if (const QString error = AccessError(col, row); !error.isEmpty())
        return error;
    // With three parts, index 2 is the last to pass and 3 gives InvalidIndex.
    if (index >= Line_GetS(GetCells(col, row), m_wordWrapChar, parts))
        return cell::InvalidIndex;
    CheckIndex(index, parts.size());
    return {};
}

QString TQDBGrid::GetIndexedField(const QString& title, int row, int index) const
{
    QStringList parts;
    const QString error = SplitCell(GetFieldIndex(title), RowOrCurrent(row), index, parts);
    return error.isEmpty() ? parts[index] : error;
}

QString TQDBGrid::SetIndexedField(const QString& title, const QString& value, int row, int index)
{
    const int col = GetFieldIndex(title);
    // Resolved once, so that the part is read from and written to the same row.
    row = RowOrCurrent(row);
    QStringList parts;
    if (const QString error = SplitCell(col, row, index, parts); !error.isEmpty())
        return error;
    parts[index] = value;
    // With "|" as the separator, putting "x" at index 1 of "a|b|c" stores "a|x|c". A value that
    // itself contains the separator counts as several parts at the next read. The column's rules
    // are not applied, as they are in SetFieldAt.
    WriteCell(col, row, parts.join(m_wordWrapChar));
    return value;
}

QString TQDBGrid::SetField(const QString& title, int row, const QString& value)
{
    return SetFieldAt(GetFieldIndex(title), RowOrCurrent(row), value);
}

QString TQDBGrid::SetFieldAt(int col, int row, const QString& value)
{
    if (const QString error = AccessError(col, row); !error.isEmpty())
        return error;
    const ColumnRules& rules = m_columns[col].GetRules();
    // Nothing is written unless the rules accept the value. The text returned is the one stored,
    // which can differ from the value passed in.
    const std::optional<QString> text = cell::FromText(rules, value);
    if (!text)
        return rules.IsNumeric() ? cell::InvalidFormat
               : rules.IsDate()  ? cell::InvalidDateFormat
                                 : cell::InvalidTimeFormat;
    WriteCell(col, row, *text);
    return *text;
}

QString TQDBGrid::SetValueField(const QString& title, int row, Currency value)
{
    return SetNumberAt(GetFieldIndex(title), RowOrCurrent(row), value);
}

QString TQDBGrid::SetNumberAt(int col, int row, const Decimal& value)
{
    if (const QString error = AccessError(col, row); !error.isEmpty())
        return error;
    const ColumnRules& rules = m_columns[col].GetRules();
    if (!rules.IsNumeric())
        return cell::InvalidValueField;
    const QString text = cell::FromNumber(rules, value);
    // WriteCell would not do here: it renews the cancel text only for a write to the cursor's
    // cell, and it clears the editor's modified flag.
    SetCells(col, row, text);
    // A refused value in another cell must not become the one that a cancel puts back.
    if (QPoint(col, row) == GetCursor() ||
        cell::Validate(CurrentColumn().GetRules(), CurrentText()).error == ergNone)
        SetCancel(GetCol(), GetRow());
    return text;
}

/// What the program writes into the current cell is not a change that a cancel could undo.
void TQDBGrid::WriteCell(int col, int row, const QString& text)
{
    // The cell is written first because SetCancel reads it back as the text to restore.
    SetCells(col, row, text);
    if (QPoint(col, row) == GetCursor())
        SetCancel(col, row);
    GetInplaceEditor().setModified(false);
}

QString TQDBGrid::SetDatabase(int row)
{
    row = RowOrCurrent(row);
    // Column 0 only serves to test the row. In a grid without columns the answer is
    // InvalidFieldName, which passes, and the loop has nothing to do.
    if (AccessError(0, row) == cell::InvalidRow)
        return cell::InvalidRow;
    // The results are dropped: a value that its column refuses leaves the old text in that cell,
    // and the other columns are still loaded.
    for (int col = 0; HasColumn(col); ++col)
        SetFieldAt(col, row, LoadText(*this, col));
    // SetFieldAt renews the cancel text only when it writes the cursor's cell; this also covers a
    // cursor cell whose new value was refused.
    if (row == GetRow())
        SetCancel(GetCol(), row);
    return {};
}

// No result at all means that typed text failed validation; a result without a moment means that
// the text is valid but no date or time. The column must exist, as it is not checked.
std::optional<TQDBGrid::TCellReading> TQDBGrid::ReadCellText(int col, const QString& text, bool typed) const
{
    const ColumnRules& rules = m_columns[col].GetRules();
    QString checked = text;
    if (typed) {
        const cell::Checked check = cell::Validate(rules, text);
        if (check.error != ergNone)
            return std::nullopt;
        checked = check.text;
    }
    // The mask can stay empty because only the value is used, not the formatted text.
    const TDateTime moment = cell::ReadMoment(rules, checked, m_eras, {}).value;
    return TCellReading{cell::ReadPlain(rules, checked),
                        moment == NoMoment ? std::nullopt : std::optional(moment)};
}

QString TQDBGrid::StoredValueText(int col, const FieldValue& value, const QString& text) const
{
    const auto* date = std::get_if<TDateTime>(&value);
    // An empty text stays empty even if a date comes with it. Only an ntgWareki column that
    // receives a TDateTime gets a converted text; everything else keeps the text passed in.
    if (!date || text.isEmpty() || !HasColumn(col) || m_columns[col].GetNumericType() != ntgWareki)
        return text;
    return DateToWareki(*date);
}

} // namespace tavernwick
