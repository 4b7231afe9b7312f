#pragma once

#include <QMetaEnum>
#include <QObject>

namespace tavernwick {

/// Whether a number is one of the enumeration's values or, for a set, made of its members only.
bool IsKnownChoice(const QMetaEnum& names, int value);
/// Tells the application that a property of the object was refused a value outside its enumeration.
void ReportUnknownChoice(const QObject& object, const char* property);

/// For the setter of an enumeration or a set, whatever called it, a form's loader included (which gives -1
/// for a name that it does not know): the value when it is known, or else `present`, and a report.
template <class Enumeration>
Enumeration KnownOr(const QObject& object, const char* property, Enumeration value, Enumeration present)
{
    if (IsKnownChoice(QMetaEnum::fromType<Enumeration>(), int(value)))
        return value;
    ReportUnknownChoice(object, property);
    return present;
}

} // namespace tavernwick
