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

    // The full path of the executable (the settings file is named after it), and its
    // directory with a trailing separator.
    static QString exeName();
    static QString exeDir();
    // Replaces the executable's path (an empty one restores it); returns the previous.
    // Tests point it into a folder of their own.
    static QString setExeName(QString path);

    // Handles every event already waiting, then returns.
    static void processMessages();

    // Hides or shows the mouse cursor; calls nest like a counter.
    static void showCursor(bool show);
    // Blocks for that many milliseconds, handling nothing. Tests shorten it.
    static void sleep(int milliseconds);
    using SleepHook = std::function<void(int)>;
    // Each set...Hook returns the hook it replaces; an empty function restores the real one.
    static SleepHook setSleepHook(SleepHook hook);
    // A monotonic clock in microseconds, for waits that run to a deadline. Tests replace it.
    static std::int64_t microseconds();
    using ClockHook = std::function<std::int64_t()>;
    static ClockHook setClockHook(ClockHook hook);

    // The default error handler: the error box with the message, titled with the
    // application's title. Never throws.
    // The message gets a full stop when its last character sorts after '.'.
    static void handleException(const std::exception& error) noexcept;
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
