/*
 * Keeps a control's colour and turns Qt's mouse, context menu and other events into the On...
 * signals. Control<> passes the events in; HandleMouse and Observe call the virtual functions,
 * whose versions here emit the signals. A handler may delete the control, so a QPointer is tested
 * before the control is used again. While m_parentColor is set, GetColor asks the parent each time
 * and ignores m_color.
 */
#include <tavernwick/platform/controls/Control.h>

#include <tavernwick/platform/Exception.h>

#include <QGuiApplication>
#include <QTimer>

namespace tavernwick {
namespace {

TColor BackgroundOf(const QWidget* widget)
{
    if (const auto* control = dynamic_cast<const ControlCore*>(widget))
        return control->GetColor();
    // No parent, or one that still has the application's window brush, counts as having no colour
    // of its own.
    if (!widget || widget->palette().window() == QGuiApplication::palette().window())
        return clBtnFace;
    return widget->palette().color(QPalette::Window);
}

} // namespace

ControlCore::ControlCore(QWidget* widget) : Component(widget), m_popupMenu(widget)
{
    // Without tracking, Qt reports moves only while a button is held.
    widget->setMouseTracking(true);
}

TColor ControlCore::GetColor() const
{
    return m_parentColor ? BackgroundOf(Widget()->parentWidget()) : m_color;
}

void ControlCore::SetColor(TColor color)
{
    m_color = color;
    m_parentColor = false;
    ApplyColor();
}

void ControlCore::SetParentColor(bool follow)
{
    // Read before the flag changes: a control that stops following a red parent stays red.
    m_color = GetColor();
    m_parentColor = follow;
    ApplyColor();
}

// Only stores the values; the palette follows at the next ApplyColor, for instance through
// SetColorRole.
void ControlCore::UseOwnColor(TColor color, QPalette::ColorRole role)
{
    m_color = color;
    m_colorRole = role;
    m_parentColor = false;
}

void ControlCore::SetColorRole(QPalette::ColorRole role)
{
    m_colorRole = role;
    ApplyColor();
}

void ControlCore::ApplyColor()
{
    const QColor color = GetColor();
    // Setting a palette sends PaletteChange, which can lead back here through Observe; the
    // comparison stops that circle.
    if (!m_colorInOption && Widget()->palette().color(m_colorRole) != color) {
        QPalette palette = Widget()->palette();
        palette.setColor(m_colorRole, color);
        Widget()->setPalette(palette);
    }
    Widget()->update();
}

void ControlCore::Repaint()
{
    Widget()->repaint();
    Update();
}

void ControlCore::Click()
{
    emit OnClick(Widget());
}

void ControlCore::DblClick()
{
    emit OnDblClick(Widget());
}

void ControlCore::MouseDown(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    emit OnMouseDown(Widget(), button, shift, x, y);
}

void ControlCore::MouseMove(TShiftState shift, int x, int y)
{
    emit OnMouseMove(Widget(), shift, x, y);
}

void ControlCore::MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y)
{
    emit OnMouseUp(Widget(), button, shift, x, y);
}

void ControlCore::MouseEnter()
{
    emit OnMouseEnter(Widget());
}

void ControlCore::MouseLeave()
{
    emit OnMouseLeave(Widget());
}

void ControlCore::Resize()
{
    emit OnResize(Widget());
}

void ControlCore::GuardedPaint(const std::function<void()>& paint)
{
    QString failure;
    try {
        paint();
        return;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("描画に失敗しました");
    }
    // Failures A, A, B give two reports, A and B. A successful paint returns earlier and leaves
    // the stored text as it is. With the widget as context, the timer does not fire once the
    // widget is gone.
    if (std::exchange(m_paintFailure, failure) != failure)
        QTimer::singleShot(0, Widget(), [failure] { ReportException(Exception(failure)); });
}

void ControlCore::HandleMouse(QMouseEvent* event)
{
    const QPointer<QWidget> alive(Widget());
    const QPoint position = event->position().toPoint();
    const TShiftState shift = ShiftStateOf(*event);
    const bool left = event->button() == Qt::LeftButton;
    Guarded([&] {
        switch (event->type()) {
        case QEvent::MouseMove:
            MouseMove(shift, position.x(), position.y());
            break;
        case QEvent::MouseButtonRelease:
            // A click needs both the press and the release on this control. The exchange ends the
            // press even when the release is outside.
            if (left && std::exchange(m_clicking, false) && Widget()->rect().contains(position))
                Click();
            if (alive)
                MouseUp(event->button(), shift, position.x(), position.y());
            break;
        default:
            // A double click leaves m_clicking unset, so its release raises no second Click. The
            // whole sequence is MouseDown, Click, MouseUp, DblClick, MouseDown, MouseUp.
            if (left && shift & ssDouble)
                DblClick();
            else if (left)
                m_clicking = ClicksWithMouse();
            if (alive)
                MouseDown(event->button(), shift, position.x(), position.y());
        }
    });
}

bool ControlCore::HandleContextMenu(QContextMenuEvent* event)
{
    const QPointer<QWidget> alive(Widget());
    bool handled = false;
    // A handler that failed counts as having taken the request, so no menu opens after an error. A
    // deleted control must also give true, or the caller would go on to use it.
    if (!Guarded([&] { emit OnContextPopup(Widget(), event->pos(), handled); }) || handled || !alive)
        return true;
    QMenu* menu = GetPopupMenu();
    if (!menu)
        return false;
    // Set before popup, which emits aboutToShow, so that a handler of that signal can read it.
    menu->setProperty("PopupComponent", QVariant::fromValue(alive));
    menu->setLayoutDirection(Widget()->layoutDirection());
    menu->popup(event->globalPos());
    return true;
}

void ControlCore::Observe(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        Guarded([this] { MouseEnter(); });
        break;
    case QEvent::Leave:
        Guarded([this] { MouseLeave(); });
        break;
    case QEvent::Polish: // a form written by hand may lack the closing marker
        EndLoading();
        break;
    case QEvent::ParentChange:
    case QEvent::PaletteChange:
        // A control that keeps the followed colour in another role, such as Base, has to copy it
        // again when its parent or palette changes.
        if (m_parentColor && m_colorRole != QPalette::Window)
            ApplyColor();
        break;
    default:
        break;
    }
}

} // namespace tavernwick
