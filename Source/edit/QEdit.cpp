#include <tavernwick/edit/QEdit.h>

#include <tavernwick/platform/controls/Registry.h>

namespace tavernwick {

void UpdateColor(QWidget* form)
{
    for (QWidget* component : ComponentsOf(form)) {
        if (auto* combo = qobject_cast<TQComboBox*>(component))
            combo->UpdateColor();
        else if (auto* edit = qobject_cast<TQEdit*>(component))
            edit->UpdateColor();
    }
}

void qedit::Register()
{
    const QString header = QStringLiteral("tavernwick/edit/QEdit.h");
    const QList<ComponentClass> classes = {
        Describe<TQEdit>(header, "An edit that validates a number, a date, a time or a text"),
        Describe<TQComboBox>(header, "A combo box that joins the chain of fields"),
    };
    RegisterComponents(ComponentPage, classes);
}

} // namespace tavernwick
