#include <tavernwick/edit/Activity.h>

#include <tavernwick/platform/controls/Component.h>

#include <QStackedWidget>

namespace tavernwick {

bool IsActiveChain(const QWidget* control, bool allowTabSheet)
{
    const QWidget* form = OwnerOf(control);
    if (!form)
        return false;
    for (; control != form; control = control->parentWidget()) {
        const bool shown =
            !control->isHidden() || (allowTabSheet && qobject_cast<QStackedWidget*>(control->parent()));
        if (!shown || control->testAttribute(Qt::WA_ForceDisabled))
            return false;
    }
    return true;
}

bool IsInside(const QWidget* control, const QWidget* container)
{
    return container && control != container && container->isAncestorOf(control);
}

} // namespace tavernwick
