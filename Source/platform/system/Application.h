#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace tavernwick {

/// How the components get the user's attention. An application may replace any of these; an empty one does
/// nothing.
struct ApplicationHooks {
    /// By default a modal message box.
    std::function<void(const QString& text)> MessageBox;
    /// By default the system's beep.
    std::function<void()> Beep;
    /// Receives what a component or an event handler threw while Qt was delivering an event. By default it
    /// shows the message.
    std::function<void(const std::exception& error)> OnException;
};

ApplicationHooks& Application();

void ShowMessage(const QString& text);
void MessageBeep();

/// Hands an error to the application's OnException.
void ReportException(const std::exception& error) noexcept;

/// Hands the exception that is being handled to the application. Call it in a catch block only.
void HandleException() noexcept;

/// The error boundary: wherever Qt calls into code that may throw, that code runs in here. Returns whether it
/// ran to its end.
template <class Action>
bool Guarded(Action&& action) noexcept
{
    try {
        action();
        return true;
    } catch (...) {
        HandleException();
        return false;
    }
}

} // namespace tavernwick
