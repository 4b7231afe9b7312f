#pragma once

#include <tavernwick/platform/controls/WinControl.h>

#include <QStringList>
#include <QWidget>

namespace tavernwick::test {

/// A window to put controls on, with a log of their events.
class Form : public QWidget
{
public:
    Form() { resize(640, 480); }

    /// Adds a named control below the previous one.
    template <class T>
    T* Add(const QString& name, QWidget* parent = nullptr)
    {
        auto* control = new T(parent ? parent : this);
        control->setObjectName(name);
        if (!parent)
            control->setGeometry(10, 10 + 30 * m_rows++, 150, 24);
        return control;
    }

    /// Logs "name.event" whenever the signal is emitted.
    template <class T, class Signal>
    void Log(T* control, Signal signal, const QString& event)
    {
        connect(control, signal, this,
                [this, control, event] { log << control->objectName() + u'.' + event; });
    }

    /// Logs "name.Enter" and "name.Exit".
    template <class T>
    T* LogFocus(T* control)
    {
        Log(control, &T::OnEnter, "Enter");
        Log(control, &T::OnExit, "Exit");
        return control;
    }

    /// Shows and activates the form with the focus on a control, and empties the log.
    void Show(QWidget* focus = nullptr);
    /// The log as one line. Empties it.
    QString TakeLog() { return std::exchange(log, {}).join(u' '); }
    QString FocusName() const { return focusWidget() ? focusWidget()->objectName() : QString(); }

    ~Form() override;

    QStringList log;

private:
    int m_rows = 0;
};

/// Shows a window and waits until it is the active one.
void Activate(QWidget& window);

/// Takes a widget away as a handler may: "hides", "disables" or "destroys" it, or "reparents" it to another
/// window.
void TakeAway(QWidget* widget, const QString& taking, QWidget* elsewhere);

} // namespace tavernwick::test
