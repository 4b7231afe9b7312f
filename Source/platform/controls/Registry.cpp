/*
 * Collects component classes in one list that lasts as long as the process. Registering appends to
 * it, and readers get a reference to that same list, so classes registered later show up there
 * too.
 */
#include <tavernwick/platform/controls/Registry.h>

#include <tavernwick/platform/controls/CheckListBox.h>
#include <tavernwick/platform/controls/Panel.h>
#include <tavernwick/platform/controls/RadioGroup.h>

#include <algorithm>

namespace tavernwick {
namespace {

QList<ComponentClass>& Registry()
{
    static QList<ComponentClass> classes;
    return classes;
}

} // namespace

void RegisterComponents(const QString& page, const QList<ComponentClass>& classes)
{
    for (ComponentClass entry : classes) {
        entry.page = page;
        // The meta-object's address tells classes apart. Each entry is appended before the next is
        // checked, so a class listed twice in one call goes in once.
        if (std::ranges::count(Registry(), entry.type, &ComponentClass::type) == 0)
            Registry().append(entry);
    }
}

const QList<ComponentClass>& RegisteredComponents()
{
    return Registry();
}

void platform::Register()
{
    const QList<ComponentClass> classes = {
        Describe<TPanel>("tavernwick/platform/controls/Panel.h",
                         "A bevelled panel that a field can fit itself into"),
        Describe<TRadioGroup>("tavernwick/platform/controls/RadioGroup.h",
                              "A radio button for each of its items"),
        Describe<TCheckListBox>("tavernwick/platform/controls/CheckListBox.h",
                                "A list with a check box in each entry"),
    };
    RegisterComponents(PlatformPage, classes);
}

} // namespace tavernwick
