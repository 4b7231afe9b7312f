// Drawing the cells, and the highlight of a row that is being dragged.

#include <tavernwick/grid/QDBGrid.h>

#include <tavernwick/common/Split.h>
#include <tavernwick/grid/private/CellText.h>
#include <tavernwick/platform/graphics/Gradient.h>
#include <tavernwick/platform/text/Blanks.h>

#include <QScopeGuard>

namespace tavernwick {

namespace {

// Paints one cell for each DrawCell call and highlights the row whose header is being dragged.
// DrawCell loads the public Temp values from the column, offers them to OnDrawCellEx, and passes
// the answer to a CellPainter that lives for that cell alone. The painter fills the background
// first and then writes the text, taking titles and data cells along separate paths. The mouse
// methods and the painting share m_dragRow and m_dragMoved, which decide the dragged row's colour
// and hide its selection.
constexpr TColor DraggedRowColor = 0xC68582;

/// A colour that came from a form is a plain one, also where it was a system colour when the form was saved.
bool LookAlike(TColor one, TColor other)
{
    return one == other || one.ToQColor() == other.ToQColor();
}

} // namespace

/// Draws one cell.
class TQDBGrid::CellPainter
{
public:
    // Only a cell in a fixed row is a title. A cell in a fixed column below takes the data path,
    // with gdFixed in its state. A selected cell is marked only if the grid has the focus or
    // goDrawFocusSelected is set.
    CellPainter(TQDBGrid& grid, QPoint cell, const QRect& rect, TGridDrawState state)
        : m_grid(grid), m_canvas(grid.GetCanvas()), m_cell(cell), m_rect(rect), m_state(state),
          m_isTitle(cell.y() < grid.GetFixedRows()),
          m_isMarked(state.testFlag(gdSelected) &&
                     (grid.Focused() || grid.GetOptions().testFlag(goDrawFocusSelected)))
    {
    }

    // Has to run before OnDrawCellEx, so that the handler finds this cell's values and not those
    // of the cell before. TempText is not set here; DrawCell clears it.
    void SetTempValues()
    {
        const TGridColumn& column = Column();
        m_grid.TempLayout = column.GetLayout();
        m_grid.TempGradient = m_grid.m_gradient;
        if (m_isTitle) {
            m_grid.TempAlignment = column.GetTitleAlignment();
            m_grid.TempColor = m_grid.GetFixedColor();
            m_grid.TempFontColor = column.GetFontColor();
            m_grid.TempFontHeight = column.GetFontHeight();
        } else {
            m_grid.TempAlignment = column.GetAlignment();
            m_grid.TempColor = m_isMarked ? m_grid.m_selectedColor : column.GetCellColor();
            m_grid.TempFontColor = m_isMarked ? clHighlightText : column.GetCellFontColor();
            m_grid.TempFontHeight = column.GetCellFontHeight();
        }
        // Replaces the colour chosen above, so that a gradient runs from TempColor to
        // TempGradientColor and a handler can change either end.
        if (m_grid.m_gradient && !m_grid.IsDataCell(m_cell)) {
            m_grid.TempColor = m_grid.m_gradientStartColor;
            m_grid.TempGradientColor = m_grid.m_gradientEndColor;
        }
    }

    void Draw(TQDrawAction need)
    {
        // Must be set before the filling and writing, which read it. The answer daNotBoth must not
        // get here, because it would pass both tests below and draw everything; DrawCell holds it
        // back.
        m_usesTemp = need == daTemp;
        if (need != daNotFill)
            m_isTitle ? FillTitle() : FillData();
        if (need != daNotText)
            m_isTitle ? WriteTitle() : WriteData();
    }

private:
    const TGridColumn& Column() const { return m_grid.ColumnAt(m_cell.x()); }
    QString CellText() const { return m_grid.GetCells(m_cell.x(), m_cell.y()); }
    // Only a column without Stay shows its fixed text, and one of nothing but blanks counts as
    // none. Where there is one, it goes before a handler's TempText.
    QString FixedText() const { return Column().GetStay() ? QString() : Trim(Column().GetFixedText()); }
    /// What is drawn in place of the cell's own text, if anything.
    QString Substitute() const { return FixedText().isEmpty() ? m_grid.TempText : FixedText(); }
    int Gap() const { return Bounded(Column().GetGap()); }

