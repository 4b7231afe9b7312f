#pragma once

#include <tavernwick/platform/graphics/Canvas.h>
#include <tavernwick/platform/stringgrid/GridAxis.h>
#include <tavernwick/platform/stringgrid/GridCells.h>
#include <tavernwick/platform/stringgrid/InplaceEdit.h>

#include <QAbstractScrollArea>

namespace tavernwick::stringgrid {
Q_NAMESPACE

enum TGridOption {
    goNone = 0,
    goFixedVertLine = 1 << 0,
    goFixedHorzLine = 1 << 1,
    goVertLine = 1 << 2,
    goHorzLine = 1 << 3,
    goRangeSelect = 1 << 4,       ///< Shift and dragging select a block, unless goEditing is set
    goDrawFocusSelected = 1 << 5, ///< the selection shows also while the grid lacks the focus
    goColSizing = 1 << 6,
    goRowMoving = 1 << 7,
    goEditing = 1 << 8,
    goTabs = 1 << 9,              ///< Tab moves through the cells, and not to the next control
    goRowSelect = 1 << 10,        ///< whole rows are selected, and nothing is edited
    goAlwaysShowEditor = 1 << 11, ///< one click opens the editor, and a move does not by itself close it
    goThumbTracking = 1 << 12,    ///< the view follows a scroll bar while it is dragged
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)
Q_FLAG_NS(TGridOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridOptions)

enum TGridDrawFlag { gdSelected = 1 << 0, gdFocused = 1 << 1, gdFixed = 1 << 2 };
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

} // namespace tavernwick::stringgrid

namespace tavernwick {
using namespace stringgrid;

/// A table of texts with fixed rows at the top and fixed columns at the left. The cursor is always on one of
/// the other cells, the data cells. A column or row outside the grid throws EListError. Positions in pixels
/// are those of viewport(), and a QPoint or QRect of cells has columns for x and rows for y.
class TStringGrid : public WinControl<QAbstractScrollArea>
{
    Q_OBJECT
    TAVERNWICK_LOADING_BEGINS
    TAVERNWICK_COLOR_PROPERTIES
    Q_PROPERTY(int ColCount READ GetColCount WRITE SetColCount)
    Q_PROPERTY(int RowCount READ GetRowCount WRITE SetRowCount)
    Q_PROPERTY(int FixedCols READ GetFixedCols WRITE SetFixedCols)
    Q_PROPERTY(int FixedRows READ GetFixedRows WRITE SetFixedRows)
    Q_PROPERTY(int DefaultColWidth READ GetDefaultColWidth WRITE SetDefaultColWidth)
    Q_PROPERTY(int DefaultRowHeight READ GetDefaultRowHeight WRITE SetDefaultRowHeight)
    Q_PROPERTY(bool DefaultDrawing READ GetDefaultDrawing WRITE SetDefaultDrawing)
    Q_PROPERTY(QColor FixedColor READ GetFixedColor WRITE SetFixedColor)
    Q_PROPERTY(int GridLineWidth READ GetGridLineWidth WRITE SetGridLineWidth)
    Q_PROPERTY(tavernwick::stringgrid::TGridOptions Options READ GetOptions WRITE SetOptions)
    TAVERNWICK_POPUP_MENU_PROPERTY

public:
    explicit TStringGrid(QWidget* parent = nullptr);

    /// The most columns and rows that a grid holds. A larger count is refused with a message, and the count
    /// stays as it was; a count below 1 is taken as 1.
    static constexpr int MostCols = 1'000;
    static constexpr int MostRows = 200'000;

    // There is always one data cell at least: while the count leaves none, fewer columns or rows are fixed
    // than were asked for.
    int GetColCount() const { return m_cols.count; }
    int GetRowCount() const { return m_rows.count; }
    int GetFixedCols() const { return m_cols.fixed; }
    int GetFixedRows() const { return m_rows.fixed; }
    void SetColCount(int count) { SetCount(m_cols, count); }
    void SetRowCount(int count) { SetCount(m_rows, count); }
    void SetFixedCols(int count) { SetFixed(m_cols, count); }
    void SetFixedRows(int count) { SetFixed(m_rows, count); }

