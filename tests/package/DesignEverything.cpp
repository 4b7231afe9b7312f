#include "FormValues.h"

#include <support/Designer.h>
#include <support/Notices.h>

#include <tavernwick/platform/controls/Component.h>
#include <tavernwick/platform/controls/Registry.h>

#include <QApplication>
#include <QFile>

// design_everything PATH: puts every class on a form in Designer and changes each of its stored properties.
// Writes the form to PATH.ui, and the values that it had in Designer to PATH.txt.

using namespace tavernwick;
using namespace tavernwick::test;

namespace {

/// For the properties that take only certain values.
const QVariantHash ChosenValues = {
    {"Angle", 90},
    {"Action", "action"},
    {"ExclusiveField", "VERSION"},
    {"FocusControl", "aTQEdit"},
    {"GridColumns",
     "[{\"AutoSequence\":1},{\"Text\":\"数量\",\"NumericType\":\"ntgExtend\",\"fpLength\":2,\"MaxValue\":99},"
     "{\"FixedText\":\"円\",\"Stay\":false,\"Lookup\":[\"a\",\"b\"]},{}]"},
    {"GStrings", QStringList{"5=令和", "5S=2018", "5G=2019/05/01"}},
    {"Items",
     "[{\"FieldName\":\"ID\",\"Control\":\"aTQEdit\"},{\"FieldName\":\"VERSION\",\"FetchOnly\":true}]"},
    {"Key", "ID"},
    {"Keys", QStringList{"ID"}},
    {"mvDown", "aTQDBGrid"},
    {"mvLeft", "aTQComboBox"},
    {"mvRight", "aTQEdit"},
    {"mvUp", "aTDirectoryView"},
    {"ParentColor", false},
    {"PopupMenu", "menu"},
};

QVariant OtherValue(const QMetaProperty& property, const QVariant& value)
{
    if (property.isFlagType())
        return value.toInt() == 0 ? 1 : 0; // the empty set is the one that Designer is apt to lose
    if (property.isEnumType())
        return property.enumerator().value(value.toInt() == property.enumerator().value(1) ? 0 : 1);
    if (const QVariant chosen = ChosenValues.value(property.name()); chosen.typeId() == property.typeId())
        return chosen;

    switch (property.typeId()) {
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::Int:
        return value.toInt() + 1;
    case QMetaType::LongLong:
        return value.toLongLong() + 5000000000;
    case QMetaType::Double:
        return value.toDouble() + 1.25;
    case QMetaType::QChar:
        return QChar(u'B');
    case QMetaType::QColor:
        return QColor(1, 2, 3);
    case QMetaType::QFont:
        return QFont(value.value<QFont>().family(), 13);
    case QMetaType::QString:
        return "値 <&> 1";
    case QMetaType::QStringList:
        return QStringList{"一", "二"};
    default:
        qFatal("Designer has no editor for %s", property.name());
    }
}

/// Designer keeps a picture as its file name, in a class that it does not export, so the form begins with
/// them.
QString FormWithPictures()
{
    QString widgets = "<action name='action'/>";
    for (const ComponentClass& component : RegisteredComponents()) {
        QString pictures;
        for (const QMetaProperty& property : StoredProperties(*component.type)) {
            if (property.typeId() == QMetaType::QPixmap)
                pictures += Stored(property.name(), "pixmap", PICTURE);
        }
        widgets += StoredComponent(ShortClassName(*component.type), u'a' + ShortClassName(*component.type),
                                   pictures);
    }
    return StoredForm(widgets);
}

bool Write(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QFile::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    Notices corrections;
    FormEditor(); // loads the plugin, which registers the classes

    DesignedForm designed(FormWithPictures());
    for (const ComponentClass& component : RegisteredComponents()) {
        auto* widget = designed.Find<QWidget>(u'a' + ShortClassName(*component.type));
        for (const QMetaProperty& property : StoredProperties(*component.type)) {
            if (property.typeId() != QMetaType::QPixmap)
                designed.Set(widget, property.name(), OtherValue(property, property.read(widget)));
        }
    }
    const QString path = QApplication::arguments().value(1);
    return Write(path + ".ui", designed.Save()) &&
                   Write(path + ".txt", FormValues(*designed.Form()).join(u'\n'))
               ? 0
               : 1;
}
