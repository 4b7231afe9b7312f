/*
 * Builds the XML of a Designer form from nested pieces, properties inside components inside a
 * form, and loads it into live widgets. The pieces are pasted in as they are, so values must
 * already be escaped for XML.
 */
#include <support/StoredForm.h>

#include <QBuffer>
#include <QUiLoader>

namespace tavernwick::test {

QString PluginRoot()
{
    return PLUGIN_ROOT;
}

QString Stored(const QString& name, const QString& tag, const QString& value)
{
    // The arguments go in together, so a %1 inside a value stays as it is.
    return QString("<property name='%1' stdset='0'><%2%3>%4</%2></property>")
        .arg(name, tag, tag == "string" ? " notr='true'" : "", value);
}

QString StoredComponent(const QString& className, const QString& name, const QString& properties,
                        const QString& children)
{
    // Children come after the LoadingEnds property, outside the span that the two markers enclose.
    return QString("<widget class='tavernwick::%1' name='%2'>%3</widget>")
        .arg(className, name,
             Stored("LoadingBegins", "bool", "true") + properties + Stored("LoadingEnds", "bool", "true") +
                 children);
}

QString StoredForm(const QString& widgets)
{
    const QString geometry =
        Stored("geometry", "rect", "<x>0</x><y>0</y><width>640</width><height>480</height>");
    return "<ui version='4.0'><class>Form</class><widget class='QWidget' name='Form'>" + geometry + widgets +
           "</widget></ui>";
}

std::unique_ptr<QWidget> LoadForm(const QString& ui)
{
    QUiLoader loader;
    // Without the default paths, the loader looks for plugins only in the folder added next.
    loader.clearPluginPaths();
    loader.addPluginPath(PluginRoot() + "/designer");

    QByteArray bytes = ui.toUtf8();
    QBuffer file(&bytes);
    std::unique_ptr<QWidget> form(loader.load(&file));
    if (!form)
        qFatal("%s", qPrintable(loader.errorString()));
    return form;
}

} // namespace tavernwick::test
