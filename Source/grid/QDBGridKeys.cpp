// Where the keys take the cursor.

#include <tavernwick/grid/QDBGrid.h>

#include <QScopedValueRollback>

namespace tavernwick {

namespace {

/// What a forward move does in the last cell.
enum AtEnd {
    Nothing,
    Append,
    Settle,          ///< validates and reports a change, as leaving the cell would
    Report,          ///< the same, then OnOutOfCells unless the change was refused
    CancelAndReport, ///< OnOutOfCells, after OldData has been put back
    Reenter,
};

/// By whether a row can be appended: yes; no room; the row is null; AutoAppendLine is off.
using EndRule = std::array<AtEnd, 4>;

// clang-format off
constexpr EndRule TabRule           = {Append,          CancelAndReport, Nothing,         CancelAndReport};
constexpr EndRule ReturnRule        = {Append,          Settle,          Report,          Report};
constexpr EndRule ViewingReturnRule = {Append,          Nothing,         Nothing,         Reenter};
constexpr EndRule ArrowRule         = {Append,          CancelAndReport, CancelAndReport, CancelAndReport};
constexpr EndRule RightAtEndRule    = {Append,          Nothing,         CancelAndReport, CancelAndReport};
constexpr EndRule RightInTextRule   = {CancelAndReport, CancelAndReport, CancelAndReport, CancelAndReport};

constexpr std::pair<Word, TQExitKey> ExitKeyCodes[] = {
    {vkReturn, ekgReturn}, {vkTab, ekgTab}, {vkLeft, ekgLeft}, {vkRight, ekgRight}, {vkUp, ekgUp}, {vkDown, ekgDown},
};
// clang-format on

std::optional<TQExitKey> ExitKeyOf(Word key)
{
    const auto found = std::ranges::find(ExitKeyCodes, key, &std::pair<Word, TQExitKey>::first);
    return found == std::end(ExitKeyCodes) ? std::nullopt : std::optional(found->second);
}

bool IsSilentOnRelease(Word key)
{
    return key == vkShift || key == vkControl || key == vkAlt || key == vkEscape ||
           (key >= vkPageUp && key <= vkDown);
}

bool OpensEditorOnRelease(Word key)
{
    return key < vkF1 || key > vkF12 || key == vkF2;
}

} // namespace

/// The handling of each key. Press and Release return whether the string grid's own handling is to follow.
class TQDBGrid::Keyboard
{
public:
    explicit Keyboard(TQDBGrid& grid) : m_grid(grid), m_editor(grid.GetInplaceEditor()) {}

    bool Press(Word& key, TShiftState shift)
    {
        if (const auto exitKey = ExitKeyOf(key); exitKey && !Column().GetFixedKeys().testFlag(*exitKey))
            CancelBehindEditor();
        m_grid.m_direction = crGoodCol;
        if (key != vkReturn)
            FComposission = false; // that composition is over, and the next Return ends what is typed here

        bool used = false;
        switch (key) {
        case vkReturn:
            return PressReturn(shift);
        case vkDelete:
            m_grid.m_strokes.Press(vkDelete, shift);
            return !RefuseDelete(key);
        case vkBack:
            used = m_editor.isReadOnly();
            if (used)
                m_grid.GetCancel();
            break;
        case vkEscape:
            Escape();
            used = true;
            break;
        case vkTab:
            used = Has(goTabs) && Tab(shift, true);
            break;
        case vkLeft:
            used = Left();
            break;
        case vkRight:
            used = Right();
            break;
        case vkUp:
            used = Vertical(crUp, ekgUp, -1);
            break;
        case vkDown:
            used = Vertical(crDown, ekgDown, 1);
            break;
        }
        if (used)
            key = 0;
        return true;
    }

    bool Release(Word& key, TShiftState shift)
    {
        m_grid.m_direction = crGoodCol;
        const bool pressed = m_grid.m_strokes.Release(key);
        switch (key) {
        case vkReturn:
            return !std::exchange(FComposission, false) && pressed && FinishReturn();
        case vkDelete:
            if (RefuseDelete(key))
                return false;
            if (pressed)
                FinishDelete();
            break;
        case vkBack:
            if (CellDiffers() || m_editor.isModified())
                ReportTyping();
            break;
        case vkTab:
            // With Alt, it was the switch between windows that brought the release here.
            if ((pressed || m_grid.m_strokes.JustEntered()) && !Has(goTabs) && !shift.testFlag(ssAlt) &&
                Tab(shift, false))
                key = 0;
            break;
        default:
            if (IsSilentOnRelease(key))
                break;
            if (OpensEditorOnRelease(key))
                m_grid.ShowEditor();
            ReportTyping();
        }
        return true;
    }

