#pragma once

#include <tavernwick/platform/controls/Control.h>
#include <tavernwick/platform/controls/Focus.h>
#include <tavernwick/platform/controls/InputMethod.h>

#include <QInputMethodEvent>
#include <QKeyEvent>

namespace tavernwick {

/// What the controls that take the focus share. Derive from it through WinControl<>.
///
/// One stroke is KeyDown, KeyPress for each character that it types, Qt's own handling, and KeyUp. Setting
/// the key to 0 in one of the first two ends the press there. The release goes to whichever control has the
/// focus by then. Text that an input method commits passes KeyPress character by character.
class WinControlCore : public ControlCore
{
public:
    /// Whether the focus of its window is on it or on an inner part of it, also while another window is
    /// active.
    bool Focused() const;
    void SetFocus() { MoveFocusTo(Widget()); }

    /// Whether it is in the tab order. This is a view of Qt's focusPolicy.
    bool GetTabStop() const { return Widget()->focusPolicy() & Qt::TabFocus; }
    void SetTabStop(bool stop);

    TImeMode GetImeMode() const { return m_imeMode; }
    void SetImeMode(TImeMode mode);

    // The signals. TAVERNWICK_WINCONTROL_EVENTS declares them in the class that has Q_OBJECT.
    virtual void OnEnter(QObject* sender) = 0;
    virtual void OnExit(QObject* sender) = 0;
    virtual void OnKeyDown(QObject* sender, Word& key, TShiftState shift) = 0;
    virtual void OnKeyPress(QObject* sender, char32_t& key) = 0;
    virtual void OnKeyUp(QObject* sender, Word& key, TShiftState shift) = 0;

    ~WinControlCore() override;

protected:
    explicit WinControlCore(QWidget* widget);

    /// The focus has come into the control, or into a container's contents. See Focus.h for the order.
    virtual void DoEnter();
    /// The focus has left. Calling SetFocus here refuses the move.
    virtual void DoExit();
    /// After DoEnter, and after a refused exit, if the control then has the focus.
    virtual void FocusArrived(bool /*byMouse*/) {}

    virtual void KeyDown(Word& key, TShiftState shift);
    virtual void KeyPress(char32_t& key);
    virtual void KeyUp(Word& key, TShiftState shift);
    /// Whether a press of Tab goes to KeyDown instead of moving the focus along the tab order.
    virtual bool WantsTab(TShiftState) const { return false; }
    /// Whether a window that is shown with no focus gives it to this control, though it is out of the tab
    /// order, where it comes before every tab stop.
    virtual bool TakesFirstFocus() const { return false; }
    /// Whether characters that passed KeyPress have room in the control.
    virtual bool HasRoomFor(const QString&) const { return true; }
    /// What an input method commits, before its characters pass KeyPress one by one: a control may put them
    /// in the form in which they are typed, or refuse them all with an empty text.
    virtual QString TakeCommitted(const QString& text) { return text; }

    /// Qt's own handling of what passed the stages above.
    virtual void DefaultKeyPress(QKeyEvent* event) = 0;
    virtual void DefaultKeyRelease(QKeyEvent* event) = 0;
    virtual void DefaultInputMethod(QInputMethodEvent* event) = 0;

    void HandleKeyPress(QKeyEvent* event);
    void HandleKeyRelease(QKeyEvent* event);
    void HandleInputMethod(QInputMethodEvent* event);
    static bool IsTabPress(const QEvent* event);

private:
    friend class FocusOrder;

    /// A container also receives the keys that its contents ignore, and those are not its own.
    bool IsBystander() const { return AcceptsControls() && !Focused(); }
    char32_t Filter(char32_t character);
    void TypeCommitted(const QString& text);

    TImeMode m_imeMode = imDontCare;
};

/// Makes a control that takes the focus of a Qt widget class. The class that derives from this one has
/// Q_OBJECT, TAVERNWICK_LOADING_BEGINS, and TAVERNWICK_WINCONTROL_EVENTS among its signals.
template <class Base>
class WinControl : public Control<Base, WinControlCore>
{
public:
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        // A line edit answers yes whatever its WA_InputMethodEnabled says.
        if (query == Qt::ImEnabled && this->GetImeMode() == imDisable)
            return false;
        return Base::inputMethodQuery(query);
    }

protected:
    explicit WinControl(QWidget* parent) : Control<Base, WinControlCore>(parent) {}

    bool event(QEvent* event) override
    {
        if (!this->IsTabPress(event))
            return Control<Base, WinControlCore>::event(event);
        auto* press = static_cast<QKeyEvent*>(event);
        if (this->WantsTab(ShiftStateOf(*press))) {
            this->keyPressEvent(press);
            return true;
        }
        const FocusFallback fallback(this);
        const FocusHold hold(this);
        return Base::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override { this->HandleKeyPress(event); }
    void keyReleaseEvent(QKeyEvent* event) override { this->HandleKeyRelease(event); }
    void inputMethodEvent(QInputMethodEvent* event) override { this->HandleInputMethod(event); }

    void DefaultKeyPress(QKeyEvent* event) override { Base::keyPressEvent(event); }
    void DefaultKeyRelease(QKeyEvent* event) override { Base::keyReleaseEvent(event); }
    void DefaultInputMethod(QInputMethodEvent* event) override { Base::inputMethodEvent(event); }
};

} // namespace tavernwick

// clang-format off
#define TAVERNWICK_WINCONTROL_EVENTS \
    TAVERNWICK_CONTROL_EVENTS \
    void OnEnter(QObject* sender) override; \
    void OnExit(QObject* sender) override; \
    void OnKeyDown(QObject* sender, tavernwick::Word& key, tavernwick::TShiftState shift) override; \
    void OnKeyPress(QObject* sender, char32_t& key) override; \
    void OnKeyUp(QObject* sender, tavernwick::Word& key, tavernwick::TShiftState shift) override;
// clang-format on
