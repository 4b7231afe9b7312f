/*
 * Keeps the registry of test classes and turns colours into text such as 0x0000FF for failure
 * messages.
 */
#include <support/Test.h>

namespace tavernwick {

std::map<QString, std::function<std::unique_ptr<QObject>()>>& test::TestClasses()
{
    // Built on the first call, so static initialisers in other files can register in any order.
    static std::map<QString, std::function<std::unique_ptr<QObject>()>> classes;
    return classes;
}

char* toString(TColor color)
{
    return qstrdup(qPrintable(QString::asprintf("0x%06X", color.Value())));
}

} // namespace tavernwick
