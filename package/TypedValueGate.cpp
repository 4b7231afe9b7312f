#include "TypedValueGate.h"

#include "FormKeeper.h"

#include <tavernwick/platform/controls/Component.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegrationInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>

namespace tavernwick {
namespace {

// Designer's property editor reports each change by this signal, and its integration applies it.
const char* const Changed = SIGNAL(propertyValueChanged(QString, QVariant, bool));

/// The field of the property editor that is being typed into, if any.
QWidget* TypingField(const QWidget* properties)
{
    QWidget* field = QApplication::focusWidget();
    const bool typed = qobject_cast<QLineEdit*>(field) || qobject_cast<QAbstractSpinBox*>(field);
    return typed && properties->isAncestorOf(field) ? field : nullptr;
}

} // namespace

void TypedValueGate::Install(QDesignerFormEditorInterface* editor)
{
    if (editor && !editor->findChild<TypedValueGate*>())
        new TypedValueGate(editor);
}

TypedValueGate::TypedValueGate(QDesignerFormEditorInterface* editor) : QObject(editor), m_editor(editor)
{
    // Designer creates its property editor and its integration after loading the plugins.
    connect(editor->formWindowManager(), &QDesignerFormWindowManagerInterface::formWindowAdded, this,
            &TypedValueGate::TakePlace);
}

void TypedValueGate::TakePlace()
{
    QObject* properties = m_editor->propertyEditor();
    QObject* integration = m_editor->integration();
    if (m_inPlace || !properties || !integration)
        return;
    // Where Designer is made otherwise, values pass as they always did.
    m_inPlace = disconnect(properties, Changed, integration, nullptr);
    if (m_inPlace)
        connect(properties, Changed, this, SLOT(Pass(QString, QVariant, bool)));
}

void TypedValueGate::Pass(const QString& name, const QVariant& value, bool subProperties)
{
    if (QWidget* field = TypingField(m_editor->propertyEditor()); field && IsTyped(name))
        return Hold(name, value, subProperties, field);
    Release(); // what was typed before comes first
    m_editor->integration()->updateProperty(name, value, subProperties);
}

/// Only the components' own properties are held: their setters check values and derive others from them.
bool TypedValueGate::IsTyped(const QString& name) const
{
    const QObject* object = m_editor->propertyEditor()->object();
    if (!dynamic_cast<const Component*>(object))
        return false;
    const QMetaObject& type = *object->metaObject();
    return type.indexOfProperty(name.toLatin1()) >= QtBaseOf(type).propertyCount();
}

void TypedValueGate::Hold(const QString& name, const QVariant& value, bool subProperties, QWidget* field)
{
    QObject* component = m_editor->propertyEditor()->object();
    if (m_held.component != component || m_held.name != name)
        Release();
    m_held = {component, name, value, subProperties};

    if (field == m_field)
        return;
    if (m_field) {
        m_field->disconnect(this);
        m_field->removeEventFilter(this);
    }
    m_field = field;
    field->installEventFilter(this);
    if (auto* line = qobject_cast<QLineEdit*>(field))
        connect(line, &QLineEdit::editingFinished, this, &TypedValueGate::Release);
    else if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(field))
        connect(spinBox, &QAbstractSpinBox::editingFinished, this, &TypedValueGate::Release);
    // The property editor may close the field without finishing it; what it shows is then what counts.
    connect(field, &QObject::destroyed, this, &TypedValueGate::Release, Qt::QueuedConnection);
}

/// Saving or closing by a shortcut leaves the focus in the field, and must not go without what it holds.
bool TypedValueGate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        for (const auto finishing :
             {QKeySequence::Save, QKeySequence::SaveAs, QKeySequence::Close, QKeySequence::Quit}) {
            if (key->matches(finishing))
                Release();
        }
    }
    return QObject::eventFilter(watched, event);
}

void TypedValueGate::Release()
{
    // A message from the setter takes the focus, which finishes the field once more.
    const Held held = std::exchange(m_held, {});
    if (!held.component)
        return;
    if (m_editor->propertyEditor()->object() == held.component) {
        m_editor->integration()->updateProperty(held.name, held.value, held.subProperties);
    } else if (auto* widget = qobject_cast<QWidget*>(held.component.data())) {
        // The developer has gone on to another component before the field finished.
        if (QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(widget))
            form->cursor()->setWidgetProperty(widget, held.name, held.value);
    }
}

} // namespace tavernwick
