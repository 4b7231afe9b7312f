#pragma once

#include <tavernwick/platform/controls/Choices.h>

#include <QList>
#include <QWidget>

namespace tavernwick {

/// What every widget of the library knows about its place on a form.
class Component
{
public:
    Q_DISABLE_COPY_MOVE(Component)

    QWidget* Widget() const { return m_widget; }

    /// Whether its stored properties are arriving from a form.
    bool IsLoading() const { return m_loading; }
    /// Whether it sits on a form that is being edited in Designer. A preview is run time.
    bool IsDesigning() const;
    /// Whether its child widgets are components of the form, and not inner parts of its own.
    virtual bool AcceptsControls() const { return false; }

    /// A stored form calls these around the other properties; the argument only makes them property setters.
    void BeginLoading(bool = true);
    void EndLoading(bool = true);

protected:
    explicit Component(QWidget* widget) : m_widget(widget) {}
    virtual ~Component() = default;

    /// All of its own stored properties have arrived. The components after it may not exist yet.
    virtual void Loaded() {}

    static bool LoadingMarker() { return true; }

private:
    QWidget* m_widget;
    bool m_loading = false;
};

/// The name of a class without its namespace.
QString ShortClassName(const QMetaObject& type);

/// The form that an object is on; null for a form itself.
QWidget* OwnerOf(const QObject* component);

/// The widgets on a form, each container before its contents, without the inner parts of any control.
QList<QWidget*> ComponentsOf(const QWidget* form);

/// The object of that name and class on the same form as `from`, or on `from` if that is a form. The nearest
/// wins, so that a page that is embedded twice finds its own.
QObject* FindComponent(const QObject* from, const QString& name, const QMetaObject& type);

template <class T = QWidget>
T* FindComponent(const QObject* from, const QString& name)
{
    return static_cast<T*>(FindComponent(from, name, T::staticMetaObject));
}

} // namespace tavernwick

// Forms are stored and read in declaration order, so two hidden properties can bracket all the others. The
// first goes into the class that derives from Control<> or WinControl<>, the second after the last property
// of the class that joins the palette.
#define TAVERNWICK_LOADING_BEGINS                                                                            \
    Q_PROPERTY(bool LoadingBegins READ LoadingMarker WRITE BeginLoading DESIGNABLE false)
#define TAVERNWICK_LOADING_ENDS                                                                              \
    Q_PROPERTY(bool LoadingEnds READ LoadingMarker WRITE EndLoading DESIGNABLE false)
