#include "Fuzzing.h"

#include <tavernwick/platform/system/Application.h>

#include <QApplication>
#include <QPluginLoader>

namespace tavernwick::fuzz {

void StartApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the components that Qt keeps alive until the process ends may still need it.
    new QApplication(argc, argv);

    Application() = {[](const QString&) {}, [] {}, [](const std::exception&) {}};

    // The plugin registers the classes of the palette as Designer and the form loader see them.
    static QPluginLoader plugin(PLUGIN);
    if (!plugin.instance())
        qFatal("%s", qPrintable(plugin.errorString()));
}

QString Bytes::Text()
{
    QString text(Byte(), Qt::Uninitialized);
    for (QChar& unit : text)
        unit = QChar(Raw<char16_t>());
    return text;
}

} // namespace tavernwick::fuzz
