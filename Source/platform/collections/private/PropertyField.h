#pragma once

#include <QMetaProperty>
#include <QWidget>

#include <functional>

namespace tavernwick {

/// The value of a property, with an enumeration or a set as its number.
QVariant ReadProperty(const QMetaProperty& property, const QObject& object);

/// The widget in which the collection editor shows one property.
struct PropertyField {
    QWidget* widget = nullptr;
    std::function<void(const QVariant& value)> show;
};

/// A field that suits the type of the property. It calls `edited` for what the user enters, never for what it
/// is given to show.
PropertyField CreatePropertyField(const QMetaProperty& property,
                                  const std::function<void(const QVariant& value)>& edited);

} // namespace tavernwick
