// The application object: its title, the program's directory, the handling of waiting
// events and the waits that go on handling them, and the default error handler that every
// event handler's guard reports to.
#pragma once

#include <QString>
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

class QObject;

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

    // Spends that many milliseconds in the event loop without the user's input: painting,
    // timers and questions from assistive technology are served, while keys, clicks and
    // the actions passed to runAsInput wait until the next pumping point (the next
    // processMessages, or the event loop the caller returns to).
    static void wait(int milliseconds);
    // Tests replace the wait: the hook runs in its place, as if the time passed, and may
    // call serve to handle, as the wait does, what has arrived so far.
    using WaitHook = std::function<void(int milliseconds, const std::function<void()>& serve)>;
    // Each set...Hook returns the hook it replaces; an empty function restores the real one.
    static WaitHook setWaitHook(WaitHook hook);
    // Runs an action that the user asked for by another road than a key or a click (an
    // action of assistive technology, a click a control posted for later): at once, or,
    // during a wait, at the next pumping point, as input made during the wait is handled.
    // A held action is dropped when its context is destroyed first. Errors go to the
    // default handler.
    static void runAsInput(QObject& context, std::function<void()> action);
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