    QString GetCells(int col, int row) const;
    /// The text also replaces what is being typed into that cell.
    void SetCells(int col, int row, const QString& text);
    /// The cursor stays with the texts that it is on.
    void MoveRow(int from, int to);
    void MoveColumn(int from, int to);

    int GetColWidths(int col) const;
    void SetColWidths(int col, int width);
    int GetRowHeights(int row) const;
    void SetRowHeights(int row, int height);
    // Setting a default gives that size to every column or row.
    int GetDefaultColWidth() const { return m_cols.defaultSize; }
    void SetDefaultColWidth(int width);
    int GetDefaultRowHeight() const { return m_rows.defaultSize; }
    void SetDefaultRowHeight(int height);

    /// Whether backgrounds and texts are drawn before DrawCell is called.
    bool GetDefaultDrawing() const { return m_defaultDrawing; }
    void SetDefaultDrawing(bool draw) { SetAndInvalidate(m_defaultDrawing, draw); }
    TColor GetFixedColor() const { return m_fixedColor; }
    void SetFixedColor(TColor color) { SetAndInvalidate(m_fixedColor, color); }
    int GetGridLineWidth() const { return m_gridLineWidth; }
    void SetGridLineWidth(int width);
    TGridOptions GetOptions() const { return m_options; }
    void SetOptions(TGridOptions options);

    // The cursor. Every move asks SelectCell, and a fixed cell is refused.
    int GetCol() const { return m_cursor.x(); }
    int GetRow() const { return m_cursor.y(); }
    QPoint GetCursor() const { return m_cursor; }
    void SetCol(int col) { MoveIfElsewhere({col, GetRow()}); }
    void SetRow(int row) { MoveIfElsewhere({GetCol(), row}); }
    /// Returns whether the cell was accepted, and then scrolls it into view.
    bool MoveColRow(int col, int row);
    QRect GetSelection() const;

    // The first column and row that show after the fixed ones.
    int GetLeftCol() const { return m_cols.first; }
    int GetTopRow() const { return m_rows.first; }
    void SetLeftCol(int col) { ScrollTo({col, GetTopRow()}); }
    void SetTopRow(int row) { ScrollTo({GetLeftCol(), row}); }
    int GetClientWidth() const { return viewport()->width(); }
    /// Empty for a cell that does not show.
    QRect CellRect(int col, int row) const { return BoxRect({col, row, 1, 1}); }
    /// The cell at a position; -1 where there is no column or no row.
    QPoint MouseCoord(int x, int y) const { return {m_cols.IndexAt(x), m_rows.IndexAt(y)}; }

    // Typing, F2 or a click opens the editor on the current cell. Its text reaches the cell when it closes.
    TInplaceEdit& GetInplaceEditor() const { return *m_editor; }
    bool GetEditorMode() const { return m_editorMode; }
    void SetEditorMode(bool open) { open ? ShowEditor() : HideEditor(); }
    void ShowEditor();
    void HideEditor();

    /// For the handlers of the drawing events; at any other time it throws.
    TCanvas& GetCanvas() const;
    void Repaint() override;

    QSize sizeHint() const override { return {320, 120}; }
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    TAVERNWICK_WINCONTROL_EVENTS
    void OnSelectCell(QObject* sender, int col, int row, bool& canSelect);
    void OnDrawCell(QObject* sender, int col, int row, QRect rect, tavernwick::TGridDrawState state);
    void OnSetEditText(QObject* sender, int col, int row, const QString& text);
    void OnRowMoved(QObject* sender, int from, int to);
    void OnColumnMoved(QObject* sender, int from, int to);
    void OnTopLeftChanged(QObject* sender);

protected:
    /// The gate: whether the cursor may go to a cell.
    virtual bool SelectCell(int col, int row);
    virtual void DrawCell(int col, int row, const QRect& rect, TGridDrawState state);

