/*
 * Marks properties of library components as changed in Designer's property sheets, so that they
 * are saved with the form. The keeper first records the values of a fresh sample of each
 * registered class. Whenever a form gets its main container or changes, its widgets are compared
 * with those samples, and what differs is marked. The samples are taken once, so the components
 * have to be registered before the keeper is installed.
 */
#include "FormKeeper.h"

#include <tavernwick/platform/controls/Registry.h>

#include <QMetaProperty>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

#include <memory>

namespace tavernwick {
namespace {

bool IsMarker(const QMetaProperty& property)
{
    return QByteArrayView(property.name()).startsWith("Loading");
}

/// Color follows the parent or the state again when the form is loaded, and only Designer knows where a
/// picture came from.
bool IsLeftToDesigner(const QMetaProperty& property)
{
    const int type = property.typeId();
    return qstrcmp(property.name(), "Color") == 0 || type == QMetaType::QPixmap || type == QMetaType::QIcon;
}

// The list has the same indexes as the meta-object's properties, inherited ones included. A
// property that is not stored still takes a place, with an empty value, or Keep would compare
// later ones with the wrong default.
QVariantList ValuesOf(const QWidget& widget)
{
    QVariantList values;
    const QMetaObject* type = widget.metaObject();
    for (int i = 0; i < type->propertyCount(); ++i)
        values << (type->property(i).isStored() ? type->property(i).read(&widget) : QVariant());
    return values;
}

/// A class names, in the class info "Supersedes", those of Qt's properties that its own take the place of.
QStringList SupersededProperties(const QMetaObject& type)
{
    const int index = type.indexOfClassInfo("Supersedes");
    return index < 0 ? QStringList() : QString(type.classInfo(index).value()).split(u' ');
}

} // namespace

const QMetaObject& QtBaseOf(const QMetaObject& type)
{
    // Climbs one superclass at a time; for a QObject class this ends at QObject at the latest.
    return QByteArrayView(type.className()).startsWith("tavernwick::") ? QtBaseOf(*type.superClass()) : type;
}

void FormKeeper::Install(QDesignerFormEditorInterface* editor)
{
    if (editor && !editor->findChild<FormKeeper*>())
        new FormKeeper(editor);
}

FormKeeper::FormKeeper(QDesignerFormEditorInterface* editor) : QObject(editor), m_editor(editor)
{
    for (const ComponentClass& component : RegisteredComponents())
        m_defaults.insert(component.type, ValuesOf(*std::unique_ptr<QWidget>(component.create(nullptr))));
    connect(editor->formWindowManager(), &QDesignerFormWindowManagerInterface::formWindowAdded, this,
            &FormKeeper::Watch);
}

void FormKeeper::Watch(QDesignerFormWindowInterface* form)
{
    const auto keepAll = [this, form] {
        for (QWidget* widget : form->findChildren<QWidget*>())
            Keep(widget);
    };
    connect(form, &QDesignerFormWindowInterface::mainContainerChanged, this, keepAll);
    connect(form, &QDesignerFormWindowInterface::changed, this, keepAll);
}

void FormKeeper::Keep(QWidget* widget)
{
    const QMetaObject& type = *widget->metaObject();
    const auto defaults = m_defaults.constFind(&type);
    if (defaults == m_defaults.cend())
        return;
    auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(m_editor->extensionManager(), widget);

    // Inherited properties come first in the index, so starting at the Qt base's count leaves the
    // library's own. Marking goes one way: a value set back to its default stays marked.
    for (int i = QtBaseOf(type).propertyCount(); i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        if (!property.isStored() || !property.isWritable() || IsLeftToDesigner(property))
            continue;
        // Markers count as changed even at their default value.
        if (IsMarker(property) || property.read(widget) != defaults->at(i))
            sheet->setChanged(sheet->indexOf(property.name()), true);
    }
    for (const QString& name : SupersededProperties(type))
        sheet->setVisible(sheet->indexOf(name), false);
}

} // namespace tavernwick
