#pragma once

#include <tavernwick/grid/CellData.h>
#include <tavernwick/grid/GridColumn.h>
#include <tavernwick/grid/GridText.h>
#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/stringgrid/StringGrid.h>

namespace tavernwick::qdbgrid {
Q_NAMESPACE

/// gtDual runs to the end colour and back.
enum TGradientType : int { gtNormal, gtDual };
Q_ENUM_NS(TGradientType)

/// How the corner, where fixed rows and columns meet, is filled.
enum TLeftTopGradientDirection : int {
    ltgdHorizontal,
    ltgdVertical,
    ltgdStartColor,
    ltgdEndColor,
    ltgdFixedColor
};
Q_ENUM_NS(TLeftTopGradientDirection)

class PFault : public Exception
{
public:
    using Exception::Exception;
};

/// Puts TQDBGrid on the palette.
void Register();

} // namespace tavernwick::qdbgrid

namespace tavernwick {

/// A grid for entering rows of data from the keyboard. Its GridColumns say what each column takes; a cell is
/// validated and formatted when the cursor leaves it, and the cursor stays while it is wrong.
///
/// Wherever a function takes a row, one below 0 means the current row. A handler that wants the grid gone
/// calls deleteLater. It holds up to TStringGrid::MostCols (1,000) columns and MostRows (200,000) rows; a
/// larger count is refused with a message.
class TQDBGrid : public TStringGrid, public TagSlots<>, public CollectionOwner
{
    Q_OBJECT
    Q_PROPERTY(bool AppendIfNull READ GetAppendIfNull WRITE SetAppendIfNull)
    Q_PROPERTY(bool AutoAppendLine READ GetAutoAppendLine WRITE SetAutoAppendLine)
    Q_PROPERTY(int MaxRows READ GetMaxRows WRITE SetMaxRows)
    Q_PROPERTY(bool TwoTone READ GetTwoTone WRITE SetTwoTone)
    Q_PROPERTY(QColor TwoToneColor READ GetTwoToneColor WRITE SetTwoToneColor)
    Q_PROPERTY(QColor SelectedColor READ GetSelectedColor WRITE SetSelectedColor)
    Q_PROPERTY(QChar WordWrapChar READ GetWordWrapChar WRITE SetWordWrapChar)
    Q_PROPERTY(bool Gradient READ GetGradient WRITE SetGradient)
    Q_PROPERTY(QColor GradientEndColor READ GetGradientEndColor WRITE SetGradientEndColor)
    Q_PROPERTY(QColor GradientStartColor READ GetGradientStartColor WRITE SetGradientStartColor)
    Q_PROPERTY(tavernwick::qdbgrid::TGradientType GradientType READ GetGradientType WRITE SetGradientType)
    Q_PROPERTY(tavernwick::qdbgrid::TLeftTopGradientDirection LeftTopGradientDirection READ
                   GetLeftTopGradientDirection WRITE SetLeftTopGradientDirection)
    Q_PROPERTY(bool InvertGradient READ GetInvertGradient WRITE SetInvertGradient)
    TAVERNWICK_INTEGER_TAGS(int)
    TAVERNWICK_FLOAT_TAGS
    Q_PROPERTY(QString TagString READ GetTagString WRITE SetTagString)
    TAVERNWICK_STRING_TAGS
    Q_PROPERTY(QString GridColumns READ GetStoredColumns WRITE SetStoredColumns)
    Q_PROPERTY(QString OldData READ GetOldData STORED false)
    Q_PROPERTY(QStringList GStrings READ GetGStrings WRITE SetStoredGStrings)
    TAVERNWICK_LOADING_ENDS

public:
    explicit TQDBGrid(QWidget* parent = nullptr);

    // Columns and structure.

    TGridColumns& GetGridColumns() { return m_columns; }
    const TGridColumns& GetGridColumns() const { return m_columns; }
    /// Copies each column as TGridColumn::Assign does.
    void SetGridColumns(const TGridColumns& columns) { m_columns.Assign(columns); }
    TCollection& GetCollection() override { return m_columns; }
    QString GetCollectionProperty() const override { return QStringLiteral("GridColumns"); }

    // The columns call the first two by themselves.
    void UpdateColumn(int index);
    void UpdateColumns();
    /// Writes the row numbers again.
    void UpdateLine();
    /// Writes the titles and the row numbers again.
    void Update() override;
    /// Formats every data cell of a grid that shows. Call it after filling cells with SetCells.
    void UpdateCells();
    QRect GetBoxRect(int left, int top, int right, int bottom) const;

    // Rows. An index that is no data row is ignored. What would take the grid beyond MostRows rows is
    // refused with a message: every row stays where it was, and the result is false.

