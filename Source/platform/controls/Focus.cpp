#include <tavernwick/platform/controls/Focus.h>

#include <tavernwick/platform/controls/WinControl.h>

#include <QApplication>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTimer>

#include <memory>

namespace tavernwick {
namespace {

/// Controls that hand the focus on in DoEnter nest their moves. Beyond this depth a move waits for the
/// enclosing one, so that a long run of them cannot exhaust the stack.
constexpr int DeepestNesting = 32;

using Chain = QList<QPointer<QWidget>>;

WinControlCore* AsControl(QWidget* widget)
{
    return dynamic_cast<WinControlCore*>(widget);
}

/// The controls that a focus on the widget is in, outermost first. A control's inner parts do not count.
Chain ControlsAround(QWidget* widget)
{
    Chain chain;
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (const WinControlCore* control = AsControl(widget)) {
            if (!control->AcceptsControls())
                chain.clear();
            chain.prepend(widget);
        }
    }
    return chain;
}

bool StartsWith(const Chain& chain, const Chain& front)
{
    return chain.mid(0, front.size()) == front;
}

struct WindowState {
    Chain entered; ///< the controls that have had DoEnter and no DoExit since
    QPointer<QWidget> focusBeforeMenu;
    bool leaving = false;
    int depth = 0;
};

/// Lives while exits and entries run.
class Move
{
public:
    Move(WindowState& state, quint64& number) : m_state(state), m_number(number)
    {
        m_number += m_state.depth++ == 0;
    }
    ~Move() { m_number += --m_state.depth == 0; }

private:
    WindowState& m_state;
    quint64& m_number;
};

/// A handler of an exit may destroy, hide or disable the control that had the focus, and with it the one that
/// was to get it. Qt may then leave the window with no focus at all, and the keys typed next go nowhere.
/// Instead the focus goes on to the next control after it in the window's order that can take the focus by a
/// click or a key.
class FocusRescue
{
public:
    explicit FocusRescue(QWidget* focus) : m_focus(focus), m_window(focus ? focus->window() : nullptr)
    {
        for (QWidget* next = focus ? focus->nextInFocusChain() : nullptr; next && next != focus;
             next = next->nextInFocusChain()) {
            if (next->focusPolicy() != Qt::NoFocus)
                m_following.append(next);
        }
    }

    ~FocusRescue()
    {
        if (!m_window || !m_window->isVisible() || m_window->focusWidget() || CanTakeFocus(m_focus))
            return;
        for (const QPointer<QWidget>& next : std::as_const(m_following)) {
            if (CanTakeFocus(next)) {
                ++Rescues;
                MoveFocusTo(next);
                return;
            }
        }
    }
    Q_DISABLE_COPY_MOVE(FocusRescue)

    static inline quint64 Rescues = 0;

private:
    bool CanTakeFocus(const QWidget* widget) const
    {
        return widget && widget->window() == m_window && widget->isEnabled() &&
               widget->isVisibleTo(m_window) && widget->focusPolicy() != Qt::NoFocus;
    }

    const QPointer<QWidget> m_focus;
    const QPointer<QWidget> m_window;
    QList<QPointer<QWidget>> m_following;
};

} // namespace

/// Turns Qt's focus changes into DoExit and DoEnter.
class FocusOrder : public QObject
{
public:
    static FocusOrder& Instance()
    {
        static QPointer<FocusOrder> instance;
        if (!instance)
            instance = new FocusOrder;
        return *instance;
    }

    /// Runs exits and entries until they match the window's focus.
    void Settle(const QPointer<QWidget>& window, bool byMouse = false)
    {
        if (!window || !window->isVisible())
            return;
        const std::shared_ptr<WindowState> state = StateOf(window);
        if (state->leaving || state->depth >= DeepestNesting)
            return;

        const Move move(*state, moveNumber);
        while (window && window->isVisible()) {
            state->focusBeforeMenu = FocusOf(window);
            const Chain wanted = ControlsAround(state->focusBeforeMenu);
            if (state->entered == wanted)
                break;
            if (StartsWith(wanted, state->entered))
                Enter(*state, wanted[state->entered.size()], byMouse);
            else
                Leave(*state);
        }
    }

    void Reenter(const QPointer<QWidget>& widget)
    {
        const QPointer<QWidget> window = widget->window();
        const std::shared_ptr<WindowState> state = StateOf(window);
        if (state->leaving || !state->entered.endsWith(widget))
            return;

        const FocusRescue rescue(widget);
        const Move move(*state, moveNumber);
        if (RunExit(*state))
            Guarded([&] { AsControl(widget)->DoEnter(); });
        Settle(window);
    }

