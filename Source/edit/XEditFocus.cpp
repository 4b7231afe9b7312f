#include <tavernwick/edit/XEdit.h>

#include <tavernwick/common/Characters.h>
#include <tavernwick/common/NumberText.h>
#include <tavernwick/platform/text/Blanks.h>

#include <QScopeGuard>
#include <QScopedValueRollback>

// Entering, leaving and committing.

namespace tavernwick {

TErrorType TXEdit::SetFormat()
{
    const Verdict verdict = m_rules.Validate(text(), m_cancelBuff, isModified());
    if (verdict.error == erNone) {
        AssignText(verdict.text);
        KeepCaretAtRight();
    }
    return verdict.error;
}

void TXEdit::KeepCaretAtRight()
{
    if (IsRightAligned())
        end(false);
}

void TXEdit::Commit()
{
    m_errorType = SetFormat();
    m_cancelBuff = text();
    setModified(false);
    KeepCaretAtRight();
}

void TXEdit::Update()
{
    CountCommit();
    Commit();
    if (m_rules.IsQuantity() && Focused())
        AssignText(m_rules.EditingText(text(), m_cancelBuff, false));
    SpreadCommit();
}

void TXEdit::SetText(const QString& text)
{
    if (text == this->text())
        return;
    AssignText(text);
    m_cancelBuff = this->text();
    Update();
}

QString TXEdit::GetCancelBuff() const
{
    return m_rules.IsQuantity() ? NormalizeNumber(m_cancelBuff) : m_cancelBuff;
}

void TXEdit::Clear()
{
    TCustomEdit::Clear();
    m_cancelBuff.clear();
}

void TXEdit::Change()
{
    // One flag for all edits: handlers that copy texts to and fro end after the first round.
    static bool changing = false;
    if (changing)
        return;
    const QScopedValueRollback busy(changing, true);

    const QPointer<QObject> alive(this);
    Guarded([this] { TCustomEdit::Change(); });
    if (alive && !m_rules.IsNumeric() && GetMaxLength() > 0 && ShownWidth(text()) > GetMaxLength()) {
        const bool modified = isModified();
        AssignText(CutToHalfWidth(text(), GetMaxLength()));
        setModified(modified);
    }
}

void TXEdit::DoEnter()
{
    const QPointer<QObject> alive(this);
    const bool resumes = std::exchange(m_exitRefused, false);
    if (!resumes)
        setModified(false);

    const bool admitted = Admit(isReadOnly(), [](const QWidget* link) { return !link->isHidden(); });
    if (!alive)
        return;
    // With ZeroDisp the committed text is what tells a zero from a blank, so a number does not replace it.
    const bool keepsCommitted = admitted && m_rules.IsNumeric() && m_rules.zeroDisp && !IsBlank(text());
    if (!resumes && !keepsCommitted)
        m_cancelBuff = text();
    if (admitted) {
        ShowForEditing();
        ApplicationComponent = this;
    }
    ShowEntered();
    if (admitted)
        TCustomEdit::DoEnter();
}

void TXEdit::ShowForEditing()
{
    if (m_rules.IsNumeric()) {
        const bool modified = isModified();
        AssignText(m_rules.EditingText(text(), m_cancelBuff, IsRightAligned()));
        setModified(modified);
    }
    KeepCaretAtRight();
}

void TXEdit::DoExit()
{
    if (ChainMoving)
        return;
    const QPointer<QObject> alive(this);
    const auto recolor = qScopeGuard([&] {
        if (alive)
            ShowLeft();
    });

    ApplicationComponent = nullptr;
    const QString committed = m_cancelBuff;
    const bool modified = isModified();
    m_errorType = SetFormat();
    const QString leftText = text();

    // The user cannot correct a read-only edit, and would be kept in it for good.
    bool accepted = m_errorType == erNone || isReadOnly() || (leftText.isEmpty() && !m_rules.need);
    if (!accepted)
        Guarded([this] { emit OnEditError(this); });
    else if (!Compare())
        accepted = AskToModify();
    if (!alive)
        return;

    m_exitRefused = !accepted;
    if (accepted) {
        SetmvDirection(0);
        m_cancelBuff = text();
        TCustomEdit::DoExit();
        return;
    }
    // A handler that assigns to a neighbour commits the whole chain, the refused text included.
    if (text() == leftText) {
        m_cancelBuff = committed;
        setModified(modified);
    }
    RefuseExit();
}

void TXEdit::FocusArrived(bool byMouse)
{
    TCustomEdit::FocusArrived(byMouse);
    if (!isReadOnly())
        ApplicationComponent = this;
}

void TXEdit::focusInEvent(QFocusEvent* event)
{
    TCustomEdit::focusInEvent(event);
    // Coming back from a dialog is no new entry, but the dialog's fields have had their turn since.
    if (event->reason() == Qt::ActiveWindowFocusReason && !isReadOnly())
        ApplicationComponent = this;
}

void TXEdit::MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    if (!GetAutoSelect())
        KeepCaretAtRight();
    TCustomEdit::MouseUp(button, shift, x, y);
}

} // namespace tavernwick