    /// Leaves so many empty data rows, at least one; `clearAll` empties their fixed columns too.
    bool Clear(int rows, bool clearAll);
    void ClearAfterColumn(int col, int row);
    void ClearAfterColumn(const QString& title, int row);
    void ClearLine(int index);
    /// The only data row is just emptied.
    void DeleteLine(int index);
    /// Returns whether the row was inserted.
    bool InsertLine(int index);
    /// The cursor stays where it is. Returns whether the row was added.
    bool AppendLine();
    // Stop and resume painting; they do not nest.
    void BeginUpdate() { setUpdatesEnabled(false); }
    void EndUpdate();

    /// Whether moving on from the last cell appends a row, while there are fewer than MaxRows data rows and
    /// fewer than MostRows rows in all.
    bool GetAutoAppendLine() const { return m_autoAppendLine; }
    void SetAutoAppendLine(bool value) { m_autoAppendLine = value; }
    /// Whether it does so also after a row that is null.
    bool GetAppendIfNull() const { return m_appendIfNull; }
    void SetAppendIfNull(bool value) { m_appendIfNull = value; }
    int GetMaxRows() const { return m_maxRows; }
    void SetMaxRows(int value) { m_maxRows = value; }

    /// Whether a row holds nothing but blanks and zeros. OnCheckRowIsNull decides instead, if connected.
    bool IsGridNull(int row);
    bool IsGridEmpty();
    bool IsNull(int col, int row) const;

    // The cursor and validation.

    /// The gate through which every move goes: validates the current cell, reports its change, and asks for
    /// the target. A refused target is skipped in the direction of the key.
    bool SelectCell(int col, int row) override;
    /// Validates the current cell, takes it over without OnModified, and moves. Returns whether it did.
    bool FoceMove(int col, int row);
    /// Moves on by one cell if the direction is crFwd and the key is among the column's ExitKeys. Always
    /// true.
    bool MoveCell(crDirection direction, TQExitKey key);
    // These go to the first or last column with Stay, and return it, or -1 if the cursor is then elsewhere.
    // Without `validate` the cursor does not move.
    int SetFirstColumn(bool validate) { return MoveToColumn(FindStop(1), validate); }
    int SetLastColumn(bool validate) { return MoveToColumn(FindStop(-1), validate); }

    /// Validates the current cell, and formats it when it is right. Formatting itself cannot fail, so there
    /// is never an ergNotValue for `report` to ask for.
    TQErrorType SetFormat(bool report = false);
    /// What the last validation that failed found.
    TQErrorType GetErrorType() const { return m_gate.errorType; }
    // The text as a date or time column would hold it, or "Bad Format" or "Bad Column".
    QString CheckDate(const QString& value, int col) const { return CheckMoment(value, col, true); }
    QString CheckTime(const QString& value, int col) const { return CheckMoment(value, col, false); }
    /// Sets a punctuation mark to 0 if it may not be typed into the current cell, which holds `text`.
    void CheckChr(const QString& text, char32_t& key);

    /// The text that cancelling puts back: that of the current cell as the cursor found it.
    const QString& GetOldData() const { return m_gate.oldData; }
    /// Formats the current cell, and takes the given cell's text as OldData.
    void SetCancel(int col, int row);
    /// Puts OldData back into its cell.
    void GetCancel();
    /// Puts back what the cell held before the clerk began to edit it.
    void CancelEdit();

    // Values by title, in any letter case. A failure gives its reason in place of the text: "Invalid Row",
    // "Invalid Field Name", "Invalid Value Field" and so on. Writing formats, but checks no range.

    // -1 or null when no column matches.
    int GetFieldIndex(const QString& title) const;
    int GetFieldNameIndex(const QString& fieldName) const;
    TGridColumn* GetColumn(const QString& title) const;

    /// Numbers come without thousands separators.
    QString GetField(const QString& title, int row) const;
    QString SetField(const QString& title, int row, const QString& value);
    QString SetValueField(const QString& title, int row, Currency value);
    Currency GetCurrency(const QString& title, int row, QString& valueText) const;
    long double GetFloat(const QString& title, int row, QString& valueText) const;
    /// `mode` is "TRUNC", "ROUNDUP" or anything else for the nearest integer, and receives the text.
    qint64 GetInteger(const QString& title, int row, QString& mode) const;
    /// -1 for a cell that is no date or time. A blank date is 1900-01-01.
    TDateTime GetDate(const QString& title, int row, QString& valueText) const;
    // One of the parts of a cell between WordWrapChars. An index below 0 throws EListError.
    QString GetIndexedField(const QString& title, int row, int index) const;
    QString SetIndexedField(const QString& title, const QString& value, int row, int index);
    /// Fills a row from the current records of the columns' datasets, and empties the other cells.
    QString SetDatabase(int row);
    /// What a cell of the column takes for a field's value, given with its text: an era column takes a date
    /// as its era code. Any other value, and an empty text, stays the text.
    QString StoredValueText(int col, const FieldValue& value, const QString& text) const;

