// The string grid's scrolling and painting.

#include <tavernwick/platform/stringgrid/StringGrid.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/graphics/PainterCanvas.h>

#include <QScopedValueRollback>
#include <QScrollBar>

namespace tavernwick {

namespace {

constexpr TColor DataLineColor = 0xC0C0C0;
constexpr TColor FixedLineColor = 0x808080;

void ScrollAxis(GridAxis& axis, QScrollBar& bar, int first)
{
    const int highest = axis.FirstToShow(axis.count - 1);
    axis.first = std::clamp(first, axis.fixed, highest);
    // The range comes first because a scroll bar clamps its value to it. Setting the range may
    // itself move the value, so the comparison has to wait until then.
    bar.setRange(axis.fixed, highest);
    bar.setPageStep(axis.PageSize());
    if (bar.value() != axis.first)
        bar.setValue(axis.first);
}

// Scrolls no further than needed. With first at 10 and FirstToShow giving 8 for index 15, the view
// stays. If it gives 13 for index 20, first becomes 13, and an index of 5 above the view becomes
// first itself.
int FirstToInclude(const GridAxis& axis, int index)
{
    return std::clamp(axis.first, axis.FirstToShow(index), index);
}

} // namespace

void TStringGrid::UpdateLayout()
{
    // Room for a line is kept in all cells if either kind of cell has lines, so fixed and data
    // cells stay aligned. DrawLines then paints only the kinds that are asked for.
    m_cols.lineWidth = m_options & (goVertLine | goFixedVertLine) ? m_gridLineWidth : 0;
    m_rows.lineWidth = m_options & (goHorzLine | goFixedHorzLine) ? m_gridLineWidth : 0;
    m_cols.extent = viewport()->width();
    m_rows.extent = viewport()->height();
    viewport()->update();
    // The position is set again because the new extents change how far the view can scroll.
    ScrollTo({GetLeftCol(), GetTopRow()});
}

void TStringGrid::ScrollTo(QPoint topLeft)
{
    const QPoint before(GetLeftCol(), GetTopRow());
    {
        // Changing a bar calls scrollContentsBy, which would otherwise scroll back to the old row
        // while only the horizontal bar is up to date. The flag is restored before the event, so
        // its handler may scroll.
        const QScopedValueRollback setting(m_settingScrollBars, true);
        ScrollAxis(m_cols, *horizontalScrollBar(), topLeft.x());
        ScrollAxis(m_rows, *verticalScrollBar(), topLeft.y());
    }
    // Done even if the position stays, since a resize or a new column width can also move the
    // cell.
    if (m_editorMode)
        m_editor->setGeometry(CellRect(GetCol(), GetRow()));
    if (QPoint(GetLeftCol(), GetTopRow()) == before)
        return;
    viewport()->update();
    Guarded([this] { emit OnTopLeftChanged(this); });
}

void TStringGrid::ScrollIntoView(QPoint cell)
{
    // Before it shows, the view has no size yet, and any cell would seem to be out of sight.
    if (isVisible())
        ScrollTo({FirstToInclude(m_cols, cell.x()), FirstToInclude(m_rows, cell.y())});
}

void TStringGrid::scrollContentsBy(int, int)
{
    if (!m_settingScrollBars)
        ScrollTo({horizontalScrollBar()->value(), verticalScrollBar()->value()});
}

void TStringGrid::resizeEvent(QResizeEvent* event)
{
    UpdateLayout();
    WinControl::resizeEvent(event);
}

QRect TStringGrid::BoxRect(const QRect& cells) const
{
    const auto rows = m_rows.Between(cells.top(), cells.bottom());
    // Columns are looked up only if some row shows, so a value here also vouches for rows in the
    // next line.
    const auto columns = rows ? m_cols.Between(cells.left(), cells.right()) : std::nullopt;
    return columns ? QRect(columns->start, rows->start, columns->size, rows->size) : QRect();
}

void TStringGrid::Announce(const QRect& changedCells)
{
    // No row is less than a pixel high by default, so most rows of a large grid are ruled out at once.
    if (isVisible() && changedCells.top() - GetTopRow() < m_rows.extent)
        viewport()->update(BoxRect(changedCells));
    CellsChanged(changedCells);
}

void TStringGrid::Repaint()
{
    // While m_canvas is set, painting is under way, and repaint() would enter paintEvent again.
    // Then update() only queues another pass.
    m_canvas ? viewport()->update() : viewport()->repaint();
    Update();
}

TCanvas& TStringGrid::GetCanvas() const
{
    if (!m_canvas)
        throw Exception(QStringLiteral("描画中でなければキャンバスは使えません"));
    return *m_canvas;
}

void TStringGrid::paintEvent(QPaintEvent* event)
{
    TPainterCanvas canvas(viewport());
    // Declared after the canvas and so undone before it goes, even on an exception. No pointer to
    // the local canvas outlives the painting.
    const QScopedValueRollback<TCanvas*> painting(m_canvas, &canvas);
    canvas.FillRect(event->rect(), GetColor());

    // One cell that fails does not keep the others from being drawn, and the first failure stands for all.
    std::exception_ptr failure;
    const std::vector<GridAxis::Span> columns = m_cols.Visible();
    for (const GridAxis::Span& row : m_rows.Visible()) {
        for (const GridAxis::Span& column : columns) {
            const QPoint cell(column.index, row.index);
            const QRect rect(column.start, row.start, column.size, row.size);
            // The lines lie outside rect, so they are drawn before cells outside the repainted
            // area are skipped. The counts are checked for each cell because a drawing handler may
            // have lowered them since the spans were taken.
            DrawLines(cell, rect);
            if (!rect.intersects(event->rect()) || cell.x() >= m_cols.count || cell.y() >= m_rows.count)
                continue;
            try {
                if (m_defaultDrawing)
                    DrawDefault(cell, rect, StateOf(cell));
                DrawCell(cell.x(), cell.y(), rect, StateOf(cell));
            } catch (...) {
                failure = failure ? failure : std::current_exception();
            }
        }
    }
    DrawDragMark();
    if (failure)
        GuardedPaint([&] { std::rethrow_exception(failure); });
}

TGridDrawState TStringGrid::StateOf(QPoint cell) const
{
    TGridDrawState state;
    state.setFlag(gdFixed, !IsDataCell(cell));
    state.setFlag(gdSelected, GetSelection().contains(cell));
    state.setFlag(gdFocused, cell == m_cursor && Focused());
    return state;
}

/// Draws the lines to the right of a cell and below it.
void TStringGrid::DrawLines(QPoint cell, const QRect& rect)
{
    const bool fixed = !IsDataCell(cell);
    const TColor color = fixed ? FixedLineColor : DataLineColor;
    const QRect withLines = rect.adjusted(0, 0, m_cols.lineWidth, m_rows.lineWidth);
    if (m_options.testFlag(fixed ? goFixedVertLine : goVertLine))
        m_canvas->FillRect(withLines.adjusted(rect.width(), 0, 0, 0), color);
    if (m_options.testFlag(fixed ? goFixedHorzLine : goHorzLine))
        m_canvas->FillRect(withLines.adjusted(0, rect.height(), 0, 0), color);
}

void TStringGrid::DrawDefault(QPoint cell, const QRect& rect, TGridDrawState state)
{
    constexpr int Margin = 2;
    const bool marked = state.testFlag(gdSelected) && (Focused() || m_options.testFlag(goDrawFocusSelected));
    m_canvas->FillRect(rect, state.testFlag(gdFixed) ? m_fixedColor : marked ? clHighlight : GetColor());
    m_canvas->Font = font();
    m_canvas->FontColor = marked ? clHighlightText : clWindowText;
    m_canvas->DrawText(rect.adjusted(Margin, Margin, 0, 0), GetCells(cell.x(), cell.y()));
}

void TStringGrid::DrawCell(int col, int row, const QRect& rect, TGridDrawState state)
{
    emit OnDrawCell(this, col, row, rect, state);
}

/// Shows where the border or the row that is being dragged would land.
void TStringGrid::DrawDragMark()
{
    if (m_drag.kind == Drag::SizingColumn) {
        if (const auto column = m_cols.Between(m_drag.index, m_drag.index))
            m_canvas->FillRect({column->start + m_drag.value, 0, 1, m_rows.extent}, clBlack);
    } else if (m_drag.kind == Drag::MovingRow && m_drag.value != m_drag.index) {
        if (const auto row = m_rows.Between(m_drag.value, m_drag.value)) {
            // A row moved down lands below the row at its target, and one moved up lands above it:
            // from 2 to 5 the mark is under row 5, from 5 to 2 over row 2.
            const int edge = m_drag.value > m_drag.index ? row->End() : row->start;
            m_canvas->FillRect({0, edge - 1, m_cols.extent, 2}, clBlack);
        }
    }
}

} // namespace tavernwick
