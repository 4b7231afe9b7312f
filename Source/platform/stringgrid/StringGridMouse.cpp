// The string grid's mouse: choosing cells, sizing columns and moving rows.

#include <tavernwick/platform/stringgrid/StringGrid.h>

namespace tavernwick {

namespace {

/// How far from a border the mouse still takes hold of it. No column is dragged narrower than that.
constexpr int GripWidth = 4;

} // namespace

// A border is held within 3 pixels on either side: one at 100 answers to x from 97 to 103. It
// works only in the fixed rows, and fixed columns cannot be sized.
int TStringGrid::BorderAt(int x, int y) const
{
    const int row = m_rows.IndexAt(y);
    if (!m_options.testFlag(goColSizing) || row < 0 || row >= m_rows.fixed)
        return -1;
    for (const GridAxis::Span& column : m_cols.Visible()) {
        if (column.index >= m_cols.fixed && qAbs(x - column.End()) < GripWidth)
            return column.index;
    }
    return -1;
}

void TStringGrid::PressCell(QPoint cell, TShiftState shift)
{
    // Worked out before the move, since afterwards the cursor would be on the pressed cell in any
    // case but a refusal.
    const bool opensEditor = cell == m_cursor || m_options.testFlag(goAlwaysShowEditor);
    // A press on the cursor's own cell moves nothing, so an old block has to be collapsed here.
    if (!shift.testFlag(ssShift))
        SetAndInvalidate(m_anchor, m_cursor);
    MoveIfElsewhere(cell, shift.testFlag(ssShift));
    // The move was refused, so neither editing nor dragging starts.
    if (cell != m_cursor)
        return;
    if (opensEditor)
        ShowEditor();
    if (!HasEditor())
        m_drag = {Drag::Selecting};
}

void TStringGrid::MouseDown(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    SetAndInvalidate(m_drag, {});
    if (button == Qt::LeftButton) {
        const QPoint cell = MouseCoord(x, y);
        if (const int column = BorderAt(x, y); column >= 0)
            m_drag = {Drag::SizingColumn, column, m_cols.Size(column)};
        else if (IsDataCell(cell))
            PressCell(cell, shift);
        else if (m_options.testFlag(goRowMoving) && cell.x() >= 0 && cell.y() >= m_rows.fixed)
            m_drag = {Drag::MovingRow, cell.y(), cell.y()};
    }
    WinControl::MouseDown(button, shift, x, y);
}

void TStringGrid::MouseMove(TShiftState shift, int x, int y)
{
    if (!shift.testFlag(ssLeft) && m_drag.kind != Drag::None)
        SetAndInvalidate(m_drag, {}); // the release went elsewhere
    switch (m_drag.kind) {
    case Drag::None:
        BorderAt(x, y) >= 0 ? viewport()->setCursor(Qt::SplitHCursor) : viewport()->unsetCursor();
        break;
    case Drag::Selecting:
        MoveIfElsewhere({m_cols.IndexNear(x), m_rows.IndexNear(y)}, true);
        break;
    case Drag::SizingColumn:
        // The column keeps its real width until the button is released. If it starts at 40, the
        // mouse at 90 gives 50, and at 30 it gives the least width, 4.
        if (const auto column = m_cols.Between(m_drag.index, m_drag.index))
            SetAndInvalidate(m_drag.value, qMax(GripWidth, x - column->start));
        break;
    case Drag::MovingRow:
        SetAndInvalidate(m_drag.value, m_rows.IndexNear(y));
        ScrollIntoView({GetLeftCol(), m_drag.value});
        break;
    }
    WinControl::MouseMove(shift, x, y);
}

void TStringGrid::MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    const Drag drag = m_drag;
    // The drag ends before the width or the row is changed, so a handler that runs meanwhile, or
    // an exception, does not find it still going on.
    SetAndInvalidate(m_drag, {});
    if (drag.kind == Drag::SizingColumn)
        SetColWidths(drag.index, drag.value);
    else if (drag.kind == Drag::MovingRow && drag.value != drag.index)
        MoveRow(drag.index, drag.value);
    WinControl::MouseUp(button, shift, x, y);
}

} // namespace tavernwick
