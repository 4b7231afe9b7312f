#include <tavernwick/edit/XEdit.h>

#include <tavernwick/common/Characters.h>
#include <tavernwick/edit/Activity.h>

// The keyboard and the input method.

namespace tavernwick {

void TXEdit::KeyDown(Word& key, TShiftState shift)
{
    const QPointer<QObject> alive(this);
    const Word arrived = key;
    if (key == vkReturn) {
        ReturnPressed(key);
    } else if (key == vkEscape) {
        Cancel();
    } else if (LeavesTowards(key)) {
        ArrowPressed(key, shift);
    } else if ((key == vkHome && IsRightAligned()) || (key == vkDelete && isReadOnly())) {
        key = 0;
    } else if (key == vkDelete && IsRightAligned()) {
        AssignText({});
        setModified(true);
        key = 0;
    }
    if (alive && m_keyPreview)
        key = arrived;
    if (alive && key != 0)
        TCustomEdit::KeyDown(key, shift);
}

void TXEdit::KeyUp(Word& key, TShiftState shift)
{
    const QPointer<QObject> alive(this);
    const Word arrived = key;
    m_reading.KeyReleased();
    TabReleased(key, shift);
    if (alive && m_keyPreview)
        key = arrived;
    if (alive && key != 0)
        TCustomEdit::KeyUp(key, shift);
}

void TXEdit::ReturnPressed(Word& key)
{
    if (hasSelectedText())
        setCursorPosition(GetSelStart());
    else if (const Word direction = ReturnDirection())
        KeyStep(direction, key);
    else
        SetFormat();
}

void TXEdit::ArrowPressed(Word& key, TShiftState shift)
{
    const Word direction = key;
    if (!(direction == vkLeft && IsRightAligned()) && !CaretLetsGo(*this, direction, shift))
        return;
    if (LinkTowards(direction))
        return KeyStep(direction, key);
    key = 0;
    emit OnMove(this, direction);
}

void TXEdit::Cancel()
{
    AssignText(m_rules.IsQuantity() ? m_rules.EditingText(m_cancelBuff, m_cancelBuff, IsRightAligned())
                                    : m_cancelBuff);
    setModified(false);
    KeepCaretAtRight();
}

void TXEdit::KeyPress(char32_t& key)
{
    const QPointer<QObject> alive(this);
    TCustomEdit::KeyPress(key);
    if (!alive || key == 0)
        return;
    key = key == U'\r' && GetReturnNext() ? 0 : m_rules.Admit(key);
    if (key == 0 || isReadOnly())
        return;
    if (IsControlCharacter(key)) {
        // Backspace, cutting and pasting mark the edit themselves when they change it.
        if (key == vkEscape)
            setModified(false);
        return;
    }

    const bool sign = m_rules.IsNumeric() && (key == U'-' || key == U'.');
    // A separator goes on with the date or time that is there; a digit begins a new one.
    const bool begins = !m_rules.IsDateTime() || IsDigit(QChar(key));
    if (!(begins && ClearOnFirstPress()) && sign && !CheckChr(key)) {
        key = 0;
        return;
    }
    setModified(true);
    if (FillsUp(key)) {
        // A sign stays at the caret: at the end it would make another number, or none.
        if (!hasSelectedText() && !sign)
            end(false);
        if (HasRoomFor(CharText(key)))
            insert(CharText(key));
        key = 0;
        if (alive)
            Advance();
    }
}

bool TXEdit::ClearsOnFirstPress() const
{
    return !isModified() && IsRightAligned() && m_firstPressClear;
}

bool TXEdit::ClearOnFirstPress()
{
    if (!ClearsOnFirstPress())
        return false;
    AssignText({});
    return true;
}

/// What a text that arrives at once puts in place of the selection, or of the whole text that the first key
/// would clear.
std::optional<QString> TXEdit::Insertion(const QString& text, int maxLength) const
{
    if (ClearsOnFirstPress())
        return m_rules.Insertion(text, {}, {}, maxLength);
    const QString shown = this->text();
    const int start = GetSelStart();
    return m_rules.Insertion(text, shown.left(start), shown.mid(start + selectionLength()), maxLength);
}

/// A pasted text is what the clerk would have typed, but all of it or nothing. A text is cut as it always is,
/// but a figure too long for the field is refused.
void TXEdit::PasteText(const QString& text)
{
    const bool figures = m_rules.IsNumeric() || m_rules.IsDateTime();
    const std::optional<QString> typed =
        isReadOnly() ? std::nullopt : Insertion(text, figures ? GetMaxLength() : 0);
    if (!typed)
        return;
    if (ClearsOnFirstPress())
        selectAll();
    insert(*typed);
}

/// A figure that an input method commits is taken as a paste is, except that a full field moves on with the
/// rest.
QString TXEdit::TakeCommitted(const QString& text)
{
    if (!m_rules.IsNumeric() && !m_rules.IsDateTime())
        return text;
    return Insertion(text, m_moveFullChar ? 0 : GetMaxLength()).value_or(QString());
}

/// Whether a number can take a period or a minus at the caret: one of each, and the minus in front.
bool TXEdit::CheckChr(char32_t sign)
{
    // Typing over the whole text begins a new number.
    if (selectionLength() == text().size())
        return true;
    if (text().contains(QChar(sign)))
        return false;
    if (sign == U'-')
        setCursorPosition(GetSelStart());
    return sign != U'-' || cursorPosition() == 0;
}

bool TXEdit::FillsUp(char32_t character) const
{
    if (!m_moveFullChar || GetMaxLength() == 0 || character == U'~')
        return false;
    return CharCount(text()) - CharCount(selectedText()) + 1 >= GetMaxLength();
}

void TXEdit::Advance()
{
    const QPointer<QObject> alive(this);
    const Word direction = ReturnDirection();
    if (const QWidget* link = LinkTowards(direction); link && !IsActiveChain(link))
        LeaveAndEnterAgain(this);
    if (alive && SendFocus(direction) == Sent::Nowhere)
        SetFormat();
}

void TXEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Taken first: the committed text may fill the edit and move the focus on.
    const QPointer<TXEdit> current = qobject_cast<TXEdit*>(ApplicationComponent);
    const QString reading = m_reading.Follow(*event);
    TCustomEdit::inputMethodEvent(event);
    if (!current || (event->preeditString().isEmpty() && event->commitString().isEmpty()))
        return;

    FComposission = true;
    Guarded([&] {
        try {
            if (!reading.isEmpty())
                emit current->OnCompositionStr(current, reading);
        } catch (const Exception&) {
            // The reading is a convenience, and not worth interrupting the typing for.
        }
    });
}

} // namespace tavernwick