    virtual void SizeChanged(int /*oldColCount*/, int /*oldRowCount*/) {}
    virtual void FixedCountChanged() {}
    virtual void ColWidthsChanged() {}
    virtual void CellsChanged(const QRect& /*cells*/) {}
    virtual void CellsAboutToMove() {}
    virtual void RowMoved(int from, int to);
    /// The cursor's cell has moved or is gone, and the cursor has followed without asking the gate.
    virtual void CursorDisplaced() {}

    /// Whether the options allow for an editor at all.
    bool HasEditor() const { return (m_options & (goEditing | goRowSelect)) == goEditing; }
    bool HasTypedText() const { return m_editorMode && m_editor->HasTypedText(); }
    virtual bool CanEditShow() const { return HasEditor() && !IsDesigning(); }
    /// Just before the editor opens.
    virtual void PrepareEditor() {}
    /// A text that the user pastes into the open editor. Here it goes in as it is.
    virtual void PasteIntoEditor(const QString& text);
    /// The editor has closed with a changed text.
    virtual void SetEditText(int col, int row, const QString& text);

    bool IsDataCell(QPoint cell) const;
    /// Whether the grid can hold so many rows. When it cannot, the user is told, as SetRowCount would.
    bool CanHoldRows(int count) const { return CanHold(m_rows, count); }
    /// Moves the cursor to the nearest data cell without asking the gate.
    void PlaceCursor(QPoint cell);
    /// Like SetCells, but what the user has typed stays in the editor.
    void SetCellBehindEditor(QPoint cell, const QString& text);
    void ClearRow(int row);
    /// Moves the texts of a row, and leaves the cursor at its place.
    void ShiftRow(int from, int to);
    /// What shows of a block of cells.
    QRect BoxRect(const QRect& cells) const;

    template <class Value>
    void SetAndInvalidate(Value& member, const Value& value)
    {
        member = value;
        viewport()->update();
    }

    bool WantsTab(TShiftState) const override { return m_options.testFlag(goTabs); }
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(char32_t& key) override;
    void DefaultKeyPress(QKeyEvent* event) override;
    void DefaultInputMethod(QInputMethodEvent* event) override;
    void MouseDown(Qt::MouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y) override;

    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int, int) override;

private:
    /// What the left button is doing.
    struct Drag {
        enum { None, Selecting, SizingColumn, MovingRow } kind = None;
        /// The column being sized and its width so far, or the row being moved and its place so far.
        int index = 0, value = 0;
    };

    void CheckCell(QPoint cell) const;
    bool CanHold(const GridAxis& axis, int count) const;
    void SetCount(GridAxis& axis, int count);
    void SetFixed(GridAxis& axis, int count);
    void KeepCursorInside();
    void FollowMovedCells(QPoint cell);
    void MoveIfElsewhere(QPoint cell, bool extendsSelection = false);
    std::optional<QPoint> KeyTarget(Word key, TShiftState shift) const;
    QPoint TabTarget(bool backward) const;
    void ReloadEditor();

    void UpdateLayout();
    void ScrollTo(QPoint topLeft);
    void ScrollIntoView(QPoint cell);
    void Announce(const QRect& changedCells);
    TGridDrawState StateOf(QPoint cell) const;
    void DrawLines(QPoint cell, const QRect& rect);
    void DrawDefault(QPoint cell, const QRect& rect, TGridDrawState state);
    void DrawDragMark();

    /// The column whose right border can be dragged at that position, or -1.
    int BorderAt(int x, int y) const;
    void PressCell(QPoint cell, TShiftState shift);

    GridAxis m_cols{.defaultSize = 64};
    GridAxis m_rows{.defaultSize = 24};
    GridCells m_cells;
    QPoint m_cursor{1, 1};
    QPoint m_anchor{1, 1}; ///< the corner of the selection opposite the cursor
    TGridOptions m_options;
    TColor m_fixedColor = clBtnFace;
    int m_gridLineWidth = 1;
    bool m_defaultDrawing = true;

    TInplaceEdit* m_editor;
    bool m_editorMode = false;
    bool m_settingScrollBars = false;
    TCanvas* m_canvas = nullptr;
    Drag m_drag;
};

} // namespace tavernwick