    std::shared_ptr<WindowState> StateOf(const QWidget* window)
    {
        std::shared_ptr<WindowState>& state = m_windows[window];
        if (!state) {
            state = std::make_shared<WindowState>();
            connect(window, &QObject::destroyed, this, [this, window] { m_windows.remove(window); });
        }
        return state;
    }

    int holds = 0;
    quint64 moveNumber = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            m_reason = static_cast<QFocusEvent*>(event)->reason();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_clickRefused = !SettleClick(static_cast<QWidget*>(receiver));
            return m_clickRefused;
        case QEvent::MouseMove:
            return m_clickRefused && static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
        case QEvent::MouseButtonRelease:
            return std::exchange(m_clickRefused, false);
        default:
            return false;
        }
    }

private:
    FocusOrder() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &FocusOrder::FocusChanged);
    }

    void FocusChanged(QWidget* old, QWidget* now)
    {
        if (holds > 0 || !(old || now))
            return;
        const QPointer<QWidget> window = (now ? now : old)->window();
        // A click moves the focus just before its press arrives, and is settled there so that it can be
        // refused. The wheel moves the focus for the same reason, with no press to follow.
        if (now && m_reason == Qt::MouseFocusReason)
            QTimer::singleShot(0, this, [this, window] { Settle(window, true); });
        else
            Settle(window);
    }

    /// Returns whether the focus stayed where the click put it, and the press is still on: a message box
    /// takes the release, and a push button would then stay down.
    bool SettleClick(const QPointer<QWidget>& receiver)
    {
        const QPointer<QWidget> window = receiver->window();
        const Chain clicked = ControlsAround(FocusOf(window));
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        Settle(window, true);
        return receiver && window && ControlsAround(FocusOf(window)) == clicked &&
               QGuiApplication::mouseButtons() == held;
    }

    static void Enter(WindowState& state, const QPointer<QWidget>& widget, bool byMouse)
    {
        state.entered.append(widget);
        Guarded([&] { AsControl(widget)->DoEnter(); });
        Arrive(widget, byMouse);
    }

    static void Leave(WindowState& state)
    {
        if (RunExit(state))
            Arrive(state.entered.last(), false);
    }

    /// Returns whether the innermost control has the focus after its DoExit. Then it stays entered.
    static bool RunExit(WindowState& state)
    {
        const QPointer<QWidget> widget = state.entered.last();
        if (WinControlCore* control = AsControl(widget)) {
            const QScopedValueRollback leaving(state.leaving, true);
            Guarded([&] { control->DoExit(); });
        }
        if (widget && StartsWith(ControlsAround(FocusOf(widget->window())), state.entered))
            return true;
        state.entered.removeLast();
        return false;
    }

    static void Arrive(QWidget* widget, bool byMouse)
    {
        if (WinControlCore* control = AsControl(widget); control && control->Focused())
            Guarded([&] { control->FocusArrived(byMouse); });
    }

    QHash<const QWidget*, std::shared_ptr<WindowState>> m_windows;
    Qt::FocusReason m_reason = Qt::OtherFocusReason;
    bool m_clickRefused = false;
};

void WatchFocus()
{
    FocusOrder::Instance();
}

QWidget* FocusOf(const QWidget* window)
{
    if (!window->isVisible())
        return nullptr;
    // A menu bar takes Qt's focus while it is worked with the keyboard.
    QWidget* focus = window->focusWidget();
    return qobject_cast<QMenuBar*>(focus) ? FocusOrder::Instance().StateOf(window)->focusBeforeMenu.data()
                                          : focus;
}

void MoveFocusTo(QWidget* widget)
{
    if (!widget || !widget->isEnabled() || !(widget->isWindow() || widget->isVisibleTo(widget->window())))
        return;
    const FocusRescue rescue(QApplication::focusWidget());
    const FocusHold hold(widget);
    widget->setFocus(Qt::TabFocusReason);
}

void LeaveAndEnterAgain(QWidget* control)
{
    FocusOrder::Instance().Reenter(control);
}

quint64 FocusRescueNumber()
{
    return FocusRescue::Rescues;
}

quint64 FocusMoveNumber()
{
    return FocusOrder::Instance().moveNumber;
}

FocusHold::FocusHold(const QWidget* widget) : m_window(widget->window())
{
    ++FocusOrder::Instance().holds;
}

FocusHold::~FocusHold()
{
    --FocusOrder::Instance().holds;
    FocusOrder::Instance().Settle(m_window);
}

} // namespace tavernwick
