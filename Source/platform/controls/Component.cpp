/*
 * Works out where a widget sits on a form by following Qt's parent and child links. IsForm decides
 * where a form ends: OwnerOf climbs to that border, and FindComponent widens its search no further
 * than it. ComponentsOf goes the other way, down from a form, and stays out of windows and the
 * inner parts of controls. The loading calls set a flag around a form's stored properties and
 * finish with Loaded.
 */
#include <tavernwick/platform/controls/Component.h>

#include <tavernwick/platform/system/Application.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

namespace tavernwick {
namespace {

// Known by name, so that applications need not link Designer's library.
bool IsFormEditor(const QObject* object)
{
    return object && object->inherits("QDesignerFormWindowInterface");
}

bool IsForm(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget)
        return false;
    if (widget->isWindow())
        return true;
    const QObject* frame = widget->parent();
    return qobject_cast<const QMdiSubWindow*>(frame) || IsFormEditor(frame->parent());
}

template <class... Classes>
bool IsOneOf(const QWidget* widget)
{
    return (qobject_cast<const Classes*>(widget) || ...);
}

// A Component answers for itself. Other Qt widgets count as containers unless listed here, so a
// new kind with inner child widgets must be added to the list.
bool HoldsComponents(const QWidget* widget)
{
    if (const auto* component = dynamic_cast<const Component*>(widget))
        return component->AcceptsControls();
    return !IsOneOf<QAbstractItemView, QAbstractSpinBox, QComboBox, QLineEdit, QPlainTextEdit, QTabBar,
                    QTextEdit>(widget);
}

void CollectComponents(const QWidget* container, QList<QWidget*>& components)
{
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        // Qt's containers keep their pages inside inner widgets with such names.
        if (!widget->objectName().startsWith(u"qt_"))
            components.append(widget);
        if (HoldsComponents(widget))
            CollectComponents(widget, components);
    }
}

QObject* FindBelow(const QObject* scope, const QObject* searched, const QString& name,
                   const QMetaObject& type)
{
    for (QObject* child : scope->children()) {
        // A form that is being destroyed has gaps among its children.
        if (!child)
            continue;
        if (child->objectName() == name && type.cast(child))
            return child;
        // The caller has already gone through what lies below this child, but not compared the
        // child itself, so the skip comes after the comparison.
        if (child == searched)
            continue;
        if (QObject* found = FindBelow(child, nullptr, name, type))
            return found;
    }
    return nullptr;
}

} // namespace

bool Component::IsDesigning() const
{
    for (const QWidget* widget = m_widget; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (IsFormEditor(widget->parentWidget()))
            return true;
    }
    return false;
}

void Component::BeginLoading(bool)
{
    m_loading = true;
}

void Component::EndLoading(bool)
{
    // Control<> also ends loading when the widget is polished; the flag keeps Loaded to one run
    // for each BeginLoading.
    if (!m_loading)
        return;
    // Cleared first, so that IsLoading is already false inside Loaded.
    m_loading = false;
    Guarded([this] { Loaded(); });
}

QString ShortClassName(const QMetaObject& type)
{
    // Takes what follows the last colon: "tavernwick::TCheckListBox" gives "TCheckListBox".
    return QString::fromLatin1(type.className()).section(u':', -1);
}

QWidget* OwnerOf(const QObject* component)
{
    if (!component || IsForm(component))
        return nullptr;
    QObject* owner = component->parent();
    while (owner && !IsForm(owner))
        owner = owner->parent();
    // The cast holds because IsForm accepts widgets only; without a form the loop ends at null.
    return static_cast<QWidget*>(owner);
}

QList<QWidget*> ComponentsOf(const QWidget* form)
{
    QList<QWidget*> components;
    if (form)
        CollectComponents(form, components);
    return components;
}

QObject* FindComponent(const QObject* from, const QString& name, const QMetaObject& type)
{
    // Objects without a name have an empty one, and would match.
    if (name.isEmpty())
        return nullptr;
    const QObject* searched = nullptr;
    // Searches below `from`, then below its parent, and so on outwards, passing each finished
    // scope on as the part to skip.
    for (const QObject* scope = from; scope; searched = std::exchange(scope, scope->parent())) {
        if (QObject* found = FindBelow(scope, searched, name, type))
            return found;
        if (IsForm(scope))
            break;
    }
    return nullptr;
}

} // namespace tavernwick