    /// A text as a cell of the column reads it: `text` without thousands separators, and `moment` the date or
    /// time in a date, time or era column, if the text is one.
    struct TCellReading {
        QString text;
        std::optional<TDateTime> moment;
    };
    /// With `typed`, the text is first checked and formatted as leaving the cell would do it; nothing when
    /// the column refuses it.
    std::optional<TCellReading> ReadCellText(int col, const QString& text, bool typed) const;

    /// Never null. A row outside the grid means the current one.
    TCellData* GetCellData(int col, int row);
    /// Null when no column has the title.
    TCellData* GetCellDataAs(const QString& title, int row);

    // Japanese eras; see EraTable.

    const EraTable& GetEras() const { return m_eras; }
    TStringList& GetGStrings() { return m_eras.Lines(); }
    void SetGStrings(const QStringList& lines) { m_eras.Lines().Assign(lines); }
    QString DateToWareki(TDateTime date) const { return m_eras.DateToWareki(date); }
    /// Also turns the code into the readable date. Gives EraTable::NoDate for a code that is none.
    TDateTime WarekiToDate(QString& code, const QString& mask) const;

    // The look.

    /// Whether the even rows have TwoToneColor, in the columns whose CellColor is the grid's Color.
    bool GetTwoTone() const { return m_twoTone; }
    void SetTwoTone(bool value) { SetAndRepaint(m_twoTone, value); }
    TColor GetTwoToneColor() const { return m_twoToneColor; }
    void SetTwoToneColor(TColor value) { SetAndRepaint(m_twoToneColor, value); }
    TColor GetSelectedColor() const { return m_selectedColor; }
    void SetSelectedColor(TColor value) { SetAndRepaint(m_selectedColor, value); }
    /// Breaks the lines of titles and of wrapped cells.
    QChar GetWordWrapChar() const { return m_wordWrapChar; }
    void SetWordWrapChar(QChar value) { SetAndRepaint(m_wordWrapChar, value); }
    bool GetGradient() const { return m_gradient; }
    void SetGradient(bool value) { SetAndInvalidate(m_gradient, value); }
    TColor GetGradientStartColor() const { return m_gradientStartColor; }
    void SetGradientStartColor(TColor value) { SetAndInvalidate(m_gradientStartColor, value); }
    TColor GetGradientEndColor() const { return m_gradientEndColor; }
    void SetGradientEndColor(TColor value) { SetAndInvalidate(m_gradientEndColor, value); }
    qdbgrid::TGradientType GetGradientType() const { return m_gradientType; }
    void SetGradientType(qdbgrid::TGradientType value)
    {
        SetAndInvalidate(m_gradientType, KnownOr(*this, "GradientType", value, m_gradientType));
    }
    qdbgrid::TLeftTopGradientDirection GetLeftTopGradientDirection() const { return m_corner; }
    void SetLeftTopGradientDirection(qdbgrid::TLeftTopGradientDirection value)
    {
        SetAndInvalidate(m_corner, KnownOr(*this, "LeftTopGradientDirection", value, m_corner));
    }
    bool GetInvertGradient() const { return m_invertGradient; }
    void SetInvertGradient(bool value) { SetAndInvalidate(m_invertGradient, value); }

    // How the cell that OnDrawCellEx offers is about to be drawn. The handler may change any of them for that
    // one cell, and answers daTemp.

    TAlignment TempAlignment = taLeftJustify;
    TTextLayout TempLayout = tlCenter;
    TColor TempColor = clWindow;
    bool TempGradient = false;
    TColor TempGradientColor;
    TColor TempFontColor = clWindowText;
    int TempFontHeight;
    /// Unless it is empty, it is drawn in place of the cell's text.
    QString TempText;
    int GetTempFontSize() const { return FontHeightToSize(TempFontHeight); }
    void SetTempFontSize(int size);
    void SetTempFontHeight(int height) { TempFontHeight = height; }