    void FillGradient(TGradientDirection direction)
    {
        TColor start = m_grid.TempColor;
        TColor end = m_grid.TempGradientColor;
        if (m_grid.m_invertGradient)
            std::swap(start, end);
        (m_grid.m_gradientType == qdbgrid::gtDual ? DualGradientFill : GradientFill)(m_canvas, m_rect, start,
                                                                                     end, direction);
    }

    void FillTitle()
    {
        if (!m_grid.TempGradient)
            return m_canvas.FillRect(m_rect, m_grid.TempColor);
        // The corner setting applies only where fixed rows and fixed columns meet; the other
        // titles run vertically.
        switch (m_cell.x() < m_grid.GetFixedCols() ? m_grid.m_corner : qdbgrid::ltgdVertical) {
        case qdbgrid::ltgdVertical:
            return FillGradient(gdVertical);
        case qdbgrid::ltgdHorizontal:
            return FillGradient(gdHorizontal);
        case qdbgrid::ltgdStartColor:
            return m_canvas.FillRect(m_rect, m_grid.TempColor);
        case qdbgrid::ltgdEndColor:
            return m_canvas.FillRect(m_rect, m_grid.TempGradientColor);
        case qdbgrid::ltgdFixedColor:
            return m_canvas.FillRect(m_rect, m_grid.GetFixedColor());
        }
    }

    TColor DataColor() const
    {
        const TColor own = Column().GetCellColor();
        // The first rule that applies wins: marked, dragged, handler's colour, fixed, shaded. A
        // marked cell without the focus takes TempColor even without daTemp, which is the selected
        // colour unless a handler changed it.
        if (m_isMarked)
            return m_grid.Focused() && !m_usesTemp ? m_grid.m_selectedColor : m_grid.TempColor;
        if (m_cell.y() == m_grid.m_dragRow)
            return DraggedRowColor;
        if (m_usesTemp)
            return m_grid.TempColor;
        // A fixed cell whose column colour is clWindow takes the grid's fixed colour; any other
        // colour is kept.
        if (m_state.testFlag(gdFixed))
            return own == clWindow ? m_grid.GetFixedColor() : own;
        // Rows are counted from the top of the grid, titles included: with one fixed row, rows 2,
        // 4 and 6 are shaded, which are the second, fourth and sixth data rows.
        const bool shaded = m_grid.m_twoTone && m_cell.y() % 2 == 0 && LookAlike(own, m_grid.GetColor());
        return shaded ? m_grid.m_twoToneColor : m_grid.TempColor;
    }

    void FillData()
    {
        // Once a drag has moved, DrawCell takes gdFixed out of the state, so the header of that
        // row ends up in DataColor and gets DraggedRowColor.
        if (m_state.testFlag(gdFixed) && m_grid.TempGradient)
            FillGradient(gdHorizontal);
        else
            m_canvas.FillRect(m_rect, DataColor());
    }

    QString BrokenIntoLines(const QString& text) const
    {
        // With the mark ';' the text "Unit;price" becomes two lines.
        QStringList lines;
        Line_GetS(text, m_grid.m_wordWrapChar, lines);
        return lines.join(u"\r\n");
    }

    /// The rectangle without the indent on the side to which the text is aligned.
    QRect Indented(TAlignment alignment) const
    {
        // With a grid line of 1 and a gap of 2, left-aligned text starts 3 pixels in. Centred text
        // keeps the whole width.
        const int indent = m_grid.GetGridLineWidth() + Gap();
        return m_rect.adjusted(alignment == taLeftJustify ? indent : 0, 0,
                               alignment == taRightJustify ? -indent : 0, 0);
    }

