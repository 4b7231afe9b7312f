#include <tavernwick/platform/controls/Focus.h>

#include <tavernwick/platform/controls/WinControl.h>

#include <QApplication>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTimer>

namespace tavernwick {

using Chain = QList<QPointer<QWidget>>;

/// What the focus order knows of one window.
struct WindowFocus {
    Chain entered;                   ///< the controls that have had DoEnter and no DoExit since
    QPointer<QWidget> lastFocus;     ///< the focus as the last settling found it, never a menu bar
    QList<FocusFallback*> fallbacks; ///< those that live, the oldest first
    QPointer<QWidget> returningTo;   ///< the control that a rescue is giving the focus back to
    int holds = 0;
    int depth = 0;        ///< settlings under way, one inside the other
    bool leaving = false; ///< a DoExit is running
    bool escaped = false; ///< Qt moved the focus on by itself, from a widget that could no longer hold it
};

namespace {

/// Controls that hand the focus on in DoEnter nest their moves. Beyond this depth a move waits for the
/// enclosing one, so that a long run of them cannot exhaust the stack.
constexpr int DeepestNesting = 32;
/// So that handlers that take away every control which the focus is given back to cannot keep a move going.
constexpr int MostRescuesInOneMove = 8;

quint64 moveNumber = 0;
/// The control whose DoEnter a rescue is running.
const QWidget* comingBack = nullptr;
/// The widget that has just let the focus go to nowhere. Qt's destructor of a widget with the focus does so,
/// and a focus given back to it then would outlive it.
const QWidget* lettingGo = nullptr;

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

/// Lives while exits and entries run.
class Move
{
public:
    explicit Move(WindowFocus& state) : m_state(state) { moveNumber += m_state.depth++ == 0; }
    ~Move()
    {
        if (--m_state.depth == 0) {
            ++moveNumber;
            m_state.returningTo = nullptr;
        }
    }
    Q_DISABLE_COPY_MOVE(Move)

private:
    WindowFocus& m_state;
};

} // namespace

/// Turns Qt's focus changes into DoExit and DoEnter.
class FocusOrder : public QObject
{
public:
    static FocusOrder& Instance()
    {
        if (!instance)
            instance = new FocusOrder;
        return *instance;
    }

    static FocusOrder* Existing() { return instance; }

    /// Runs exits and entries until they match the window's focus.
    void Settle(const QPointer<QWidget>& window, bool byMouse = false)
    {
        if (!window || !window->isVisible())
            return;
        const std::shared_ptr<WindowFocus> state = StateOf(window);
        if (state->leaving || state->depth >= DeepestNesting)
            return;

        const Move move(*state);
        int rescues = 0;
        while (window && window->isVisible()) {
            QWidget* focus = FocusOf(window);
            if (Escaped(*state, focus, window) && rescues++ < MostRescuesInOneMove && Rescue(*state, window))
                continue;
            state->lastFocus = focus;
            const Chain wanted = ControlsAround(focus);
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
        const std::shared_ptr<WindowFocus> state = StateOf(window);
        if (state->leaving || !state->entered.endsWith(widget))
            return;

        const FocusFallback fallback(widget);
        const Move move(*state);
        if (RunExit(*state))
            Guarded([&] { AsControl(widget)->DoEnter(); });
        Settle(window);
    }

    std::shared_ptr<WindowFocus> StateOf(const QWidget* window)
    {
        std::shared_ptr<WindowFocus>& state = m_windows[window];
        if (!state) {
            state = std::make_shared<WindowFocus>();
            connect(window, &QObject::destroyed, this, [this, window] { m_windows.remove(window); });
        }
        return state;
    }

    /// Notes where a control stands in its window's order, before it leaves that place.
    void KeepPlace(QWidget* control, bool destroyed)
    {
        const auto state = m_windows.constFind(control->window());
        if (state == m_windows.cend())
            return;
        for (FocusFallback* fallback : std::as_const((*state)->fallbacks)) {
            if (fallback->m_control == control) {
                fallback->m_followingGone = fallback->Following();
                if (destroyed)
                    fallback->m_control = nullptr; // Qt's destructor, still to come, may move the focus
            }
        }
    }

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
        case QEvent::ParentAboutToChange:
            KeepPlace(static_cast<QWidget*>(receiver), false);
            return false;
        case QEvent::Show:
            if (auto* window = static_cast<QWidget*>(receiver); window->isWindow())
                GiveFirstFocus(window);
            return false;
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
        if (!(old || now))
            return;
        const QPointer<QWidget> window = (now ? now : old)->window();
        const std::shared_ptr<WindowFocus> state = StateOf(window);
        const QScopedValueRollback letGo(lettingGo, now ? lettingGo : old);
        state->escaped = old && now && old->window() == window && !CanTakeFocus(old, window);
        if (state->holds > 0)
            return;
        // A click moves the focus just before its press arrives, and is settled there so that it can be
        // refused. The wheel moves the focus for the same reason, with no press to follow.
        if (now && m_reason == Qt::MouseFocusReason) {
            QTimer::singleShot(0, this, [this, window] { Settle(window, true); });
        } else if (!now || state->escaped) {
            Settle(window); // no move: what Qt did stands, unless a move is under way
        } else {
            const FocusFallback fallback(state->lastFocus);
            Settle(window);
        }
    }

    /// Returns whether the focus stayed where the click put it, and the press is still on: a message box
    /// takes the release, and a push button would then stay down.
    bool SettleClick(const QPointer<QWidget>& receiver)
    {
        const QPointer<QWidget> window = receiver->window();
        const Chain clicked = ControlsAround(FocusOf(window));
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        {
            const FocusFallback fallback(StateOf(window)->lastFocus);
            Settle(window, true);
        }
        return receiver && window && ControlsAround(FocusOf(window)) == clicked &&
               QGuiApplication::mouseButtons() == held;
    }

