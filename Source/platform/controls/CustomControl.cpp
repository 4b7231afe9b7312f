#include <tavernwick/platform/controls/CustomControl.h>

#include <QApplication>
#include <QWindow>

namespace tavernwick {
namespace {

/// When a widget declines the focus of a click, Qt offers it to the containers around it, and a scroll area
/// accepts. That search ends at a widget whose focus proxy has the focus. So a graphic control has such a
/// proxy from when the press reaches its window until it reaches the control.
class FocusKeeper : public QObject
{
public:
    FocusKeeper() : QObject(qApp) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const bool press =
            event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (m_pressed && (press || event->type() == QEvent::MouseButtonRelease))
            std::exchange(m_pressed, nullptr)->setFocusProxy(nullptr);
        if (press && receiver->isWindowType())
            KeepFocus(*static_cast<QWindow*>(receiver),
                      static_cast<QMouseEvent*>(event)->position().toPoint());
        return false;
    }

private:
    void KeepFocus(const QWindow& window, QPoint position)
    {
        const QWidget* surface = QWidget::find(window.winId());
        auto* control = qobject_cast<TGraphicControl*>(surface ? surface->childAt(position) : nullptr);
        QWidget* focus = QApplication::focusWidget();
        if (!control || control->focusProxy() || focus == control || OwnerOf(focus) != OwnerOf(control))
            return;
        control->setFocusProxy(focus);
        m_pressed = control;
    }

    QPointer<QWidget> m_pressed;
};

} // namespace

TGraphicControl::TGraphicControl(QWidget* parent) : Control(parent)
{
    static QPointer<QObject> keeper;
    if (!keeper)
        keeper = new FocusKeeper;
}

void TGraphicControl::paintEvent(QPaintEvent*)
{
    TPainterCanvas canvas(this);
    GuardedPaint([&] { Paint(canvas); });
}

void TCustomControl::paintEvent(QPaintEvent*)
{
    TPainterCanvas canvas(this);
    GuardedPaint([&] { Paint(canvas); });
}

} // namespace tavernwick