    void WriteTitle()
    {
        const TGridColumn& column = Column();
        const TAlignment alignment = m_usesTemp ? m_grid.TempAlignment : column.GetTitleAlignment();
        m_canvas.Font = m_grid.FontOfHeight(m_usesTemp ? m_grid.TempFontHeight : column.GetFontHeight());
        m_canvas.FontColor = m_usesTemp ? m_grid.TempFontColor : column.GetFontColor();

        const QString text = BrokenIntoLines(Substitute().isEmpty() ? CellText() : Substitute());
        const TTextBlock block(m_canvas.Font, text, {.WordBreak = column.GetWordWrap()}, m_rect.width());
        QRect rect = column.GetWordWrap() ? m_rect : Indented(alignment);
        // A block 14 high in a cell of 20 with a gap of 1 moves down by 3 + 1. One that is taller
        // than the cell moves by the gap only, so its first line stays in view.
        rect.setTop(rect.top() + qMax(0, rect.height() - block.Height()) / 2 + Gap());
        m_canvas.DrawText(rect, block, alignment);
    }

    /// The cell's text under the mask and the rule for zeros. A mask that does not fit is reported, and the
    /// text shows as it is.
    QString ValueText()
    {
        const TGridColumn& column = Column();
        const ColumnRules& rules = column.GetRules();
        const QString text = CellText();
        // A numeric cell without a value shows "0" if the column shows zeros and has no Stay, and
        // nothing if it neither shows zeros nor has Need. In the other cases, and when the cell is
        // marked, its text goes through the mask.
        const bool writesZero = rules.showsZero && !column.GetStay();
        const bool hidesZero = !rules.showsZero && !column.GetNeed();
        if (rules.IsNumeric() && !m_isMarked && (writesZero || hidesZero) && !cell::HoldsValue(rules, text))
            return writesZero ? QStringLiteral("0") : QString();
        try {
            return cell::Masked(rules, text, m_grid.m_eras, column.GetMask());
        } catch (const EConvertError&) {
            // Kept for WriteData, which throws it again once the plain text has been drawn. Thrown
            // here, it would leave the cell without text.
            m_failure = std::current_exception();
            return text;
        }
    }

    QString DataText()
    {
        const QString text = Substitute().isEmpty() ? ValueText() : Substitute();
        const TStringList& lookup = Column().GetLookup();
        if (lookup.GetCount() == 0 || !m_grid.TempText.isEmpty() || m_grid.IsDesigning())
            return Column().GetWordWrap() ? BrokenIntoLines(text) : text;
        // The text serves as an index from 0, so "2" shows the third line of the lookup. An index
        // outside the list leaves the text as it is. A handler's TempText is never looked up.
        const int line = CommaStrToInt(text);
        return line >= 0 && line < lookup.GetCount() ? BrokenIntoLines(lookup[line]) : text;
    }

    void ChooseDataFont()
    {
        TColor color = m_grid.TempFontColor;
        int height = m_grid.TempFontHeight;
        // Fixed text gets its own height only in a marked cell or where the font colour is not
        // clBlack. A selected cell does not get the fixed colour.
        if (!m_usesTemp && !FixedText().isEmpty() && (m_isMarked || color != clBlack)) {
            height = Column().GetFixedFontHeight();
            if (!m_state.testFlag(gdSelected))
                color = Column().GetFixedFontColor();
        }
        m_canvas.Font = m_grid.FontOfHeight(height);
        m_canvas.FontColor = color;
    }

