#include <tavernwick/edit/ComboBox.h>

#include <tavernwick/common/NumberText.h>
#include <tavernwick/edit/Activity.h>
#include <tavernwick/edit/XEdit.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QScopeGuard>

// The keyboard, the focus and the commit.

namespace tavernwick {

TQComboBox::TQComboBox(QWidget* parent)
    : TCstomComboBox(parent), LinkedField(static_cast<WinControlCore&>(*this)),
      FittedField(*this, haLeft, vaTop),
      m_themed(style()->name().compare("windows", Qt::CaseInsensitive) != 0)
{
}

bool TQComboBox::GetRuntimeThemes() const
{
    QLineEdit probe(QStringLiteral("１２３"));
    probe.selectAll();
    return probe.selectionLength() == 3;
}

void TQComboBox::Update()
{
    CountCommit();
    Commit();
    SpreadCommit();
}

void TQComboBox::Clear()
{
    SetText({});
    m_cancelBuff.clear();
}

bool TQComboBox::GetModify() const
{
    if (GetText() != m_cancelBuff)
        return true;
    if (const auto* combo = qobject_cast<const TQComboBox*>(GetmvUndefined()))
        return combo->GetText() != combo->m_cancelBuff;
    const auto* edit = qobject_cast<const TXEdit*>(GetmvUndefined());
    if (!edit)
        return false;
    const bool quantity = ValueRules{.kind = edit->GetNumericType()}.IsQuantity();
    return edit->GetCancelBuff() != (quantity ? NormalizeNumber(edit->text()) : edit->text());
}

void TQComboBox::DoEnter()
{
    const QPointer<QObject> alive(this);
    Admit(m_readOnly, [](const QWidget* link) { return IsActiveChain(link); });
    if (!alive)
        return;
    Commit();
    TCstomComboBox::DoEnter();
    // A commit after the focus has gone on would reformat the number that the user is about to type over.
    if (alive && Focused()) {
        ShowEntered();
        Repaint();
    }
}

void TQComboBox::DoExit()
{
    const QPointer<QObject> alive(this);
    const auto recolor = qScopeGuard([&] {
        if (alive)
            ShowLeft();
    });
    if (ChainMoving)
        return;

    const bool accepted = GetText() == m_cancelBuff || AskToModify();
    if (!alive)
        return;
    accepted ? SetmvDirection(0) : RefuseExit();
    Repaint();
    if (alive)
        TCstomComboBox::DoExit();
}

void TQComboBox::KeyDown(Word& key, TShiftState shift)
{
    const QPointer<QObject> alive(this);
    QLineEdit* line = lineEdit();
    if (key == vkReturn && line && line->hasSelectedText()) {
        line->setCursorPosition(line->selectionStart());
    } else if (key == vkReturn) {
        MoveOn(ReturnDirection(), key);
    } else if (key == vkEscape) {
        SetText(m_cancelBuff);
        key = 0;
    } else if ((key == vkUp || key == vkDown) && (GetDroppedDown() || shift)) {
        StepThroughList(key, shift);
    } else if (LeavesTowards(key) && (!line || CaretLetsGo(*line, key, shift))) {
        LinkTowards(key) ? KeyStep(Word(key), key) : emit OnMove(this, key);
    }
    if (alive && key != 0)
        TCstomComboBox::KeyDown(key, shift);
}

/// The move of Return and of a chosen item, which is not reported when it reaches the link itself.
void TQComboBox::MoveOn(Word direction, Word& key)
{
    if (direction == 0)
        return;
    if (!LinkTowards(direction)) {
        emit OnMove(this, direction);
    } else if (IsActiveChain(LinkTowards(direction))) {
        SendFocus(direction);
        key = 0;
    } else {
        KeyStep(direction, key);
    }
}

void TQComboBox::StepThroughList(Word& key, TShiftState shift)
{
    const int next = GetItemIndex() + (key == vkUp ? -1 : 1);
    if (shift == ssCtrl) {
        key = 0;
        SetDroppedDown(!GetDroppedDown());
    } else if (shift & ssShift && !(shift & ssAlt) && next >= 0 && next < count()) {
        key = 0;
        SetItemIndex(next);
    } else if (shift & ssAlt && !(shift & ssShift)) {
        key = 0;
    }
}

void TQComboBox::KeyPress(char32_t& key)
{
    const QPointer<QObject> alive(this);
    TCstomComboBox::KeyPress(key);
    if (alive && (m_readOnly || (key == U'\r' && GetReturnNext())))
        key = 0;
}

void TQComboBox::DefaultInputMethod(QInputMethodEvent* event)
{
    // The text being composed would already replace the selection.
    if (!m_readOnly)
        TCstomComboBox::DefaultInputMethod(event);
}

void TQComboBox::KeyUp(Word& key, TShiftState shift)
{
    const QPointer<QObject> alive(this);
    TabReleased(key, shift);
    if (alive)
        TCstomComboBox::KeyUp(key, shift);
}

void TQComboBox::Click()
{
    if (GetDroppedDown())
        return;
    const QPointer<QObject> alive(this);
    TCstomComboBox::Click();
    Word noKey = 0;
    if (alive && GetExitKeys() & ekMouse)
        MoveOn(DirectionOf(GetMoveReturn()), noKey);
}

void TQComboBox::DropDown()
{
    view()->setCursor(cursor());
    TCstomComboBox::DropDown();
    // Whatever the handler changed shows before the list covers it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tavernwick
