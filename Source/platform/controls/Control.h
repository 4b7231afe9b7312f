#pragma once

#include <tavernwick/platform/controls/Component.h>
#include <tavernwick/platform/controls/Keys.h>
#include <tavernwick/platform/controls/Link.h>
#include <tavernwick/platform/graphics/Color.h>
#include <tavernwick/platform/system/Application.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QMetaMethod>

#include <functional>

namespace tavernwick {

/// What all controls share: a colour, a popup menu, and the mouse. Derive from it through Control<>.
///
/// Each of the protected virtual functions raises the event of its name; an override calls it where the event
/// belongs. They run inside the error boundary, and a handler may delete the control.
class ControlCore : public Component
{
public:
    /// The background; the parent's while ParentColor is set.
    TColor GetColor() const;
    /// Also clears ParentColor.
    void SetColor(TColor color);
    bool GetParentColor() const { return m_parentColor; }
    void SetParentColor(bool follow);

    /// On opening, the menu gets this control as its dynamic property PopupComponent, a QPointer<QWidget>.
    QMenu* GetPopupMenu() const { return m_popupMenu.Get(); }
    void SetPopupMenu(QMenu* menu) { m_popupMenu.Set(menu); }
    QString GetPopupMenuName() const { return m_popupMenu.GetName(); }
    void SetPopupMenuName(const QString& name) { m_popupMenu.SetName(name); }

    /// Paints now what is waiting to be painted. Qt cannot tell what that is, so this does nothing by itself;
    /// the fields that commit on it override it.
    virtual void Update() {}
    /// Paints the whole control now, then calls Update.
    virtual void Repaint();

    // The signals. TAVERNWICK_CONTROL_EVENTS declares them in the class that has Q_OBJECT.
    virtual void OnClick(QObject* sender) = 0;
    virtual void OnDblClick(QObject* sender) = 0;
    virtual void OnMouseDown(QObject* sender, Qt::MouseButton button, TShiftState shift, int x, int y) = 0;
    virtual void OnMouseMove(QObject* sender, TShiftState shift, int x, int y) = 0;
    virtual void OnMouseUp(QObject* sender, Qt::MouseButton button, TShiftState shift, int x, int y) = 0;
    virtual void OnMouseEnter(QObject* sender) = 0;
    virtual void OnMouseLeave(QObject* sender) = 0;
    virtual void OnContextPopup(QObject* sender, QPoint position, bool& handled) = 0;
    virtual void OnResize(QObject* sender) = 0;

protected:
    explicit ControlCore(QWidget* widget);

    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(Qt::MouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y);
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void Resize();

    /// Whether pressing and releasing the left button is a Click. Not so where Click means something else.
    virtual bool ClicksWithMouse() const { return true; }

    /// For a constructor: the control has a colour of its own, which Qt knows under the given role.
    void UseOwnColor(TColor color, QPalette::ColorRole role);
    void SetColorRole(QPalette::ColorRole role);
    /// For a control that paints its colour from the style option of its own painting. A change of colour is
    /// then no change of Qt's palette, which would make Qt go through every control beside this one at the
    /// next paint: a form of many fields changes two colours at each move.
    void ColorThroughStyleOption() { m_colorInOption = true; }

    /// The error boundary for painting. A message box would paint again, so a failure is reported afterwards,
    /// and not again while it stays the same.
    void GuardedPaint(const std::function<void()>& paint);

    void HandleMouse(QMouseEvent* event);
    /// Returns whether a handler or the popup menu took the request.
    bool HandleContextMenu(QContextMenuEvent* event);
    /// For the events that need no answer.
    void Observe(const QEvent* event);

private:
    void ApplyColor();

    TColor m_color = clBtnFace;
    bool m_colorInOption = false;
    QPalette::ColorRole m_colorRole = QPalette::Window;
    bool m_parentColor = true;
    bool m_clicking = false;
    Link<QMenu> m_popupMenu;
    QString m_paintFailure;
};

/// Makes a control of a Qt widget class. The class that derives from this one has Q_OBJECT,
/// TAVERNWICK_LOADING_BEGINS, and TAVERNWICK_CONTROL_EVENTS among its signals.
template <class Base, class Core = ControlCore>
class Control : public Base, public Core
{
protected:
    explicit Control(QWidget* parent) : Base(parent), Core(this) {}

    /// Whether an event has a handler.
    template <class Signal>
    bool Assigned(Signal signal) const
    {
        return this->isSignalConnected(QMetaMethod::fromSignal(signal));
    }

    bool event(QEvent* event) override
    {
        const QPointer<QObject> alive(this);
        const bool known = Base::event(event);
        if (alive)
            this->Observe(event);
        return known;
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Qt passes a double click on as a press, and then it is reported below.
        if (event->type() == QEvent::MouseButtonDblClick)
            return Base::mousePressEvent(event);
        AfterQt(event, [&] { Base::mousePressEvent(event); });
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        AfterQt(event, [&] { Base::mouseDoubleClickEvent(event); });
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        AfterQt(event, [&] { Base::mouseMoveEvent(event); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        AfterQt(event, [&] { Base::mouseReleaseEvent(event); });
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (!this->HandleContextMenu(event))
            Base::contextMenuEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        Base::resizeEvent(event);
        Guarded([this] { this->Resize(); });
    }

    /// Runs what Qt would do with a button or a move of the mouse, then reports it.
    template <class QtHandling>
    void AfterQt(QMouseEvent* event, QtHandling qtHandling)
    {
        const QPointer<QObject> alive(this);
        qtHandling();
        event->accept();
        if (alive)
            this->HandleMouse(event);
    }
};

} // namespace tavernwick

// clang-format off
#define TAVERNWICK_CONTROL_EVENTS \
    void OnClick(QObject* sender) override; \
    void OnDblClick(QObject* sender) override; \
    void OnMouseDown(QObject* sender, Qt::MouseButton button, tavernwick::TShiftState shift, int x, int y) override; \
    void OnMouseMove(QObject* sender, tavernwick::TShiftState shift, int x, int y) override; \
    void OnMouseUp(QObject* sender, Qt::MouseButton button, tavernwick::TShiftState shift, int x, int y) override; \
    void OnMouseEnter(QObject* sender) override; \
    void OnMouseLeave(QObject* sender) override; \
    void OnContextPopup(QObject* sender, QPoint position, bool& handled) override; \
    void OnResize(QObject* sender) override;

#define TAVERNWICK_COLOR_PROPERTIES \
    Q_PROPERTY(QColor Color READ GetColor WRITE SetColor) \
    Q_PROPERTY(bool ParentColor READ GetParentColor WRITE SetParentColor)

#define TAVERNWICK_POPUP_MENU_PROPERTY \
    Q_PROPERTY(QString PopupMenu READ GetPopupMenuName WRITE SetPopupMenuName)
// clang-format on
