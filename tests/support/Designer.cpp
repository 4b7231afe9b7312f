#include <support/Designer.h>

#include <QCoreApplication>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>

namespace tavernwick::test {

QDesignerFormEditorInterface* FormEditor()
{
    static QDesignerFormEditorInterface* const editor = [] {
        QCoreApplication::addLibraryPath(PluginRoot());
        QDesignerComponents::initializeResources();
        auto* created = QDesignerComponents::createFormEditor(nullptr);
        created->setTopLevel(new QWidget);
        QDesignerComponents::createTaskMenu(created, created);
        QDesignerComponents::initializePlugins(created);
        created->setWidgetBox(QDesignerComponents::createWidgetBox(created, created->topLevel()));
        created->setPropertyEditor(QDesignerComponents::createPropertyEditor(created, created->topLevel()));
        created->setObjectInspector(QDesignerComponents::createObjectInspector(created, created->topLevel()));
        created->setActionEditor(QDesignerComponents::createActionEditor(created, created->topLevel()));
        new QDesignerIntegration(created, created);
        return created;
    }();
    return editor;
}

DesignedForm::DesignedForm(const QString& ui)
    : m_window(FormEditor()->formWindowManager()->createFormWindow(&m_frame))
{
    if (!m_window->setContents(ui))
        qFatal("Designer cannot read the form");
    m_window->resize(Form()->size());
    m_frame.show();
    FormEditor()->formWindowManager()->setActiveFormWindow(Window());
}

DesignedForm::~DesignedForm() = default;

QWidget* DesignedForm::Form() const
{
    return m_window->mainContainer();
}

void DesignedForm::Set(QWidget* component, const QString& property, const QVariant& value)
{
    m_window->cursor()->setWidgetProperty(component, property, value);
}

QString DesignedForm::Save() const
{
    return m_window->contents();
}

} // namespace tavernwick::test
