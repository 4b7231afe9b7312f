/*
 * Adds an edit action for a component's collection to Designer's task menu. The factory,
 * registered with the extension manager, makes a menu object for a widget that owns a collection,
 * and the menu's action runs the collection editor as a modal dialog. An accepted change is then
 * handed to the form's cursor, which puts it on the undo stack.
 */
#include "CollectionMenu.h"

#include <tavernwick/platform/collections/CollectionEditor.h>

#include <QAction>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>
#include <QtDesigner/QExtensionManager>

namespace tavernwick {
namespace {

void EditCollection(QWidget* component, CollectionOwner& owner)
{
    QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(component);
    const QByteArray property = owner.GetCollectionProperty().toLatin1();
    // The dialog changes the component's collection in place, so the value to go back to has to be
    // read before it opens.
    const QVariant before = component->property(property);

    TCollectionEditor editor(owner.GetCollection(), form);
    editor.setWindowTitle(component->objectName() + u'.' + property);
    if (editor.exec() != QDialog::Accepted)
        return;

    // Designer has to make the change itself, or it could not undo it. Its own form of the value carries the
    // mark that keeps the text from the translators.
    if (component->property(property) != before && form) {
        auto* sheet =
            qt_extension<QDesignerPropertySheetExtension*>(form->core()->extensionManager(), component);
        const QVariant after = sheet->property(sheet->indexOf(property));
        // The old value returns first, because the undo command takes what it finds as the value
        // to restore. The sheet was read before that, while the new value was still in place.
        component->setProperty(property, before);
        form->cursor()->setWidgetProperty(component, property, after);
    }
}

class CollectionMenu : public QObject, public QDesignerTaskMenuExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    CollectionMenu(QWidget* component, CollectionOwner& owner, QObject* parent)
        : QObject(parent),
          m_edit(new QAction(
              InDesignersLanguage("Edit %1...", "%1 の編集...").arg(owner.GetCollectionProperty()), this))
    {
        // With the component as context the connection ends when it is destroyed, so the captured
        // references are not used after that.
        connect(m_edit, &QAction::triggered, component,
                [component, &owner] { EditCollection(component, owner); });
    }

    QAction* preferredEditAction() const override { return m_edit; }
    QList<QAction*> taskActions() const override { return {m_edit}; }

private:
    QAction* m_edit;
};

class CollectionMenuFactory : public QExtensionFactory
{
    Q_OBJECT

public:
    using QExtensionFactory::QExtensionFactory;

protected:
    QObject* createExtension(QObject* object, const QString& id, QObject* parent) const override
    {
        auto* component = qobject_cast<QWidget*>(object);
        // A null object or one that is no widget ends up as a null owner, for which no menu is
        // offered.
        auto* owner = dynamic_cast<CollectionOwner*>(component);
        const bool offered = owner && id == Q_TYPEID(QDesignerTaskMenuExtension);
        return offered ? new CollectionMenu(component, *owner, parent) : nullptr;
    }
};

} // namespace

void InstallCollectionMenu(QDesignerFormEditorInterface* editor)
{
    QExtensionManager* manager = editor ? editor->extensionManager() : nullptr;
    // The factory is a child of the manager, which is how a second call finds it.
    if (manager && !manager->findChild<CollectionMenuFactory*>())
        manager->registerExtensions(new CollectionMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
}

} // namespace tavernwick

#include "CollectionMenu.moc"
