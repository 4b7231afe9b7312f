// Construction, and keeping the grid in step with its column items.

#include <tavernwick/grid/QDBGrid.h>

#include <tavernwick/platform/controls/Registry.h>
#include <tavernwick/platform/text/Blanks.h>

#include <QScopedValueRollback>

namespace tavernwick {

namespace {

// Builds the grid and keeps three things in agreement: the column items, the base grid's columns,
// and the titles and row numbers that the grid writes itself. A change to the items goes through
// Refresh, which pushes their count and widths to the grid. A change to the grid's size or widths
// goes through SizeChanged or ColWidthsChanged, which carry it back to the items inside a bracket.
// The flag m_refreshing tells the two directions apart, so that neither sets off the other.
constexpr int NarrowestAutoSize = 4;

/// Runs the work unless it is running already, in this grid or another.
template <class Work>
void RunOnce(bool& running, Work work)
{
    // A nested call is dropped, not put off. The guard restores the flag even when the work
    // throws.
    if (running)
        return;
    const QScopedValueRollback guard(running, true);
    work();
}

bool BeginsInput(const QEvent& event)
{
    // An event with neither text types nothing, and must not make the grid finish a held key
    // early.
    if (event.type() == QEvent::InputMethod) {
        const auto& input = static_cast<const QInputMethodEvent&>(event);
        return !input.preeditString().isEmpty() || !input.commitString().isEmpty();
    }
    // A key that is a shortcut shows itself only by the second of these.
    return (event.type() == QEvent::KeyPress || event.type() == QEvent::ShortcutOverride) &&
           !static_cast<const QKeyEvent&>(event).isAutoRepeat();
}

} // namespace

void qdbgrid::Register()
{
    RegisterComponents(ComponentPage, {Describe<TQDBGrid>(QStringLiteral("tavernwick/grid/QDBGrid.h"),
                                                          QStringLiteral("Data-entry grid"))});
}

TQDBGrid::TQDBGrid(QWidget* parent) : TStringGrid(parent), TempFontHeight(FontHeight(font()))
{
    if (!std::exchange(FOnce, true))
        FComposission = false;

    SetDefaultDrawing(false);
    SetFixedColor(0xB0D0B0);
    SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goColSizing |
               goEditing | goAlwaysShowEditor | goThumbTracking);
    SetColCount(2);
    SetRowCount(2);
    connect(&GetInplaceEditor(), &TInplaceEdit::TextInserted, this, &TQDBGrid::CutEditorText);
}

bool TQDBGrid::event(QEvent* event)
{
    // This comes first: a commit that arrives while a held key's work is being finished must not
    // reach the cell halfway. Collect takes it only during Finish.
    if (event->type() == QEvent::InputMethod &&
        m_strokes.Collect(static_cast<QInputMethodEvent*>(event)->commitString()))
        return true;
    if (BeginsInput(*event)) {
        m_strokes.BeginInput();
        if (m_strokes.IsHolding() && FinishHeldKeyBefore(event))
            return true;
        if (IsTabPress(event) && !GetOptions().testFlag(goTabs))
            m_strokes.Press(vkTab, ShiftStateOf(*static_cast<QKeyEvent*>(event))); // in case the focus stays
    }
    return TStringGrid::event(event);
}

void TQDBGrid::Loaded()
{
    if (const int stop = FindStop(1); stop >= 0)
        PlaceCursor({stop, GetFixedRows()});
    Remember(GetCursor());
}

void TQDBGrid::SetStoredColumns(const QString& text)
{
    Guarded([&] { m_columns.SetText(text); });
}

void TQDBGrid::SetStoredGStrings(const QStringList& lines)
{
    Guarded([&] { SetGStrings(lines); });
}

TDateTime TQDBGrid::WarekiToDate(QString& code, const QString& mask) const
{
    // The date has to be read first, because the next line overwrites the code with its readable
    // text.
    const TDateTime date = m_eras.DateOf(code).value_or(EraTable::NoDate);
    code = m_eras.TextOf(code, Trim(mask));
    return date;
}

QRect TQDBGrid::GetBoxRect(int left, int top, int right, int bottom) const
{
    return BoxRect({QPoint(left, top), QPoint(right, bottom)});
}

void TQDBGrid::UpdateColumn(int index)
{
    CheckIndex(index, m_columns.GetCount());
    Refresh(index, index);
}

void TQDBGrid::UpdateColumns()
{
    Refresh(0, INT_MAX);
}

void TQDBGrid::Refresh(int firstColumn, int lastColumn)
{
    // RunOnce has the same test, but it would only skip the work; a nested call would still go on
    // to the resizing and painting below.
    if (m_refreshing)
        return;
    RunOnce(m_refreshing, [&] {
        // A grid has one column at least, and every column its item.
        if (m_columns.GetCount() == 0)
            m_columns.Add();
        SetColCount(m_columns.GetCount());
        // UpdateColumns passes INT_MAX as the last column, so it is HasColumn that ends the loop.
        for (int index = firstColumn; index <= lastColumn && HasColumn(index); ++index)
            ApplyColumn(index);
        Update();
    });
    Resize();
    // In the middle of a row operation there is nothing worth showing yet.
    m_gate.internalMove ? viewport()->update() : Repaint();
}

void TQDBGrid::ApplyColumn(int index)
{
    TGridColumn& column = m_columns[index];
    const bool fixed = index < GetFixedCols();
    // The cursor never stops in a fixed column, so it can demand no entry either. Only column 0
    // may number the rows, and only while it is fixed, which is what UpdateLine expects.
    if (fixed) {
        column.SetStay(false);
        column.SetNeed(false);
    }
    if (!fixed || index != 0)
        column.SetAutoSequence(-1);
    SetColWidths(index, column.GetWidth());
}