    /// Qt gives a window that is shown with no focus to its first tab stop once it is active. Controls that
    /// have left the tab order for links of their own count as tab stops for that.
    static void GiveFirstFocus(QWidget* window)
    {
        if (window->focusWidget())
            return;
        for (QWidget* next = window->nextInFocusChain(); next && next != window;
             next = next->nextInFocusChain()) {
            if (next->focusPolicy() == Qt::NoFocus || !CanTakeFocus(next, window))
                continue;
            if (next->focusPolicy() & Qt::TabFocus)
                return;
            if (const WinControlCore* control = AsControl(next); control && control->TakesFirstFocus())
                return next->setFocus(Qt::OtherFocusReason);
        }
    }

    /// Whether a move under way has lost its way: the focus is nowhere, on a widget that cannot hold it, or
    /// where Qt sent it from one that could no longer hold it.
    static bool Escaped(const WindowFocus& state, const QWidget* focus, const QWidget* window)
    {
        return !state.fallbacks.isEmpty() && (state.escaped || !CanTakeFocus(focus, window));
    }

    /// Gives the focus back to the first fallback, or on to the next control after it that can take it.
    /// Returns whether the focus is there.
    static bool Rescue(WindowFocus& state, QWidget* window)
    {
        const FocusFallback& fallback = *state.fallbacks.first();
        state.escaped = false;
        for (FocusFallback* each : std::as_const(state.fallbacks))
            each->m_rescued = true;

        const auto receives = [window](const QWidget* widget) {
            return widget != lettingGo && CanTakeFocus(widget, window);
        };
        QWidget* target = receives(fallback.m_control) ? fallback.m_control.data() : nullptr;
        if (!target) {
            for (const QPointer<QWidget>& next : fallback.Following()) {
                if (receives(next)) {
                    target = next;
                    break;
                }
            }
        }
        if (!target)
            return false;
        state.returningTo = target == fallback.m_control ? target : nullptr;
        ++state.holds;
        target->setFocus(Qt::OtherFocusReason);
        --state.holds;
        return FocusOf(window) == target;
    }

    static void Enter(WindowFocus& state, const QPointer<QWidget>& widget, bool byMouse)
    {
        state.entered.append(widget);
        const bool back = state.returningTo == widget;
        if (back)
            state.returningTo = nullptr;
        {
            const QScopedValueRollback rescue(comingBack, back ? widget.data() : comingBack);
            Guarded([&] { AsControl(widget)->DoEnter(); });
        }
        Arrive(widget, byMouse);
    }

    static void Leave(WindowFocus& state)
    {
        if (RunExit(state))
            Arrive(state.entered.last(), false);
    }

    /// Returns whether the innermost control has the focus after its DoExit. Then it stays entered.
    static bool RunExit(WindowFocus& state)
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

    static inline QPointer<FocusOrder> instance;
    QHash<const QWidget*, std::shared_ptr<WindowFocus>> m_windows;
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
    return qobject_cast<QMenuBar*>(focus) ? FocusOrder::Instance().StateOf(window)->lastFocus.data() : focus;
}

bool CanTakeFocus(const QWidget* widget, const QWidget* window)
{
    return widget && window && widget->window() == window && widget->isEnabled() &&
           (widget == window || widget->isVisibleTo(window));
}

MoveOutcome MoveFocusTo(QWidget* widget)
{
    if (!widget || !CanTakeFocus(widget, widget->window()))
        return MoveOutcome::Refused;
    const QPointer<QWidget> window = widget->window();
    const QPointer<QWidget> origin = FocusOf(window);
    const FocusFallback fallback(origin);
    {
        const FocusHold hold(widget);
        widget->setFocus(Qt::TabFocusReason);
    }
    if (fallback.Rescued())
        return MoveOutcome::Rescued;
    const QWidget* now = window ? FocusOf(window) : nullptr;
    if (!now)
        return MoveOutcome::Lost;
    return now == origin && origin != widget ? MoveOutcome::Refused : MoveOutcome::Arrived;
}

void LeaveAndEnterAgain(QWidget* control)
{
    FocusOrder::Instance().Reenter(control);
}

bool FocusComesBack(const QWidget* control)
{
    return control && control == comingBack;
}

quint64 MoveUnderWay()
{
    return moveNumber;
}

void ForgetFocusOf(QWidget* control)
{
    if (FocusOrder* order = FocusOrder::Existing())
        order->KeepPlace(control, true);
}

FocusHold::FocusHold(const QWidget* widget)
    : m_window(widget->window()), m_state(FocusOrder::Instance().StateOf(m_window))
{
    ++m_state->holds;
}

FocusHold::~FocusHold()
{
    --m_state->holds;
    FocusOrder::Instance().Settle(m_window);
}

FocusFallback::FocusFallback(QWidget* control) : m_control(control)
{
    if (!control)
        return;
    m_state = FocusOrder::Instance().StateOf(control->window());
    if (m_state->fallbacks.isEmpty())
        m_state->escaped = false; // what Qt did before this move is not its concern
    m_state->fallbacks.append(this);
}

FocusFallback::~FocusFallback()
{
    if (m_state)
        m_state->fallbacks.removeOne(this);
}

QList<QPointer<QWidget>> FocusFallback::Following() const
{
    if (m_followingGone || !m_control)
        return m_followingGone.value_or(QList<QPointer<QWidget>>());
    QList<QPointer<QWidget>> following;
    for (QWidget* next = m_control->nextInFocusChain(); next && next != m_control;
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() != Qt::NoFocus)
            following.append(next);
    }
    return following;
}

} // namespace tavernwick
