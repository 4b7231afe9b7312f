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

/// What a component has when it is dropped on a form.
QString FirstProperties(QWidget& sample, const QString& objectName)
{
    const QString xml =
        QStringLiteral("<property name='%1' stdset='0'><string notr='%2'>%3</string></property>");
    // A label without a caption could not be found.
    if (sample.inherits("tavernwick::TCustomLabel"))
        return xml.arg("Caption", "false", objectName);
    // The collection editor can keep a text untranslatable, but not make it so.
    if (auto* owner = dynamic_cast<CollectionOwner*>(&sample))
        return xml.arg(owner->GetCollectionProperty(), "true",
                       owner->GetCollection().GetText().toHtmlEscaped());
    return {};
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
    const std::unique_ptr<QWidget> sample(m_class.create(nullptr));
    const QSize size = sample->testAttribute(Qt::WA_Resized) ? sample->size() : sample->sizeHint();

    QString objectName = ShortClassName(*m_class.type).mid(1);
    objectName[0] = objectName[0].toLower();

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
             UntranslatedTexts(*m_class.type), FirstProperties(*sample, objectName));
}

void PaletteEntry::initialize(QDesignerFormEditorInterface* editor)
{
    m_initialized = true;
    FormKeeper::Install(editor);
    InstallCollectionMenu(editor);
    TypedValueGate::Install(editor);
}

} // namespace tavernwick
