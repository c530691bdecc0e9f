// The application object: its title, the program's directory, the handling of waiting
// events, and the default error handler that every event handler's guard reports to.
#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace platform {

class Application {
public:
    static QString title();
    static void setTitle(const QString& title);

    // The directory of the program's executable, with its trailing separator. Tests
    // point it at a folder of their own.
    static QString exeDir();
    static void setExeDir(const QString& dir);
    // The full path of the executable (the settings file is named after it).
    static QString exeName();

    // Handles every event already waiting, then returns.
    static void processMessages();

    // Hides or shows the mouse cursor; calls nest like a counter.
    static void showCursor(bool show);
    // Blocks for that many milliseconds, handling nothing. Tests shorten it.
    static void sleep(int milliseconds);
    static void setSleepHook(std::function<void(int)> hook);
    // A monotonic clock in microseconds, for waits that run to a deadline. Tests replace
    // it (an empty function restores it).
    static std::int64_t microseconds();
    static void setClockHook(std::function<std::int64_t()> hook);

    // The default error handler: the error box with the message, titled with the
    // application's title. Never throws.
    static void handleException(const std::exception& error) noexcept;
    // The message as the error box shows it: a full stop added when its last
    // character sorts after '.'.
    static QString errorText(const QString& message);
};

// Runs one event handler. Nothing thrown leaves it: an error goes to the default handler
// and the program goes on with the state reached.
template <class F> void guard(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& error) {
        Application::handleException(error);
    } catch (...) {
        Application::handleException(std::runtime_error("Unknown error"));
    }
}

} // namespace platform
