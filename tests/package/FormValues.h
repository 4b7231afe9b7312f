#pragma once

#include <QMetaProperty>
#include <QStringList>

class QWidget;

namespace tavernwick::test {

/// The properties of a class that are the library's own and that a program can set, stored or not.
QList<QMetaProperty> OwnProperties(const QMetaObject& type);
/// Those of them that a developer can set in Designer and a form can store.
QList<QMetaProperty> StoredProperties(const QMetaObject& type);

/// A line "component.Property = value" for each of them, for all components of a form.
QStringList FormValues(const QWidget& form);

} // namespace tavernwick::test
