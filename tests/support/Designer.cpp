/*
 * Hosts Qt Designer's form editor inside the test process and drives it as a user would.
 * FormEditor builds the editor once, with its panels; each DesignedForm opens a form window in it
 * and makes that the active one. Properties can then be set directly or typed into the property
 * editor, and the form read back as .ui text.
 */
#include <support/Designer.h>
#include <support/Form.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertyEditorInterface>

namespace tavernwick::test {

QDesignerFormEditorInterface* FormEditor()
{
    static QDesignerFormEditorInterface* const editor = [] {
        // The path has to be known before the editor is created and looks for plugins.
        QCoreApplication::addLibraryPath(PluginRoot());
        QDesignerComponents::initializeResources();
        auto* created = QDesignerComponents::createFormEditor(nullptr);
        // The panels below take this widget as their parent, so it must be set before them.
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

// The frame is declared before the window, so it exists when the window needs a parent and
// outlives it at the end. Deleting the window first also keeps the frame from deleting it again as
// a child.
DesignedForm::DesignedForm(const QString& ui)
    : m_window(FormEditor()->formWindowManager()->createFormWindow(&m_frame))
{
    if (!m_window->setContents(ui))
        qFatal("Designer cannot read the form");
    m_window->resize(Form()->size());
    m_frame.show();
    FormEditor()->formWindowManager()->setActiveFormWindow(Window());
}

// Defined here because the unique_ptr needs the complete window type to delete it, and the header
// only declares that type.
DesignedForm::~DesignedForm() = default;

QWidget* DesignedForm::Form() const
{
    return m_window->mainContainer();
}

void DesignedForm::Set(QWidget* component, const QString& property, const QVariant& value)
{
    m_window->cursor()->setWidgetProperty(component, property, value);
}

void DesignedForm::Type(QWidget* component, const QString& property, const QString& text,
                        const QKeySequence& finish)
{
    m_window->clearSelection(false);
    m_window->selectWidget(component, true);
    QDesignerPropertyEditorInterface* properties = FormEditor()->propertyEditor();
    Activate(*properties->window());
    // The property editor follows the selection with a delay; typing sooner could change another
    // object.
    if (!QTest::qWaitFor([&] { return properties->object() == component; }))
        qFatal("The property editor does not show %s", qPrintable(component->objectName()));

    auto* tree = properties->findChild<QTreeWidget*>();
    // Properties sit in nested groups, hence the recursive search. A name that occurs twice is
    // refused as well as a missing one.
    const QList<QTreeWidgetItem*> rows = tree->findItems(property, Qt::MatchExactly | Qt::MatchRecursive);
    if (rows.size() != 1)
        qFatal("The property editor has no row %s", qPrintable(property));
    // Column 1 holds the value. Its field takes the focus when it opens, which is how it is found
    // below.
    tree->setCurrentItem(rows[0], 1);
    tree->editItem(rows[0], 1);
    QWidget* field = QApplication::focusWidget();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keySequence(field, finish);
    // The editor closes later; the form must not go before it.
    const QPointer<QWidget> closing(field);
    // Moving to another row makes the tree give up the field; the QPointer turns null once it is
    // deleted.
    tree->setCurrentItem(tree->topLevelItem(0));
    if (!QTest::qWaitFor([&] { return !closing; }))
        qFatal("The property editor keeps its field open");
}

QString DesignedForm::Save() const
{
    return m_window->contents();
}

} // namespace tavernwick::test
