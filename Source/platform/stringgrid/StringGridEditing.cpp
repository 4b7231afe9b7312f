// The string grid's keyboard and its in-place editor.

#include <tavernwick/platform/stringgrid/StringGrid.h>

namespace tavernwick {

namespace {

// Backspace, paste and cut arrive as control characters but change the text, so they count like
// printable ones. No other control character opens the editor.
bool StartsEditing(char32_t character)
{
    return !IsControlCharacter(character) || character == vkBack || character == PasteCharacter ||
           character == CutCharacter;
}

// With Ctrl, Home and End are left to KeyTarget, which leads to a corner of the grid even while
// the editor is open.
bool MovesCaret(Word key, TShiftState shift)
{
    return key == vkLeft || key == vkRight || ((key == vkHome || key == vkEnd) && !shift.testFlag(ssCtrl));
}

} // namespace

void TStringGrid::ShowEditor()
{
    if (!CanEditShow())
        return;
    ScrollIntoView(m_cursor);
    // The mode is set early because ReloadEditor does nothing without it. A second call ends here,
    // so a text being typed is not loaded over, though the cell has been scrolled back into view.
    if (std::exchange(m_editorMode, true))
        return;
    m_editor->SetPopupMenu(GetPopupMenu());
    PrepareEditor();
    m_editor->setGeometry(CellRect(GetCol(), GetRow()));
    ReloadEditor();
    m_editor->show();
    m_editor->ShowCaret(hasFocus());
}

void TStringGrid::HideEditor()
{
    m_editor->EndComposition();
    // The mode is cleared before SetEditText runs, so a handler that closes the editor again gets
    // no further than this and the text is not stored twice. The text goes to the cursor's cell,
    // so the cursor must not move before the editor is closed.
    if (!std::exchange(m_editorMode, false))
        return;
    m_editor->deselect();
    m_editor->ShowCaret(false);
    m_editor->hide();
    if (m_editor->HasTypedText())
        SetEditText(GetCol(), GetRow(), m_editor->text());
}

void TStringGrid::ReloadEditor()
{
    if (m_editorMode)
        m_editor->Load(GetCells(GetCol(), GetRow()));
}

void TStringGrid::PasteIntoEditor(const QString& text)
{
    if (!m_editor->isReadOnly())
        m_editor->insert(text);
}

// An override that does not call this one has to store the text itself, and the event is then not
// emitted.
void TStringGrid::SetEditText(int col, int row, const QString& text)
{
    SetCells(col, row, text);
    emit OnSetEditText(this, col, row, text);
}

// Wraps at the ends of a row and of the grid. With 5 columns and 4 rows, one of each fixed, Tab
// leads from column 4, row 2 to column 1, row 3, and from the last cell to column 1, row 1.
// Shift+Tab there leads back to the last cell.
QPoint TStringGrid::TabTarget(bool backward) const
{
    if (const QPoint beside = m_cursor + QPoint(backward ? -1 : 1, 0); IsDataCell(beside))
        return beside;
    if (backward)
        return {m_cols.count - 1, GetRow() > m_rows.fixed ? GetRow() - 1 : m_rows.count - 1};
    return {m_cols.fixed, GetRow() < m_rows.count - 1 ? GetRow() + 1 : m_rows.fixed};
}

/// Where a key leads; that may lie beyond the data cells.
std::optional<QPoint> TStringGrid::KeyTarget(Word key, TShiftState shift) const
{
    if (shift.testFlag(ssAlt) || (m_editorMode && MovesCaret(key, shift)))
        return {};
    const bool toCorner = shift.testFlag(ssCtrl) || m_options.testFlag(goRowSelect);
    switch (key) {
    case vkLeft:
        return m_cursor - QPoint(1, 0);
    case vkRight:
        return m_cursor + QPoint(1, 0);
    case vkUp:
        return m_cursor - QPoint(0, 1);
    case vkDown:
        return m_cursor + QPoint(0, 1);
    case vkPageUp:
        return m_cursor - QPoint(0, m_rows.PageSize());
    case vkPageDown:
        return m_cursor + QPoint(0, m_rows.PageSize());
    case vkHome:
        return QPoint(0, toCorner ? 0 : GetRow());
    case vkEnd:
        return QPoint(m_cols.count, toCorner ? m_rows.count : GetRow());
    case vkTab:
        return WantsTab(shift) ? std::optional(TabTarget(shift.testFlag(ssShift))) : std::nullopt;
    default:
        return {};
    }
}

void TStringGrid::KeyDown(Word& key, TShiftState shift)
{
    WinControl::KeyDown(key, shift);
    if (key == vkF2)
        return ShowEditor();
    if (const std::optional<QPoint> target = KeyTarget(key, shift)) {
        // Shift with Tab only means backward, so it must not stretch the selection.
        const bool extends = shift.testFlag(ssShift) && key != vkTab;
        key = 0;
        MoveIfElsewhere({m_cols.Clamp(target->x()), m_rows.Clamp(target->y())}, extends);
    }
}

void TStringGrid::KeyPress(char32_t& key)
{
    // This only opens the editor. The character itself is put in later, when DefaultKeyPress hands
    // the key event on.
    if (StartsEditing(key))
        ShowEditor();
    WinControl::KeyPress(key);
}

void TStringGrid::DefaultKeyPress(QKeyEvent* event)
{
    // Passed on, these would close a dialog in the middle of the work.
    if (const Word key = VirtualKeyOf(*event); key == vkReturn || (key == vkEscape && m_editorMode))
        return;
    // A paste shortcut such as Shift+Insert yields no character, so KeyPress would not have opened
    // the editor for it.
    if (event->matches(QKeySequence::Paste))
        ShowEditor();
    if (!m_editorMode)
        return event->ignore();
    m_editor->TakeKey(event);
    updateMicroFocus();
}

void TStringGrid::DefaultInputMethod(QInputMethodEvent* event)
{
    if (!event->preeditString().isEmpty())
        Guarded([this] { ShowEditor(); });
    if (!m_editorMode)
        return;
    m_editor->TakeInputMethod(event);
    updateMicroFocus();
}

QVariant TStringGrid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The input method asks the grid, which keeps the focus while the editor is open. The editor's
    // answer is therefore moved into the grid's coordinates, and without an editor the cursor's
    // cell stands in.
    if (query == Qt::ImCursorRectangle || query == Qt::ImAnchorRectangle) {
        if (m_editorMode)
            return m_editor->inputMethodQuery(query).toRect().translated(m_editor->mapTo(this, QPoint()));
        return CellRect(GetCol(), GetRow()).translated(viewport()->pos());
    }
    const bool isOwn =
        query == Qt::ImEnabled || query == Qt::ImHints || query == Qt::ImInputItemClipRectangle;
    return m_editorMode && !isOwn ? m_editor->inputMethodQuery(query) : WinControl::inputMethodQuery(query);
}

bool TStringGrid::event(QEvent* event)
{
    // The keys that edit a text are not the window's shortcuts while the editor is open.
    if (event->type() == QEvent::ShortcutOverride && m_editorMode)
        return static_cast<QObject*>(m_editor)->event(event);
    return WinControl::event(event);
}

void TStringGrid::focusInEvent(QFocusEvent* event)
{
    WinControl::focusInEvent(event);
    m_editor->ShowCaret(m_editorMode);
    // The highlight and gdFocused depend on the focus, so the cells must be painted again.
    viewport()->update();
}

void TStringGrid::focusOutEvent(QFocusEvent* event)
{
    WinControl::focusOutEvent(event);
    m_editor->ShowCaret(false);
    viewport()->update();
}

} // namespace tavernwick