    void MoveOn()
    {
        const QScopedValueRollback forward(m_grid.m_direction, crFwd);
        if (!InLastColumn())
            m_grid.SetCol(m_grid.GetCol() + 1);
        else if (!InLastRow())
            m_grid.MoveColRow(m_grid.GetFixedCols(), m_grid.GetRow() + 1);
        else
            ApplyEndRule(ReturnRule);
    }

private:
    const TGridColumn& Column() const { return m_grid.CurrentColumn(); }
    bool Exits(TQExitKey key) const { return Column().GetExitKeys().testFlag(key); }
    bool Has(TGridOption option) const { return m_grid.GetOptions().testFlag(option); }
    bool InFirstColumn() const { return m_grid.GetCol() == m_grid.GetFixedCols(); }
    bool InFirstRow() const { return m_grid.GetRow() == m_grid.GetFixedRows(); }
    bool InLastColumn() const { return m_grid.GetCol() == m_grid.GetColCount() - 1; }
    bool InLastRow() const { return m_grid.GetRow() == m_grid.GetRowCount() - 1; }
    bool IsEditing() const { return m_grid.GetEditorMode(); }
    bool CellDiffers() const { return m_grid.CurrentText() != m_grid.m_gate.oldData; }
    /// Whether an arrow would move the caret towards that end of the text, rather than leave the cell.
    bool CaretIsShortOf(qsizetype end) const
    {
        return IsEditing() && !m_editor.IsAllSelected() && m_editor.cursorPosition() != end;
    }

    void ReportTyping() { emit m_grid.OnChanged(&m_grid, m_grid.GetCol(), m_grid.GetRow()); }

    /// Putting just the separators of an amount back would reload an open editor, and lose its caret.
    void CancelBehindEditor()
    {
        if (!IsEditing() || m_grid.IsChanged())
            m_grid.GetCancel();
    }

    bool SettleChange() { return (!m_grid.HasTypedText() && !m_grid.IsChanged()) || m_grid.SettleCell(); }

    void ReportEdge()
    {
        CancelBehindEditor();
        emit m_grid.OnOutOfCells(&m_grid, m_grid.m_direction);
    }

    void StepColumn(crDirection direction, bool reportsRefusal)
    {
        const QPoint start = m_grid.GetCursor();
        m_grid.SetCol(start.x() + (direction == crFwd ? 1 : -1));
        if (reportsRefusal && m_grid.GetCursor() == start)
            emit m_grid.OnOutOfCells(&m_grid, direction);
    }

    // A row step is two moves. The gate resets the direction when the cell cannot be left, and once is enough
    // to say so.

    void StepRowForward()
    {
        m_grid.SetFirstColumn(true);
        if (m_grid.m_direction == crFwd && !InLastRow())
            m_grid.SetRow(m_grid.GetRow() + 1);
    }

    void StepRowBack()
    {
        m_grid.SetRow(m_grid.GetRow() - 1);
        if (m_grid.m_direction == crRev)
            m_grid.SetLastColumn(true);
    }

    void Forward(const EndRule& rule, bool reportsRefusal = true)
    {
        m_grid.m_direction = crFwd;
        if (!InLastColumn())
            StepColumn(crFwd, reportsRefusal);
        else if (!InLastRow())
            StepRowForward();
        else
            ApplyEndRule(rule);
    }

    void ApplyEndRule(const EndRule& rule)
    {
        switch (rule[qToUnderlying(m_grid.AppendingAfter(m_grid.GetRow()))]) {
        case Nothing:
            break;
        case Append:
            m_grid.AutoAppend();
            break;
        case Settle:
            SettleChange();
            break;
        case Report:
            if (SettleChange())
                emit m_grid.OnOutOfCells(&m_grid, crFwd);
            break;
        case CancelAndReport:
            ReportEdge();
            break;
        case Reenter:
            m_grid.ReenterCell();
            break;
        }
    }

    // These return whether they have used the key up.

    bool Tab(TShiftState shift, bool reportsRefusalBackward)
    {
        if (!Exits(ekgTab))
            return false;
        if (shift != ssShift) {
            Forward(TabRule);
            return true;
        }
        m_grid.m_direction = crRev;
        if (!InFirstColumn())
            StepColumn(crRev, reportsRefusalBackward);
        else if (!InFirstRow())
            StepRowBack();
        else
            ReportEdge();
        return true;
    }

