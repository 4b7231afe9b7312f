// Leaving one cell and entering another: validation, skipping, and the text that cancelling puts back.

#include <tavernwick/grid/QDBGrid.h>

#include <tavernwick/common/Characters.h>
#include <tavernwick/grid/private/CellText.h>
#include <tavernwick/platform/text/Blanks.h>

#include <QScopedValueRollback>

namespace tavernwick {
namespace {

/// Qt cannot close an input method, and an open one turns digits into full-width ones, which only free text
/// takes.
TImeMode ImeModeFor(const TGridColumn& column)
{
    return column.GetImeMode() == imClose && column.GetNumericType() != ntgDontCare ? imDisable
                                                                                    : column.GetImeMode();
}

} // namespace

bool TQDBGrid::SelectCell(int col, int row)
{
    const QPoint target(col, row);
    if (m_gate.internalMove)
        return false;
    HideEditor();
    if (GetOptions().testFlag(goRowSelect)) {
        SelectRow(target);
        return true;
    }
    if (!MayLeave())
        return false;
    if (!MayEnter(target)) {
        Skip(target);
        return false;
    }
    SetUpEntry(target);
    return true;
}

/// Where whole rows are selected, nothing is validated and nothing can be refused.
void TQDBGrid::SelectRow(QPoint cell)
{
    if (!Focused())
        return Remember(cell);
    SetCancel(cell.x(), cell.y());
    TStringGrid::SelectCell(cell.x(), cell.y());
}

bool TQDBGrid::MayLeave()
{
    if (ValidateCurrent() && ReportChange())
        return true;
    m_direction = crGoodCol;
    return false;
}

/// A blank cell passes unless it is required, even where its kind has no use for a blank.
bool TQDBGrid::ValidateCurrent()
{
    TQErrorType error = SetFormat();
    const bool blank = IsBlank(CurrentText());
    if (blank && CurrentColumn().GetNeed())
        error = ergDataNeed;
    if (error != ergNone)
        m_gate.errorType = error;
    if (error == ergNone || (blank && error != ergDataNeed))
        return true;
    emit OnEditError(this, GetCol(), GetRow());
    return false;
}

bool TQDBGrid::IsChanged() const
{
    return cell::Differ(CurrentColumn().GetRules(), CurrentText(), m_gate.oldData);
}

bool TQDBGrid::ReportChange()
{
    if (!IsChanged())
        return true;
    const QScopedValueRollback asking(m_gate.askingHandler, true);
    const bool hadFocus = Focused();
    bool accept = true;
    emit OnModified(this, GetCol(), GetRow(), accept);
    if (!accept && hadFocus && !Focused())
        GetCancel();
    return accept;
}

bool TQDBGrid::MayEnter(QPoint cell)
{
    const QScopedValueRollback asking(m_gate.askingHandler, true);
    // The handler may take the cell away.
    return IsDataCell(cell) && ColumnAt(cell.x()).GetStay() && TStringGrid::SelectCell(cell.x(), cell.y()) &&
           IsDataCell(cell);
}

void TQDBGrid::SetUpEntry(QPoint cell)
{
    SetCancel(cell.x(), cell.y());
    SetFormat();
    SetImeMode(ImeModeFor(ColumnAt(cell.x())));
    m_editorColor = FocusedEditColor;
}

void TQDBGrid::ReenterCell()
{
    const QScopedValueRollback open(m_gate.internalMove, false);
    SelectCell(GetCol(), GetRow());
}

/// The cell after a refused one in the direction of the move; nothing at the edge of the grid.
std::optional<QPoint> TQDBGrid::NextToTry(QPoint cell) const
{
    QPoint next;
    switch (m_direction) {
    case crFwd:
        next = cell.x() < GetColCount() - 1 ? cell + QPoint(1, 0) : QPoint(GetFixedCols(), cell.y() + 1);
        break;
    case crRev:
        next = cell.x() > GetFixedCols() ? cell - QPoint(1, 0) : QPoint(GetColCount() - 1, cell.y() - 1);
        break;
    case crUp:
        next = cell - QPoint(0, 1);
        break;
    case crDown:
        next = cell + QPoint(0, 1);
        break;
    default:
        return {};
    }
    return IsDataCell(next) ? std::optional(next) : std::nullopt;
}

/// A loop and not a call of the gate for each cell: a display-only column can be any number of rows long.
void TQDBGrid::Skip(QPoint refused)
{
    // The change has been accepted. Wherever the skip ends, it is not reported again, and no cancel undoes
    // it.
    SetFormat();
    Remember(GetCursor());
    while (const std::optional<QPoint> next = NextToTry(refused)) {
        if (MayEnter(*next)) {
            SetUpEntry(*next);
            return PlaceCursor(*next);
        }
        refused = *next;
    }
    EndSkip(refused);
}

void TQDBGrid::EndSkip(QPoint refused)
{
    const crDirection direction = m_direction;
    if (direction == crFwd || direction == crDown) {
        const Appending appending = AppendingAfter(refused.y());
        if (appending == Appending::Possible)
            AutoAppend();
        else if (appending != Appending::RowIsNull)
            emit OnOutOfCells(this, direction);
    } else if (direction == crRev || direction == crUp) {
        emit OnOutOfCells(this, direction);
    }
    if (direction == crFwd || direction == crRev)
        m_direction = crGoodCol;
}

TQDBGrid::Appending TQDBGrid::AppendingAfter(int row)
{
    if (!m_autoAppendLine)
        return Appending::Off;
    if (!m_appendIfNull) {
        // What is being typed counts, but it stays in the editor, where no cancel can reach it.
        const QPoint cursor = GetCursor();
        const QString text = CurrentText();
        const bool typed = HasTypedText();
        if (typed)
            SetCellBehindEditor(cursor, GetInplaceEditor().text());
        const bool null = IsGridNull(row);
        if (typed && HasTypedText() && cursor == GetCursor())
            SetCellBehindEditor(cursor, text);
        if (null)
            return Appending::RowIsNull;
    }
    const bool room = GetRowCount() - GetFixedRows() < m_maxRows && GetRowCount() < MostRows;
    return room ? Appending::Possible : Appending::NoRoom;
}

void TQDBGrid::AutoAppend()
{
    if (!AddEmptyRow())
        return;
    m_direction = crGoodCol; // or a refused cell in the new row would be skipped, and append another
    if (const int stop = FindStop(1); stop >= 0)
        MoveColRow(stop, GetRowCount() - 1);
    emit OnAutoAppended(this, GetCol(), GetRow());
}

int TQDBGrid::FindStop(int step) const
{
    for (int col = step > 0 ? GetFixedCols() : GetColCount() - 1; IsDataCell({col, GetRow()}); col += step) {
        if (ColumnAt(col).GetStay())
            return col;
    }
    return -1;
}

int TQDBGrid::MoveToColumn(int col, bool validate)
{
    if (col >= 0 && validate) {
        const QScopedValueRollback open(m_gate.internalMove, false);
        SetCol(col);
    }
    return GetCol() == col ? col : -1;
}

bool TQDBGrid::FoceMove(int col, int row)
{
    HideEditor();
    m_gate.errorType = ergNone;
    if (!ValidateCurrent()) {
        m_direction = crGoodCol;
        return false;
    }
    const QScopedValueRollback takingOver(m_gate.takingOver, GetCursor() == QPoint(col, row));
    SetCancel(GetCol(), GetRow());
    const QScopedValueRollback open(m_gate.internalMove, false);
    return MoveColRow(col, row);
}

TQErrorType TQDBGrid::SetFormat(bool)
{
    return FormatCell(GetCursor());
}

TQErrorType TQDBGrid::FormatCell(QPoint cell)
{
    const cell::Checked checked = cell::Validate(ColumnAt(cell.x()).GetRules(), GetCells(cell.x(), cell.y()));
    SetCellBehindEditor(cell, checked.text);
    return checked.error;
}

QString TQDBGrid::CheckMoment(const QString& value, int col, bool date) const
{
    if (col >= GetColCount())
        return cell::BadColumn;
    if (value.isEmpty())
        return {};
    const ColumnRules& rules = ColumnAt(col < 0 ? GetCol() : col).GetRules();
    return rules.IsDate() == date ? cell::NormalizeMoment(rules, value).value_or(cell::BadFormat)
                                  : cell::BadFormat;
}

void TQDBGrid::Remember(QPoint cell)
{
    m_gate.oldData = GetCells(cell.x(), cell.y());
    m_gate.cancelCell = cell;
    if (!m_gate.takingOver)
        m_gate.textBeforeEdit = m_gate.oldData;
}

void TQDBGrid::SetCancel(int col, int row)
{
    const QPoint target(col, row);
    const ColumnRules& rules = ColumnAt(col).GetRules();
    if (target != GetCursor())
        SetFormat();
    Remember(target);
    // Formatted aside: writing the cell twice would reload an open editor, and move its caret.
    if (target == GetCursor())
        m_gate.oldData = cell::Validate(rules, m_gate.oldData).text;
    if (!m_gate.takingOver)
        m_gate.textBeforeEdit = m_gate.oldData;
    SetCellBehindEditor(target, cell::ForEditing(rules, m_gate.oldData));
}

void TQDBGrid::GetCancel()
{
    if (IsDataCell(m_gate.cancelCell))
        SetCellBehindEditor(m_gate.cancelCell, m_gate.oldData);
}

void TQDBGrid::CancelEdit()
{
    if (IsDataCell(m_gate.cancelCell))
        SetCellBehindEditor(m_gate.cancelCell, m_gate.textBeforeEdit);
}

/// Does what leaving the cell would, but stays. Returns whether the cell passed.
bool TQDBGrid::SettleCell()
{
    HideEditor();
    if (!MayLeave())
        return false;
    SetCancel(GetCol(), GetRow());
    return true;
}

bool TQDBGrid::SettleTypedText()
{
    GetInplaceEditor().EndComposition();
    return !HasTypedText() || SettleCell();
}

/// Before rows shift under the cursor: what the user has typed is taken over if it is right, and else given
/// up.
void TQDBGrid::KeepTypedText()
{
    if (!SettleTypedText() || (SetFormat() != ergNone && !IsBlank(CurrentText())))
        GetCancel();
}

void TQDBGrid::PrepareEditor()
{
    const TGridColumn& column = CurrentColumn();
    TInplaceEdit& editor = GetInplaceEditor();
    QPalette palette = editor.palette();
    palette.setColor(QPalette::Text, column.GetCellFontColor());
    editor.setPalette(palette);
    editor.SetColor(m_editorColor);
    editor.setFont(FontOfHeight(column.GetCellFontHeight()));
    editor.SetCharCase(column.GetCharCase());
}

void TQDBGrid::CutEditorText()
{
    TInplaceEdit& editor = GetInplaceEditor();
    const int limit = CurrentColumn().GetMaxLength();
    if (limit > 0 && ShownWidth(editor.text()) > limit) {
        editor.setText(CutToHalfWidth(editor.text(), limit));
        editor.setModified(true);
    }
}

void TQDBGrid::DoEnter()
{
    TStringGrid::DoEnter();
    SetImeMode(ImeModeFor(CurrentColumn()));
    m_editorColor = m_twoTone && GetRow() % 2 == 0 ? m_twoToneColor : GetColor();
    m_direction = crUp;
    m_strokes.Enter();
    ApplicationComponent = this;
    HideEditor();
    SelectCell(GetCol(), GetRow());
}

void TQDBGrid::DoExit()
{
    m_strokes.Reset();
    if (!SettleTypedText())
        SetFocus();
    if (!Focused())
        TStringGrid::DoExit();
    if (Focused())
        return; // the text was refused, or a handler has taken the focus back
    ApplicationComponent = nullptr;
    if (!m_gate.askingHandler)
        GetCancel();
    HideEditor();
}

} // namespace tavernwick
