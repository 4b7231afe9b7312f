#pragma once

#include <QPointer>
#include <QWidget>

// The focus order. When the focus moves inside a window, DoExit runs for the control that it left and for the
// containers around it, innermost first; then DoEnter runs for those that it came into, outermost first. A
// control that takes the focus back in DoExit ends the move: nothing is entered, not even that control again,
// and the click that caused the move does not act. That holds when the other widget is one of Qt's, too.
//
// Going to another window, a drop-down list, a menu or a message box is not leaving a control.

namespace tavernwick {

/// Starts following the focus. Every control that can take it calls this.
void WatchFocus();

/// The widget that has the focus of a visible window, or would have it if the window were active.
QWidget* FocusOf(const QWidget* window);

/// Gives the focus to a widget that is enabled and not hidden. The exits and entries have run when this
/// returns, unless it is called from DoExit: then they follow that call.
void MoveFocusTo(QWidget* widget);

/// Runs DoExit of the control that has the focus and then, unless that sent the focus elsewhere, its DoEnter.
///
/// Where a handler of the exit destroys, hides or disables the control that had the focus, and leaves no
/// control with it, both this and MoveFocusTo give the focus to the next control in the window's order that
/// can take it.
void LeaveAndEnterAgain(QWidget* control);

/// Changes each time the focus has been given on so, and not by the move that was under way.
quint64 FocusRescueNumber();

/// Changes when a move of the focus begins and when it ends, but not while controls hand the focus on within
/// it.
quint64 FocusMoveNumber();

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
};

} // namespace tavernwick