void TQDBGrid::Update()
{
    WriteTitles();
    UpdateLine();
}

void TQDBGrid::WriteTitles()
{
    // When the last fixed row goes, one more pass empties the old titles out of row 0. After that
    // the row is left alone.
    const bool showedTitles = std::exchange(m_showsTitles, GetFixedRows() > 0);
    if (!m_showsTitles && !showedTitles)
        return; // row 0 holds data
    for (int col = 0; col < GetColCount(); ++col)
        SetCells(col, 0, m_showsTitles ? ColumnAt(col).GetText() : QString());
    if (m_gate.cancelCell.y() == 0)
        Remember(GetCursor());
}

void TQDBGrid::UpdateLine()
{
    const TGridColumn& column = ColumnAt(0);
    const int first = column.GetAutoSequence();
    if (GetFixedCols() == 0 || first < 0)
        return;
    const int digits = column.GetNumericType() == ntgZeroFillInteger ? column.GetMaxLength() : 0;
    const int fixedRows = GetFixedRows();
    // The new value also sets validBelow back to 0, so every number is written again.
    if (m_rowNumbers.first != first || m_rowNumbers.digits != digits || m_rowNumbers.fixedRows != fixedRows)
        m_rowNumbers = {first, digits, fixedRows};

    // With first 1, one fixed row and 3 digits, row 3 gets 1 + 3 - 1 = 3, written "003". Rows
    // under validBelow are skipped: growing from 10 rows to 11 writes row 10 only. The sum is 64
    // bits wide, so a large first number cannot overflow.
    for (int row = qMax(fixedRows, m_rowNumbers.validBelow); row < GetRowCount(); ++row)
        SetCells(0, row, QString::number(qint64(first) + row - fixedRows).rightJustified(digits, u'0'));
    m_rowNumbers.validBelow = GetRowCount();
}

void TQDBGrid::CellsChanged(const QRect& cells)
{
    if (cells.left() == 0)
        m_rowNumbers.validBelow = qMin(m_rowNumbers.validBelow, cells.top());
}

void TQDBGrid::SizeChanged(int oldColCount, int oldRowCount)
{
    // Rows that are cut off and added again need new numbers: after going from 10 rows to 5 and
    // back, rows 5 to 9 are written.
    m_rowNumbers.validBelow = qMin(m_rowNumbers.validBelow, GetRowCount());
    if (!IsDataCell(m_gate.cancelCell))
        Remember(GetCursor());
    if (m_refreshing)
        return;

    // Inside, the gate refuses moves, and adding or deleting items cannot push a half-adjusted
    // count back to the grid. Both flags are restored before the bracket closes, as Refresh does
    // nothing while m_refreshing is set.
    m_columns.InBracket([&] {
        const QScopedValueRollback internal(m_gate.internalMove, true);
        const QScopedValueRollback refreshing(m_refreshing, true);
        if (GetColCount() != oldColCount) {
            while (m_columns.GetCount() < GetColCount())
                m_columns.Add();
            while (m_columns.GetCount() > GetColCount())
                m_columns.Delete(m_columns.GetCount() - 1);
        }
        UpdateLine();
        emit OnSizeChanged(this, oldColCount, oldRowCount);
    });
}

void TQDBGrid::ColWidthsChanged()
{
    static bool running = false;
    if (m_refreshing)
        return; // the width came from the item
    RunOnce(running, [this] {
        // Closing the bracket gives each column its item's width, which undoes a change that was refused.
        m_columns.InBracket([this] {
            const QScopedValueRollback internal(m_gate.internalMove, true);
            for (int col = 0; HasColumn(col); ++col) {
                if (m_columns[col].GetWidth() == GetColWidths(col))
                    continue;
                bool accept = true;
                emit OnColWidthChanged(this, col, GetRow(), accept);
                // The handler may have removed columns, so the index is checked again before the
                // item is touched.
                if (accept && HasColumn(col))
                    m_columns[col].SetWidth(GetColWidths(col));
            }
        });
    });
}

void TQDBGrid::Resize()
{
    static bool running = false;
    RunOnce(running, [this] {
        TStringGrid::Resize();
        FitAutoSizeColumn();
    });
}

void TQDBGrid::FitAutoSizeColumn()
{
    // In a client width of 300 with lines of 1, other columns of 80 and 100 leave 300 - 81 - 101 =
    // 118. When nothing is left, the column still gets NarrowestAutoSize.
    const int line = GetOptions() & (goVertLine | goFixedVertLine) ? GetGridLineWidth() : 0;
    TGridColumn* filling = nullptr;
    qint64 room = GetClientWidth();
    for (TGridColumn* column : m_columns.GetItems()) {
        if (column->GetAutoSize())
            filling = column;
        else
            room -= qint64(qMax(0, column->GetWidth())) + line;
    }
    if (filling)
        filling->SetWidth(int(qMax<qint64>(NarrowestAutoSize, room)));
}

void TQDBGrid::RowMoved(int from, int to)
{
    SetAndInvalidate(m_dragRow, -1);
    Update();
    TStringGrid::RowMoved(from, to);
}

void TQDBGrid::UpdateCells()
{
    // Visibility is tested before each row, so a hidden grid formats nothing. SetCancel runs in
    // either case.
    for (int row = GetFixedRows(); isVisible() && row < GetRowCount(); ++row) {
        for (int col = GetFixedCols(); col < GetColCount(); ++col)
            FormatCell({col, row});
    }
    SetCancel(GetCol(), GetRow());
}

} // namespace tavernwick
