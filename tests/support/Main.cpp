/*
 * Runs one test class or all registered ones, and exits with 1 if anything failed.
 */
#include <support/Test.h>

#include <tavernwick/platform/system/Application.h>

#include <QApplication>

using namespace tavernwick;

// Usage: test_folder [ClassName [QtTest's arguments]]
int main(int argc, char** argv)
{
    // Qt picks its platform when QApplication is created, so this comes first; a value set outside
    // wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    // A test that expects a message or an exception collects it with Notices.
    Application().MessageBox = [](const QString& text) { QFAIL(qPrintable("Unexpected message: " + text)); };

    QStringList arguments = QApplication::arguments();
    // The class name is taken out because QtTest would read it as a test function.
    const QString wanted = arguments.size() > 1 ? arguments.takeAt(1) : QString();
    if (!wanted.isEmpty() && !test::TestClasses().contains(wanted))
        qFatal("No test class %s", qPrintable(wanted));

    int failures = 0;
    for (const auto& [name, create] : test::TestClasses()) {
        if (wanted.isEmpty() || name == wanted)
            failures += QTest::qExec(create().get(), arguments);
    }
    // The count itself could wrap to 0 as an exit status, for instance at 256.
    return failures > 0;
}
