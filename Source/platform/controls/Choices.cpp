/*
 * Tests numbers against the keys of a Qt enumeration, and reports a refused one under the object's
 * name or, without one, its class.
 */
#include <tavernwick/platform/controls/Choices.h>

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/controls/Component.h>
#include <tavernwick/platform/system/Application.h>

namespace tavernwick {

bool IsKnownChoice(const QMetaEnum& names, int value)
{
    if (!names.isFlag())
        return names.valueToKey(value) != nullptr;
    // With members 1, 2 and 4 the mask is 7: 5 passes, 8 does not, and 0, the empty set, passes.
    int members = 0;
    for (int i = 0; i < names.keyCount(); ++i)
        members |= names.value(i);
    return (value & ~members) == 0;
}

void ReportUnknownChoice(const QObject& object, const char* property)
{
    const QString name =
        object.objectName().isEmpty() ? ShortClassName(*object.metaObject()) : object.objectName();
    ReportException(EConvertError(QStringLiteral("%1.%2 に不明な値が与えられました").arg(name, property)));
}

} // namespace tavernwick
