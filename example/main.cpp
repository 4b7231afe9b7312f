/*
 * Shows one order form on a database chosen by the command line: an ODBC source if one is given,
 * otherwise a SQLite file. When a picture is asked for, the form is rendered once and saved
 * instead of being run, and the exit code tells whether that worked. A library exception on the
 * way is logged and ends with 1.
 */
#include "OrderForm.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    TranslateQtTexts();

    const QCommandLineOption sqlite("sqlite", "The SQLite file; it is created if need be.", "file",
                                    "orders.sqlite");
    const QCommandLineOption odbc("odbc", "A data source or connection string to use instead.", "source");
    const QCommandLineOption picture("picture", "Save a picture of the form, and end.", "file");
    QCommandLineParser options;
    options.setApplicationDescription("Order entry, made with Tavernwick.");
    options.addHelpOption();
    options.addOptions({sqlite, odbc, picture});
    options.process(application);

    QSqlDatabase database = QSqlDatabase::addDatabase(options.isSet(odbc) ? "QODBC" : "QSQLITE");
    database.setDatabaseName(options.value(options.isSet(odbc) ? odbc : sqlite));

    try {
        OrderForm form(database);
        QApplication::setApplicationDisplayName(form.windowTitle()); // which message boxes take as theirs
        form.show();
        if (!options.isSet(picture))
            return QApplication::exec();
        // No event loop runs on this path, so the pending show and layout events are handled here.
        QApplication::processEvents();
        return form.grab().save(options.value(picture)) ? 0 : 1;
    } catch (const tavernwick::Exception& error) {
        qCritical("%s", error.what());
        return 1;
    }
}