    void WriteData()
    {
        if (const QString text = DataText(); !text.isEmpty()) {
            // The font has to be on the canvas before the block is made, because the block is
            // measured with it.
            ChooseDataFont();
            QRect rect = Indented(m_grid.TempAlignment);
            const TTextBlock block(m_canvas.Font, text, {.WordBreak = true}, rect.width());
            // In a cell 20 high a block of 14 leaves 6: centred text moves down by 3, bottom text
            // by 6 less the gap. Text that fills the cell or overflows it starts at the top.
            if (const int spare = rect.height() - block.Height(); spare > 0 && m_grid.TempLayout != tlTop)
                rect.setTop(rect.top() + (m_grid.TempLayout == tlCenter ? spare / 2 : spare - Gap()));
            m_canvas.DrawText(rect, block, m_grid.TempAlignment);
        }
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

    TQDBGrid& m_grid;
    TCanvas& m_canvas;
    const QPoint m_cell;
    const QRect m_rect;
    const TGridDrawState m_state;
    const bool m_isTitle;
    /// Whether it is drawn as selected.
    const bool m_isMarked;
    bool m_usesTemp = false;
    std::exception_ptr m_failure;
};

void TQDBGrid::DrawCell(int col, int row, const QRect& rect, TGridDrawState state)
{
    // While items and columns differ in number, a column without its item is not painted.
    if (!HasColumn(col))
        return;
    // The dragged row shows no selection, and once the drag is under way its header loses its gradient too.
    if (row == m_dragRow)
        state &= m_dragMoved ? TGridDrawState() : gdFixed;
    // SetTempValues renews the other values for each cell but not this one, so a text left behind
    // would show in the next cell too. The guard clears it even when Draw throws.
    const QScopeGuard forThisCellOnly([this] { TempText.clear(); });

    CellPainter painter(*this, {col, row}, rect, state);
    painter.SetTempValues();
    TCanvas& canvas = GetCanvas();
    // The text of the cell before has left its font and colour on the canvas. The base class and
    // the handler are to start from the same settings in each cell.
    canvas.Pen = {clWindowText};
    canvas.Brush = {GetColor()};
    canvas.Font = font();
    canvas.FontColor = clWindowText;
    TStringGrid::DrawCell(col, row, rect, state);

    TQDrawAction need = daAll;
    emit OnDrawCellEx(this, col, row, rect, state, need);
    if (need != daNotBoth)
        painter.Draw(need);
}

void TQDBGrid::SetTempFontSize(int size)
{
    // Different heights can come to the same whole size, so setting the present size again must
    // not disturb the exact height.
    if (size != GetTempFontSize())
        TempFontHeight = FontSizeToHeight(size);
}

/// Kept, because a font that is made anew for each cell has to find its glyphs anew.
const QFont& TQDBGrid::FontOfHeight(int height)
{
    // The kept fonts derive from the grid's font and are dropped when that changes. Adding a
    // height does not invalidate references returned earlier, but clearing the map does.
    if (m_fontsBase != font()) {
        m_fontsBase = font();
        m_fonts.clear();
    }
    if (!m_fonts.contains(height))
        m_fonts.emplace(height, WithHeight(font(), height));
    return m_fonts.at(height);
}

int TQDBGrid::RowHeaderAt(int x, int y) const
{
    const QPoint cell = MouseCoord(x, y);
    // Titles are excluded by IsDataRow, so pressing on the corner starts no drag.
    return cell.x() >= 0 && cell.x() < GetFixedCols() && IsDataRow(cell.y()) ? cell.y() : -1;
}

void TQDBGrid::MouseDown(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    m_direction = crGoodCol; // a click never skips
    m_strokes.Reset();
    TStringGrid::MouseDown(button, shift, x, y);
    const bool drags = button == Qt::LeftButton && GetOptions().testFlag(goRowMoving);
    SetAndInvalidate(m_dragRow, drags ? RowHeaderAt(x, y) : -1);
    m_dragMoved = false;
}

void TQDBGrid::MouseMove(TShiftState shift, int x, int y)
{
    TStringGrid::MouseMove(shift, x, y);
    if (m_dragRow < 0)
        return;
    // The button was let go without a MouseUp arriving here, so the highlight ends now.
    if (!shift.testFlag(ssLeft))
        return SetAndInvalidate(m_dragRow, -1);
    // Away from the row headers the last row stays highlighted. Once set, m_dragMoved stays true
    // even when the pointer returns to the first row.
    if (const int row = RowHeaderAt(x, y); row >= 0 && row != m_dragRow) {
        SetAndInvalidate(m_dragRow, row);
        m_dragMoved = true;
    }
}

void TQDBGrid::MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    // The highlight goes first, so that whatever the base class does on the release finds no
    // dragged row.
    SetAndInvalidate(m_dragRow, -1);
    TStringGrid::MouseUp(button, shift, x, y);
}

} // namespace tavernwick