    bool Left()
    {
        if (!Exits(ekgLeft))
            return false;
        m_grid.m_direction = crRev;
        if (InFirstColumn() && (InFirstRow() || CaretIsShortOf(0))) {
            ReportEdge();
            return false;
        }
        InFirstColumn() ? StepRowBack() : StepColumn(crRev, false);
        return true;
    }

    bool Right()
    {
        const bool inText = CaretIsShortOf(m_editor.text().size());
        if (!Exits(ekgRight) || (inText && InLastColumn() && !InLastRow()))
            return false;
        const bool wholeCell = !m_grid.HasEditor() || (IsEditing() && m_editor.IsAllSelected());
        Forward(inText ? RightInTextRule : wholeCell ? ArrowRule : RightAtEndRule);
        return true;
    }

    bool Vertical(crDirection direction, TQExitKey key, int step)
    {
        m_grid.m_direction = direction; // also for the string grid's own move
        if (!Exits(key))
            return false;
        if (m_grid.IsDataRow(m_grid.GetRow() + step))
            m_grid.SetRow(m_grid.GetRow() + step);
        else
            direction == crDown ? ApplyEndRule(ArrowRule) : ReportEdge();
        return true;
    }

    void Escape()
    {
        const QString& before = m_grid.m_gate.textBeforeEdit;
        if (CellDiffers() || m_grid.CurrentText() != before ||
            (IsEditing() && (m_editor.isModified() || m_editor.text() != before)))
            ReportTyping();
        m_grid.CancelEdit();
        m_grid.SetCells(m_grid.GetCol(), m_grid.GetRow(), m_grid.CurrentText()); // drops what was typed
        m_editor.deselect();
    }

    /// While the editor is open, the move waits for the release.
    bool PressReturn(TShiftState shift)
    {
        if (FComposission || m_editor.IsComposing())
            return false;
        if (!Column().GetAutoSelect())
            m_grid.ShowEditor();
        if (IsEditing()) {
            m_grid.m_strokes.Press(vkReturn, shift);
            return false;
        }
        m_grid.m_direction = crFwd;
        if (!Exits(ekgReturn))
            return true;
        if (m_grid.HasEditor())
            Forward(ReturnRule);
        else if (!Has(goEditing) && shift.testFlag(ssShift))
            return false;
        else if (!Has(goEditing))
            Forward(ViewingReturnRule);
        return true;
    }

    bool FinishReturn()
    {
        if (!IsEditing())
            return false;
        m_grid.m_direction = crFwd;
        if (Exits(ekgReturn))
            Forward(ReturnRule);
        return true;
    }

    bool RefuseDelete(Word& key)
    {
        if (m_grid.CanEditShow() && !m_editor.isReadOnly())
            return false;
        m_grid.GetCancel();
        key = 0;
        return true;
    }

    void FinishDelete()
    {
        const bool edited = IsEditing() && m_editor.isModified();
        if (!IsEditing() || Column().GetAlignment() == taRightJustify) {
            // Through the editor, so that it counts as typed: else an arrow or a click would undo it.
            m_grid.ShowEditor();
            m_editor.setText({});
            m_grid.SetCellBehindEditor(m_grid.GetCursor(), {});
        }
        if (edited || (m_grid.CurrentText().isEmpty() && CellDiffers()))
            ReportTyping();
    }

    TQDBGrid& m_grid;
    TInplaceEdit& m_editor;
};

void TQDBGrid::KeyDown(Word& key, TShiftState shift)
{
    if (key != 0 && Keyboard(*this).Press(key, shift))
        TStringGrid::KeyDown(key, shift);
}

void TQDBGrid::KeyUp(Word& key, TShiftState shift)
{
    // An input method keeps the presses of the keys that it uses, but lets their releases through.
    if (GetInplaceEditor().IsComposing() || !Keyboard(*this).Release(key, shift))
        return;
    TStringGrid::KeyUp(key, shift);
    GetInplaceEditor().setModified(false);
}

void TQDBGrid::FinishHeldKey(Strokes::Held held)
{
    Keyboard(*this).Release(held.key, held.shift);
}

bool TQDBGrid::MoveCell(crDirection direction, TQExitKey key)
{
    if (direction == crFwd && CurrentColumn().GetExitKeys().testFlag(key))
        Keyboard(*this).MoveOn();
    return true;
}

} // namespace tavernwick
