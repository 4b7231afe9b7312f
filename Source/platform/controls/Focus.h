#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

// The focus order. When the focus moves inside a window, DoExit runs for the control that it left and for the
// containers around it, innermost first; then DoEnter runs for those that it came into, outermost first. A
// control that takes the focus back in DoExit ends the move: nothing is entered, not even that control again,
// and the click that caused the move does not act. That holds when the other widget is one of Qt's, too.
//
// A handler may take away the widget that a move is going to, or the control that it leaves: hide, disable or
// destroy it, or move it to another window. Qt would then send the focus on along the tab order, to a button
// that the user did not choose, or nowhere. Instead the move ends: the focus goes back to the control that it
// was leaving, which is entered again, or where that one is gone too, to the next control after it in the
// window's order that can take the focus.
//
// Going to another window, a drop-down list, a menu or a message box is not leaving a control.

namespace tavernwick {

struct WindowFocus;

/// What became of a move of the focus.
enum class MoveOutcome {
    /// The control that had the focus has been left, and the focus is where the move or the handlers of the
    /// exits and entries sent it.
    Arrived,
    /// The focus is where it was: the widget cannot take it, or the control being left took it back.
    Refused,
    /// A handler took away the widget that the focus was going to, or the control that it was leaving. The
    /// focus is back in that control, or in the next one after it in the window's order.
    Rescued,
    /// The window has no focus to give: it was hidden or closed on the way.
    Lost,
};

/// Starts following the focus. Every control that can take it calls this.
void WatchFocus();

/// The widget that has the focus of a visible window, or would have it if the window were active.
QWidget* FocusOf(const QWidget* window);

/// Whether the widget can hold the focus of that window: it is in the window, enabled and not hidden.
bool CanTakeFocus(const QWidget* widget, const QWidget* window);

/// Gives the focus to a widget that can take it. The exits and entries have run when this returns, unless it
/// is called from DoExit: then they follow that call.
MoveOutcome MoveFocusTo(QWidget* widget);

/// Runs DoExit of the control that has the focus and then, unless that sent the focus elsewhere, its DoEnter.
void LeaveAndEnterAgain(QWidget* control);

/// Whether the focus is coming back to the control because a handler took away what a move from it was going
/// to. Its DoEnter then ends that move, and should not send the focus on.
bool FocusComesBack(const QWidget* control);

/// Names the move of the focus under way in any window. It stays the same while controls hand the focus on
/// within the move, and changes when the move ends.
quint64 MoveUnderWay();

/// While it lives, the exits and entries that Qt's own code causes in the widget's window are held back.
/// Their handlers may delete widgets, which Qt does not survive in the middle of a focus change.
class FocusHold
{
public:
    explicit FocusHold(const QWidget* widget);
    ~FocusHold();
    Q_DISABLE_COPY_MOVE(FocusHold)

private:
    QPointer<QWidget> m_window;
    std::shared_ptr<WindowFocus> m_state;
};

/// While it lives, a handler that takes away the widget with the focus sends the focus back to this control,
/// as described above. Every move of the focus keeps one for the control that it leaves; a caller keeps one
/// where its own handlers may take away the field that a finished move has reached. Where several live in one
/// window, the first one counts.
class FocusFallback
{
public:
    explicit FocusFallback(QWidget* control);
    ~FocusFallback();
    Q_DISABLE_COPY_MOVE(FocusFallback)

    /// Whether the focus has been given back, or on, while this lived.
    bool Rescued() const { return m_rescued; }

private:
    friend class FocusOrder;

    /// The widgets after the control in the window's order, from its place there.
    QList<QPointer<QWidget>> Following() const;

    QPointer<QWidget> m_control;
    std::shared_ptr<WindowFocus> m_state;
    /// Taken when the control is destroyed or given another parent, which takes its place in the order with
    /// it.
    std::optional<QList<QPointer<QWidget>>> m_followingGone;
    bool m_rescued = false;
};

/// Tells the focus order that a control is being destroyed, while it still has its place in the window.
void ForgetFocusOf(QWidget* control);

} // namespace tavernwick