    const QString& GetTagString() const { return m_tagString; }
    void SetTagString(const QString& value) { m_tagString = value; }

signals:
    /// A changed cell is being left. Clearing `accept` keeps the cursor in it.
    void OnModified(QObject* sender, int col, int row, bool& accept);
    void OnCheckRowIsNull(QObject* sender, int row, bool& null);
    /// Clearing `accept` puts the old width back.
    void OnColWidthChanged(QObject* sender, int col, int row, bool& accept);
    /// The cell cannot be left; ErrorType says why.
    void OnEditError(QObject* sender, int col, int row);
    void OnSizeChanged(QObject* sender, int oldColCount, int oldRowCount);
    void OnDrawCellEx(QObject* sender, int col, int row, QRect rect, tavernwick::TGridDrawState state,
                      tavernwick::TQDrawAction& need);
    /// A key found nowhere to go.
    void OnOutOfCells(QObject* sender, tavernwick::crDirection direction);
    /// A key has changed, or may be about to change, the text of the cell.
    void OnChanged(QObject* sender, int col, int row);
    void OnAutoAppended(QObject* sender, int col, int row);

protected:
    void Loaded() override;
    void Resize() override;
    void SizeChanged(int oldColCount, int oldRowCount) override;
    void FixedCountChanged() override { UpdateColumns(); }
    void ColWidthsChanged() override;
    void CellsChanged(const QRect& cells) override;
    void RowMoved(int from, int to) override;
    void CellsAboutToMove() override { KeepTypedText(); }
    void CursorDisplaced() override { SetCancel(GetCol(), GetRow()); }
    void DrawCell(int col, int row, const QRect& rect, TGridDrawState state) override;

    bool CanEditShow() const override { return TStringGrid::CanEditShow() && CurrentColumn().GetStay(); }
    void PrepareEditor() override;
    void PasteIntoEditor(const QString& text) override;
    QString TakeCommitted(const QString& text) override;
    bool HasRoomFor(const QString& characters) const override;
    void DoEnter() override;
    void DoExit() override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(char32_t& key) override;
    void KeyUp(Word& key, TShiftState shift) override;
    void MouseDown(Qt::MouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y) override;
    bool event(QEvent* event) override;

private:
    friend class TCellData;
    class CellPainter;
    class Keyboard;

    /// Whether a row can be appended, or what stands in the way.
    enum class Appending { Possible, NoRoom, RowIsNull, Off };

    /// What column 0 is known to show, so that appending a row need not check every number.
    struct RowNumbers {
        int first = -1, digits = 0, fixedRows = 0;
        int validBelow = 0;
    };

    /// What the grid keeps between the press of a key and its release. Return, Delete and Tab do their work
    /// on the release, but a fast typist has begun the next key or composition by then, and means it to
    /// follow.
    class Strokes
    {
    public:
        /// A key that is down, and has left its work to its release.
        struct Held {
            Word key = 0;
            TShiftState shift;
        };

        /// The key's work waits for its release.
        void Press(Word key, TShiftState shift) { m_held = {key, shift}; }
        /// Whether this is the release of the key that is held, which then is held no longer. A release
        /// without its press has confirmed a conversion, closed a message box or brought the focus.
        bool Release(Word key)
        {
            const bool held = m_held.key == key;
            if (held)
                m_held = {};
            return held;
        }
        /// A click, or the focus going: no release is to do a key's work any more.
        void Reset() { m_held = {}; }
        /// The focus has come; until input begins, a release of Tab is that of the key that brought it.
        void Enter() { m_justEntered = true; }
        void BeginInput() { m_justEntered = false; }
        bool JustEntered() const { return m_justEntered; }
        bool IsHolding() const { return m_held.key != 0; }

        /// Does the held key's work at once, through `release`, and returns what an input method committed
        /// meanwhile, which Collect kept from the grid.
        template <class Release>
        QString Finish(Release release)
        {
            m_committedMeanwhile.emplace();
            release(Held(m_held));
            return *std::exchange(m_committedMeanwhile, std::nullopt);
        }
        /// Whether what an input method commits comes while a held key's work is being finished, and is kept
        /// for later.
        bool Collect(const QString& committed)
        {
            if (!m_committedMeanwhile)
                return false;
            *m_committedMeanwhile += committed;
            return true;
        }

    private:
        Held m_held;
        bool m_justEntered = false;
        std::optional<QString> m_committedMeanwhile;
    };

    /// What the cell gate keeps from one move to the next.
    struct GateState {
        /// While it is set, the gate refuses every move without a word.
        bool internalMove = false;
        /// Set while the gate's handlers run: one that moves the focus on does not mean to cancel the change.
        bool askingHandler = false;
        TQErrorType errorType = ergNone;
        /// The text of the cancel cell when it was entered.
        QString oldData = {};
        QPoint cancelCell = {};
        /// What the cancel cell held before the clerk began to edit it, which Escape brings back. A FoceMove
        /// that stays in the cell takes the edit over, but the edit goes on.
        QString textBeforeEdit = {};
        bool takingOver = false;
    };

