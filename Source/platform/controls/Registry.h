#pragma once

#include <QList>
#include <QString>
#include <QWidget>

namespace tavernwick {

/// A class that Designer can place on a form.
struct ComponentClass {
    const QMetaObject* type;
    QWidget* (*create)(QWidget* parent);
    QString header; ///< as generated code includes it
    QString summary;
    QString page = {};
};

template <class T>
ComponentClass Describe(const QString& header, const QString& summary)
{
    return {&T::staticMetaObject, [](QWidget* parent) -> QWidget* { return new T(parent); }, header, summary};
}

inline const QString ComponentPage = QStringLiteral("Tavernwick");
inline const QString PlatformPage = QStringLiteral("Tavernwick platform");

/// Puts classes on a page of the palette. Each unit's Register calls this; a class that is there already
/// stays where it is.
void RegisterComponents(const QString& page, const QList<ComponentClass>& classes);

/// In the order of their registration.
const QList<ComponentClass>& RegisteredComponents();

namespace platform {
/// Registers the platform layer's own controls.
void Register();
} // namespace platform

} // namespace tavernwick
