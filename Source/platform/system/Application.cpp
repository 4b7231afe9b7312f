/*
 * Shows messages, beeps and reports exceptions through replaceable hooks that the whole program
 * shares. HandleException passes the current exception to ReportException, which calls the
 * OnException hook. By default that leads through ShowMessage to a message box. An empty hook is
 * skipped, and a handler that throws only leaves a warning in the log.
 */
#include <tavernwick/platform/system/Application.h>

#include <tavernwick/platform/Exception.h>

#include <QApplication>
#include <QMessageBox>

namespace tavernwick {
namespace {

void ShowMessageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // messages quote what the user typed
    box.exec();
}

} // namespace

ApplicationHooks& Application()
{
    static ApplicationHooks hooks{
        ShowMessageBox,
        QApplication::beep,
        [](const std::exception& error) { ShowMessage(QString::fromUtf8(error.what())); },
    };
    return hooks;
}

void ShowMessage(const QString& text)
{
    if (const auto show = Application().MessageBox)
        show(text);
}

void MessageBeep()
{
    if (const auto beep = Application().Beep)
        beep();
}

void ReportException(const std::exception& error) noexcept
{
    try {
        if (const auto handler = Application().OnException)
            handler(error);
    } catch (...) {
        qWarning("The exception handler failed on: %s", error.what());
    }
}

void HandleException() noexcept
{
    try {
        // Throws the current exception again to learn its type, so this must be called from within
        // a catch block. With no exception in flight, the program would terminate.
        throw;
    } catch (const std::exception& error) {
        ReportException(error);
    } catch (...) {
        ReportException(Exception(QStringLiteral("不明なエラーが発生しました")));
    }
}

} // namespace tavernwick
