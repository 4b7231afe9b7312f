/*
 * Turns the components of a form into sorted lines of text, so that two forms can be compared
 * however they were made. OwnProperties picks the writable properties that the library's classes
 * declare, StoredProperties narrows them to those stored and designable, and FormValues reads
 * these from each component and writes them out through Text.
 */
#include "FormValues.h"

#include <tavernwick/platform/controls/Component.h>

#include <QDebug>

namespace tavernwick::test {
namespace {

QString Text(const QVariant& value)
{
    // A picture is told by its size and the colour of its top left pixel, so two that differ only
    // elsewhere give the same text.
    if (value.typeId() == QMetaType::QPixmap) {
        const QImage image = value.value<QPixmap>().toImage();
        return image.isNull() ? "none" : QDebug::toString(image.size()) + image.pixelColor(0, 0).name();
    }
    // Only the point size counts: a change of family or weight does not show in the line.
    if (value.typeId() == QMetaType::QFont)
        return QString::number(value.value<QFont>().pointSize());
    return QDebug::toString(value);
}

} // namespace

QList<QMetaProperty> OwnProperties(const QMetaObject& type)
{
    QList<QMetaProperty> properties;
    for (int i = 0; i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        // The enclosing class is the one that declares the property. A property inherited from
        // QWidget is left out, while one inherited from a base class of the library stays in.
        if (QByteArrayView(property.enclosingMetaObject()->className()).startsWith("tavernwick::") &&
            property.isWritable())
            properties << property;
    }
    return properties;
}

QList<QMetaProperty> StoredProperties(const QMetaObject& type)
{
    QList<QMetaProperty> properties = OwnProperties(type);
    properties.removeIf(
        [](const QMetaProperty& property) { return !property.isStored() || !property.isDesignable(); });
    return properties;
}

QStringList FormValues(const QWidget& form)
{
    QStringList lines;
    for (const QWidget* component : ComponentsOf(&form)) {
        for (const QMetaProperty& property : StoredProperties(*component->metaObject())) {
            const QVariant value = property.read(component);
            // Enumerations and sets of flags are both written as their number.
            const QString text = property.isEnumType() ? QString::number(value.toInt()) : Text(value);
            lines << component->objectName() + u'.' + property.name() + " = " + text;
        }
    }
    // Sorting makes the result independent of the order in which the components are found.
    lines.sort();
    return lines;
}

} // namespace tavernwick::test
