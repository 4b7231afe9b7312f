// The string grid's size, cells and cursor.

#include <tavernwick/platform/stringgrid/StringGrid.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/system/Application.h>

#include <QScrollBar>

namespace tavernwick {

namespace {

/// Where an index ends up when the element at `from` moves to `to`.
int IndexAfterMove(int index, int from, int to)
{
    // Moving 1 to 3 turns 2 into 1 and 3 into 2, and leaves 4 alone: the gap closes first, then
    // the new place opens.
    if (index == from)
        return to;
    const int closedUp = index > from ? index - 1 : index;
    return closedUp >= to ? closedUp + 1 : closedUp;
}

// Default sizes pass a least value of 1, so that GridAxis::Visible gets through the view in a
// bounded number of steps. A single column or row may be 0.
int ValidSize(int pixels, int least = 0)
{
    return std::clamp(pixels, least, GridAxis::MaxSize);
}

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : WinControl(parent), m_editor(new TInplaceEdit(*this, viewport()))
{
    UseOwnColor(clWindow, QPalette::Base);
    // The focus stays on the grid while a cell is edited, so input method events arrive here.
    setAttribute(Qt::WA_InputMethodEnabled);
    // The first click of a double click may have opened the editor, which then gets the second.
    connect(m_editor, &TCustomEdit::OnDblClick, this, [this] { DblClick(); });
    connect(m_editor, &TInplaceEdit::PasteRequested, this,
            [this](const QString& text) { Guarded([&] { PasteIntoEditor(text); }); });
    // GridCells does not check its indexes, so it must have as many rows as the axis from the
    // start.
    m_cells.Resize(m_cols.count, m_rows.count);
    SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect);
}

void TStringGrid::SetOptions(TGridOptions options)
{
    options = m_options = KnownOr(*this, "Options", options, m_options);
    // The selection shrinks to the cursor, since a range may not be allowed under the new options.
    m_anchor = m_cursor;
    if (!HasEditor())
        HideEditor();
    horizontalScrollBar()->setTracking(options.testFlag(goThumbTracking));
    verticalScrollBar()->setTracking(options.testFlag(goThumbTracking));
    UpdateLayout();
}

bool TStringGrid::CanHold(const GridAxis& axis, int count) const
{
    // The axis is recognised by its address, so callers have to pass the member itself and not a
    // copy.
    const bool columns = &axis == &m_cols;
    const int most = columns ? MostCols : MostRows;
    if (count <= most)
        return true;
    ShowMessage(QStringLiteral("%1の数 %2 は多すぎます (%3 まで)")
                    .arg(columns ? QStringLiteral("列") : QStringLiteral("行"))
                    .arg(count)
                    .arg(most));
    return false;
}

void TStringGrid::SetCount(GridAxis& axis, int count)
{
    if (!CanHold(axis, count))
        return;
    const bool columns = &axis == &m_cols;
    // At least one column and row remain, which keeps `count - 1` a valid index for
    // GridAxis::Clamp.
    count = qMax(1, count);
    if (count == axis.count)
        return;
    // Growing can displace the cursor too: with 3 fixed wanted but a count of 2, only 1 is fixed;
    // a count of 5 makes it 3, and a cursor at 1 is then on a fixed cell.
    if (count <= (columns ? GetCol() : GetRow()) || axis.fixed != axis.wantedFixed)
        HideEditor(); // the cursor may have to move

    const int oldColCount = m_cols.count;
    const int oldRowCount = m_rows.count;
    axis.count = count;
    // The wish is kept in `wantedFixed`, so that a grid that shrinks and grows again gets its
    // fixed cells back.
    axis.fixed = qMin(axis.wantedFixed, count - 1);
    // Sizes past the end are forgotten, so columns or rows added later start at the default.
    axis.sizes.erase(axis.sizes.lower_bound(count), axis.sizes.end());
    m_cells.Resize(m_cols.count, m_rows.count);
    KeepCursorInside();
    // The hook runs last, when counts, cells and cursor agree again.
    Guarded([&] { SizeChanged(oldColCount, oldRowCount); });
}

void TStringGrid::SetFixed(GridAxis& axis, int count)
{
    HideEditor();
    // Stored before the early return, as the wish can change while the count still limits what is
    // really fixed.
    axis.wantedFixed = qMax(0, count);
    count = qMin(axis.wantedFixed, axis.count - 1);
    if (std::exchange(axis.fixed, count) == count)
        return;
    // The scrolling part starts over right after the fixed cells.
    axis.first = count;
    KeepCursorInside();
    Guarded([this] { FixedCountChanged(); });
}

// To be called after any change of the counts: it brings the cursor back among the cells that are
// not fixed, reduces the selection to it and drops a drag. CursorDisplaced is called only if the
// cursor really moved.
void TStringGrid::KeepCursorInside()
{
    const QPoint before = m_cursor;
    m_anchor = m_cursor = {m_cols.Clamp(GetCol()), m_rows.Clamp(GetRow())};
    m_drag = {};
    if (m_cursor != before)
        CursorDisplaced();
    UpdateLayout();
}

void TStringGrid::SetGridLineWidth(int width)
{
    m_gridLineWidth = ValidSize(width);
    UpdateLayout();
}

int TStringGrid::GetColWidths(int col) const
{
    CheckIndex(col, m_cols.count);
    return m_cols.Size(col);
}

void TStringGrid::SetColWidths(int col, int width)
{
    // GetColWidths also checks the index, before the map could take an entry for a column that
    // does not exist. The comparison is with the clamped width, so -5 on a column of width 0
    // changes nothing.
    if (GetColWidths(col) == ValidSize(width))
        return;
    m_cols.sizes[col] = ValidSize(width);
    UpdateLayout();
    ColWidthsChanged();
}

int TStringGrid::GetRowHeights(int row) const
{
    CheckIndex(row, m_rows.count);
    return m_rows.Size(row);
}

void TStringGrid::SetRowHeights(int row, int height)
{
    // The map would accept any index, so this check has to come first.
    CheckIndex(row, m_rows.count);
    m_rows.sizes[row] = ValidSize(height);
    UpdateLayout();
}

void TStringGrid::SetDefaultColWidth(int width)
{
    m_cols.defaultSize = ValidSize(width, 1);
    // Widths set one by one are given up, so that every column takes the new default.
    m_cols.sizes.clear();
    UpdateLayout();
    Guarded([this] { ColWidthsChanged(); });
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    m_rows.defaultSize = ValidSize(height, 1);
    m_rows.sizes.clear();
    UpdateLayout();
}

void TStringGrid::CheckCell(QPoint cell) const
{
    CheckIndex(cell.x(), m_cols.count);
    CheckIndex(cell.y(), m_rows.count);
}

bool TStringGrid::IsDataCell(QPoint cell) const
{
    // Clamping leaves just the cells that are not fixed as they are: with 1 fixed of 5, 0 becomes
    // 1 and 5 becomes 4, while 1 to 4 stay.
    return cell.x() == m_cols.Clamp(cell.x()) && cell.y() == m_rows.Clamp(cell.y());
}

QString TStringGrid::GetCells(int col, int row) const
{
    CheckCell({col, row});
    return m_cells.Get(col, row);
}

void TStringGrid::SetCells(int col, int row, const QString& text)
{
    SetCellBehindEditor({col, row}, text);
    // An assigned text wins over a typed one, even if the cell already held it and the call above
    // returned early.
    if (QPoint(col, row) == m_cursor && HasTypedText())
        ReloadEditor();
}

void TStringGrid::SetCellBehindEditor(QPoint cell, const QString& text)
{
    CheckCell(cell);
    if (m_cells.Get(cell.x(), cell.y()) == text)
        return;
    m_cells.Set(cell.x(), cell.y(), text);
    // Typed or composing text stays in the editor, and only the memory of what was loaded goes.
    // Otherwise the editor shows the new text.
    if (cell == m_cursor)
        HasTypedText() || m_editor->IsComposing() ? m_editor->ForgetLoadedText() : ReloadEditor();
    Announce({cell, cell});
}

void TStringGrid::ClearRow(int row)
{
    CheckIndex(row, m_rows.count);
    m_cells.ClearRow(row);
    if (row == GetRow())
        ReloadEditor();
    Announce({0, row, m_cols.count, 1});
}

void TStringGrid::ShiftRow(int from, int to)
{
    HideEditor();
    CheckIndex(from, m_rows.count);
    CheckIndex(to, m_rows.count);
    m_cells.MoveRow(from, to);
    // Every row between the two places has shifted as well: a move from 2 to 5 concerns the four
    // rows 2 to 5.
    Announce({0, qMin(from, to), m_cols.count, qAbs(to - from) + 1});
}

void TStringGrid::MoveRow(int from, int to)
{
    CellsAboutToMove();
    ShiftRow(from, to);
    // The cursor stays with its text rather than its place, and handlers of the move already see
    // it there.
    FollowMovedCells({GetCol(), IndexAfterMove(GetRow(), from, to)});
    RowMoved(from, to);
}

void TStringGrid::RowMoved(int from, int to)
{
    emit OnRowMoved(this, from, to);
}

void TStringGrid::MoveColumn(int from, int to)
{
    CellsAboutToMove();
    HideEditor();
    CheckIndex(from, m_cols.count);
    CheckIndex(to, m_cols.count);
    m_cells.MoveColumn(from, to);
    Announce({qMin(from, to), 0, qAbs(to - from) + 1, m_rows.count});
    FollowMovedCells({IndexAfterMove(GetCol(), from, to), GetRow()});
    emit OnColumnMoved(this, from, to);
}

void TStringGrid::FollowMovedCells(QPoint cell)
{
    // A cell that moved among the fixed ones cannot hold the cursor, which then takes the nearest
    // one that can.
    m_anchor = m_cursor = {m_cols.Clamp(cell.x()), m_rows.Clamp(cell.y())};
    CursorDisplaced();
    viewport()->update();
}

bool TStringGrid::SelectCell(int col, int row)
{
    // Without a handler, every cell may be selected.
    bool canSelect = true;
    emit OnSelectCell(this, col, row, canSelect);
    return canSelect;
}

bool TStringGrid::MoveColRow(int col, int row)
{
    const QPoint cell(col, row);
    CheckCell(cell);
    // The gate's handlers may have taken the cell away.
    if (!IsDataCell(cell) || !SelectCell(col, row) || !IsDataCell(cell))
        return false;
    // Read before PlaceCursor, which hides the editor.
    const bool goesOnEditing = m_editorMode && m_options.testFlag(goAlwaysShowEditor);
    PlaceCursor(cell);
    if (goesOnEditing)
        ShowEditor();
    return true;
}

void TStringGrid::MoveIfElsewhere(QPoint cell, bool extendsSelection)
{
    // Kept because a successful move sets the anchor to the cursor. It is checked again
    // afterwards, since handlers may have changed the grid.
    const QPoint anchor = m_anchor;
    // A range needs goRangeSelect without goEditing.
    const bool selectsRange = extendsSelection && (m_options & (goRangeSelect | goEditing)) == goRangeSelect;
    if (cell != m_cursor && MoveColRow(cell.x(), cell.y()) && selectsRange && IsDataCell(anchor))
        m_anchor = anchor;
}

void TStringGrid::PlaceCursor(QPoint cell)
{
    HideEditor();
    m_anchor = m_cursor = {m_cols.Clamp(cell.x()), m_rows.Clamp(cell.y())};
    viewport()->update();
    // Scrolls only once the cursor is at its new cell.
    ScrollIntoView(m_cursor);
}

QRect TStringGrid::GetSelection() const
{
    // The two corners may come in any order, and both are included: anchor (3, 4) and cursor (1,
    // 2) give 3 by 3 cells from (1, 2).
    QRect cells = QRect::span(m_anchor, m_cursor);
    if (m_options.testFlag(goRowSelect)) {
        cells.setLeft(m_cols.fixed);
        cells.setRight(m_cols.count - 1);
    }
    return cells;
}

} // namespace tavernwick
