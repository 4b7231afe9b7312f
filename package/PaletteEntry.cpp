#include "PaletteEntry.h"

#include "CollectionMenu.h"
#include "FormKeeper.h"
#include "TypedValueGate.h"

#include <tavernwick/platform/collections/Collection.h>
#include <tavernwick/platform/controls/Component.h>

#include <QMetaProperty>

#include <memory>

namespace tavernwick {
namespace {

/// Generated code sets translatable texts after everything else, when the component has finished loading.
/// Names, links and collections must keep their place in the order; only captions are for translators.
QString UntranslatedTexts(const QMetaObject& type)
{
    QString xml;
    for (int i = QtBaseOf(type).propertyCount(); i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        if (property.typeId() == QMetaType::QString && qstrcmp(property.name(), "Caption") != 0)
            xml += QStringLiteral("<stringpropertyspecification name='%1' notr='true' type='singleline'/>")
                       .arg(property.name());
    }
    return xml;
}

/// A property that a component has when it is dropped on a form, and that it has not by default.
struct FirstProperty {
    QString name;
    QVariant value;
    bool stored; ///< one of the library's, rather than Qt's
};

/// What makes a dropped component visible and whole. An edit sits in a panel by default, without a frame, and
/// a label without a caption could not be found.
QList<FirstProperty> FirstProperties(QWidget& sample, const QString& objectName)
{
    if (sample.inherits("QLineEdit"))
        return {{"frame", true, false}};
    if (sample.inherits("tavernwick::TCustomLabel"))
        return {{"Caption", objectName, true}};
    if (auto* owner = dynamic_cast<CollectionOwner*>(&sample))
        return {{owner->GetCollectionProperty(), owner->GetCollection().GetText(), true}};
    return {};
}

QString FirstPropertiesXml(const QList<FirstProperty>& properties)
{
    QString xml;
    for (const FirstProperty& property : properties) {
        const bool text = property.value.typeId() == QMetaType::QString;
        // The collection editor can keep a text untranslatable, but not make it so; only a caption is for
        // translators.
        const QString value =
            !text ? QStringLiteral("<bool>%1</bool>").arg(property.value.toBool() ? "true" : "false")
                  : QStringLiteral("<string notr='%1'>%2</string>")
                        .arg(property.name == "Caption" ? "false" : "true",
                             property.value.toString().toHtmlEscaped());
        xml += QStringLiteral("<property name='%1'%2>%3</property>")
                   .arg(property.name, property.stored ? " stdset='0'" : "", value);
    }
    return xml;
}

} // namespace

QIcon PaletteEntry::icon() const
{
    const QString bitmap = ":/tavernwick/palette/" + ShortClassName(*m_class.type).toUpper();
    QIcon icon{QPixmap(bitmap)};
    icon.addPixmap(QPixmap(bitmap + "24")); // some classes have a second, larger one
    return icon;
}

bool PaletteEntry::isContainer() const
{
    const std::unique_ptr<QWidget> sample(m_class.create(nullptr));
    const auto* component = dynamic_cast<const Component*>(sample.get());
    return component && component->AcceptsControls();
}

QString PaletteEntry::domXml() const
{
    QString objectName = ShortClassName(*m_class.type).mid(1);
    objectName[0] = objectName[0].toLower();

    // The first size is that of a sample with the first properties: a label that sizes itself to its caption
    // does so, and an edit with a frame needs the room for it.
    const std::unique_ptr<QWidget> sample(m_class.create(nullptr));
    const QList<FirstProperty> properties = FirstProperties(*sample, objectName);
    for (const FirstProperty& property : properties)
        sample->setProperty(property.name.toLatin1(), property.value);
    const QSize size = sample->testAttribute(Qt::WA_Resized)
                           ? sample->size().expandedTo(sample->minimumSizeHint())
                           : sample->sizeHint();

    return QStringLiteral("<ui language='c++' displayname='%1'>"
                          " <widget class='%2' name='%3'>"
                          "  <property name='geometry'>"
                          "   <rect><x>0</x><y>0</y><width>%4</width><height>%5</height></rect>"
                          "  </property>%8"
                          " </widget>"
                          " <customwidgets><customwidget>"
                          "  <class>%2</class><extends>%6</extends>"
                          "  <propertyspecifications>%7</propertyspecifications>"
                          " </customwidget></customwidgets>"
                          "</ui>")
        .arg(ShortClassName(*m_class.type), name(), objectName, QString::number(size.width()),
             QString::number(size.height()), QtBaseOf(*m_class.type).className(),
             UntranslatedTexts(*m_class.type), FirstPropertiesXml(properties));
}

void PaletteEntry::initialize(QDesignerFormEditorInterface* editor)
{
    m_initialized = true;
    FormKeeper::Install(editor);
    InstallCollectionMenu(editor);
    TypedValueGate::Install(editor);
}

} // namespace tavernwick
