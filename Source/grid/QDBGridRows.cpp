// Clearing, deleting, inserting and appending rows.

#include <tavernwick/grid/QDBGrid.h>

#include <tavernwick/grid/private/CellText.h>
#include <tavernwick/platform/text/Blanks.h>

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace tavernwick {

namespace {

/// What a display-only column shows by itself is not the row's data.
bool CountsAsData(const TGridColumn& column)
{
    return column.GetStay() || (!column.GetTimeStamp() && IsBlank(column.GetFixedText()));
}

} // namespace

bool TQDBGrid::Clear(int rows, bool clearAll)
{
    const int rowCount = GetFixedRows() + std::clamp(rows, 1, INT_MAX - GetFixedRows());
    if (!CanHoldRows(rowCount))
        return false;
    // The emptied cell must not be found wanting, or be skipped, when it is entered again.
    const QPointer<TGridColumn> column = HasColumn(GetCol()) ? &m_columns[GetCol()] : nullptr;
    const auto setStayAndNeed = [column](bool stay, bool need) {
        if (column) {
            column->SetStay(stay);
            column->SetNeed(need);
        }
    };
    const QScopeGuard restore(
        std::bind(setStayAndNeed, CurrentColumn().GetStay(), CurrentColumn().GetNeed()));
    const QScopedValueRollback internal(m_gate.internalMove, true);
    setStayAndNeed(true, false);

    PlaceCursor({GetCol(), GetFixedRows()});
    SetRowCount(rowCount);
    for (int row = GetFixedRows(); row < GetRowCount(); ++row) {
        for (int col = clearAll ? 0 : GetFixedCols(); col < GetColCount(); ++col)
            SetCells(col, row, {});
    }
    UpdateLine();
    SetCancel(GetCol(), GetRow());
    ReenterCell();
    return true;
}

void TQDBGrid::ClearAfterColumn(int col, int row)
{
    for (col = qMax(0, col); HasColumn(col); ++col)
        GetCellData(col, row)->SetAsString({});
}

void TQDBGrid::ClearAfterColumn(const QString& title, int row)
{
    if (const int col = GetFieldIndex(title); col >= 0)
        ClearAfterColumn(col, row);
}

void TQDBGrid::ClearLine(int index)
{
    index = RowOrCurrent(index);
    if (!IsDataRow(index))
        return;
    ClearRow(index);
    if (index == GetRow())
        SetCancel(GetCol(), GetRow());
    UpdateLine();
}

void TQDBGrid::DeleteLine(int index)
{
    index = RowOrCurrent(index);
    if (!IsDataRow(index))
        return;
    const QScopedValueRollback internal(m_gate.internalMove, true);
    const bool isLast = index == GetRowCount() - 1;
    if (index != GetRow())
        KeepTypedText();
    if (!isLast)
        GiveUpUncheckedText();

    ClearRow(index);
    if (!isLast)
        ShiftRow(index, GetRowCount() - 1);
    SetRowCount(qMax(GetFixedRows() + 1, GetRowCount() - 1));
    UpdateLine();
    SetCancel(GetCol(), GetRow());
    if (!isLast)
        ReenterCell();
}

bool TQDBGrid::InsertLine(int index)
{
    index = RowOrCurrent(index);
    if (!IsDataRow(index) || !CanHoldRows(GetRowCount() + 1))
        return false;
    const QScopedValueRollback internal(m_gate.internalMove, true);
    KeepTypedText();
    if (index == GetRow())
        GiveUpUncheckedText();

    // The last row moves up to the index only once it is surely an empty one.
    if (!AddEmptyRow())
        return false;
    ShiftRow(GetRowCount() - 1, index);
    UpdateLine();
    for (int col = GetFixedCols(); col < GetColCount(); ++col)
        FormatCell({col, GetRow()});
    SetCancel(GetCol(), GetRow());
    ReenterCell();
    return true;
}

/// A handler of the gate finds the text of the cell being left checked and accepted, and it stays.
void TQDBGrid::GiveUpUncheckedText()
{
    if (!m_gate.askingHandler)
        GetCancel();
}

bool TQDBGrid::AddEmptyRow()
{
    const QScopedValueRollback internal(m_gate.internalMove, true);
    const int rowCount = GetRowCount() + 1;
    SetRowCount(rowCount);
    return GetRowCount() == rowCount;
}

bool TQDBGrid::AppendLine()
{
    if (!AddEmptyRow())
        return false;
    SetCancel(GetCol(), GetRow());
    ReenterCell();
    return true;
}

void TQDBGrid::EndUpdate()
{
    setUpdatesEnabled(true);
    Repaint();
}

bool TQDBGrid::IsGridNull(int row)
{
    if (Assigned(&TQDBGrid::OnCheckRowIsNull)) {
        bool null = false;
        emit OnCheckRowIsNull(this, row, null);
        return null;
    }
    row = RowOrCurrent(row);
    if (!IsDataRow(row))
        return false;
    for (int col = GetFixedCols(); HasColumn(col); ++col) {
        if (CountsAsData(m_columns[col]) && cell::HoldsValue(m_columns[col].GetRules(), GetCells(col, row)))
            return false;
    }
    return true;
}

bool TQDBGrid::IsGridEmpty()
{
    for (int row = GetFixedRows(); row < GetRowCount(); ++row) {
        if (!IsGridNull(row))
            return false;
    }
    return true;
}

bool TQDBGrid::IsNull(int col, int row) const
{
    return IsBlank(GetCells(col, row));
}

} // namespace tavernwick