    template <class Value>
    void SetAndRepaint(Value& member, const Value& value)
    {
        if (std::exchange(member, value) != value)
            Repaint();
    }

    // What a form sets is reported to the application if it is malformed, and not thrown into Qt.
    QString GetStoredColumns() const { return m_columns.GetText(); }
    void SetStoredColumns(const QString& text);
    void SetStoredGStrings(const QStringList& lines);

    /// The items and the columns differ in number inside an update bracket, and when there is no item.
    bool HasColumn(int col) const { return col >= 0 && col < qMin(m_columns.GetCount(), GetColCount()); }
    const TGridColumn& ColumnAt(int col) const { return HasColumn(col) ? m_columns[col] : m_defaultColumn; }
    const TGridColumn& CurrentColumn() const { return ColumnAt(GetCol()); }
    QString CurrentText() const { return GetCells(GetCol(), GetRow()); }
    void Refresh(int firstColumn, int lastColumn);
    void ApplyColumn(int index);
    void WriteTitles();
    void FitAutoSizeColumn();

    /// The first (1) or last (-1) column with Stay, or -1.
    int FindStop(int step) const;
    int MoveToColumn(int col, bool validate);
    TQErrorType FormatCell(QPoint cell);
    QString CheckMoment(const QString& value, int col, bool date) const;
    bool ValidateCurrent();
    bool IsChanged() const;
    bool ReportChange();
    bool MayLeave();
    bool MayEnter(QPoint cell);
    void SetUpEntry(QPoint cell);
    void SelectRow(QPoint cell);
    std::optional<QPoint> NextToTry(QPoint cell) const;
    void Skip(QPoint refused);
    void EndSkip(QPoint refused);
    Appending AppendingAfter(int row);
    void AutoAppend();
    void ReenterCell();
    void Remember(QPoint cell);
    bool SettleCell();
    bool SettleTypedText();
    void KeepTypedText();
    void GiveUpUncheckedText();
    void CutEditorText();
    void FinishHeldKey(Strokes::Held held);
    bool FinishHeldKeyBefore(QEvent* input);

    int RowOrCurrent(int row) const { return row < 0 ? GetRow() : row; }
    bool IsDataRow(int row) const { return IsDataCell({GetCol(), row}); }
    bool AddEmptyRow();

    /// Why a cell cannot be reached; empty when it can.
    QString AccessError(int col, int row) const;
    QString SplitCell(int col, int row, int index, QStringList& parts) const;
    QString GetFieldAt(int col, int row) const;
    QString SetFieldAt(int col, int row, const QString& value);
    Decimal GetNumberAt(int col, int row, QString& valueText) const;
    QString SetNumberAt(int col, int row, const Decimal& value);
    qint64 GetIntegerAt(int col, int row, QString& mode) const;
    TDateTime GetDateAt(int col, int row, QString& valueText) const;
    void WriteCell(int col, int row, const QString& text);

    /// The data row whose fixed cells are at that position, or -1.
    int RowHeaderAt(int x, int y) const;
    const QFont& FontOfHeight(int height);

    TGridColumns m_columns{*this};
    const TGridColumn m_defaultColumn{m_columns};
    EraTable m_eras;
    TCellData m_cellData{*this};
    RowNumbers m_rowNumbers;
    bool m_showsTitles = false;
    bool m_refreshing = false;

    bool m_autoAppendLine = false;
    bool m_appendIfNull = true;
    int m_maxRows = 99;
    QString m_tagString;

    crDirection m_direction = crGoodCol;
    GateState m_gate{.cancelCell = GetCursor()};
    Strokes m_strokes;
    TColor m_editorColor = FocusedEditColor;

    bool m_twoTone = true;
    TColor m_twoToneColor = 0xF8F8F8;
    TColor m_selectedColor = 0xD08080;
    QChar m_wordWrapChar = u';';
    bool m_gradient = true;
    TColor m_gradientStartColor = 0x80B080;
    TColor m_gradientEndColor = clWhite;
    qdbgrid::TGradientType m_gradientType = qdbgrid::gtDual;
    qdbgrid::TLeftTopGradientDirection m_corner = qdbgrid::ltgdFixedColor;
    bool m_invertGradient = false;
    /// The row that is highlighted while one is dragged, or -1; and whether the drag has left its first row.
    int m_dragRow = -1;
    bool m_dragMoved = false;
    QFont m_fontsBase;
    std::map<int, QFont> m_fonts;
};

} // namespace tavernwick
