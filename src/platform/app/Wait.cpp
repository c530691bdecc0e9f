// The wait: the event loop runs for a while, the user's input left for later.
#include "platform/app/Application.h"
#include "platform/io/ScopedOverride.h"

#include <QEventLoop>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <utility>
#include <vector>

namespace platform {

namespace {

Seam<Application::WaitHook>& waitHook() {
    static Seam<Application::WaitHook> hook;
    return hook;
}

struct HeldAction {
    QPointer<QObject> context;
    std::function<void()> action;
};

// The waits in progress (a timer served by one could start another) and the actions
// asked for during them.
struct Waits {
    int depth = 0;
    std::vector<HeldAction> held;
};

Waits& waits() {
    static Waits w;
    return w;
}

// Handles events for that long. Qt leaves the window system's input events (keys, mouse,
// a window closed by the user) in their queue.
void serveFor(int milliseconds) {
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start(milliseconds);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The held actions join the queue that the next pumping point empties.
void release() {
    for (HeldAction& held : std::exchange(waits().held, {})) {
        if (held.context)
            QMetaObject::invokeMethod(
                held.context.data(), [action = std::move(held.action)] { guard(action); },
                Qt::QueuedConnection);
    }
}

} // namespace

void Application::wait(int milliseconds) {
    ++waits().depth;
    const auto fin = qScopeGuard([] {
        if (--waits().depth == 0)
            release();
    });
    if (waitHook())
        waitHook()(milliseconds, [] { serveFor(0); });
    else
        serveFor(milliseconds);
}

Application::WaitHook Application::setWaitHook(WaitHook hook) {
    return waitHook().replace(std::move(hook));
}

void Application::runAsInput(QObject& context, std::function<void()> action) {
    if (waits().depth == 0)
        guard(action);
    else
        waits().held.push_back({&context, std::move(action)});
}

} // namespace platform
