/*
 * Keeps the program-wide state and services behind static functions: title, program directory,
 * event pumping, cursor, sleeping, clock and the last-resort error box. What can be set lives in
 * function-local statics, built on first use, which the setters overwrite and the getters read. An
 * empty directory or an empty hook stands for the real thing, so passing an empty one undoes an
 * override. An error that guard catches ends in handleException, which turns it into text and
 * shows it under the current title.
 */
#include "platform/Application.h"

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <thread>

namespace platform {

namespace {
QString& titleStore() {
    static QString title = QStringLiteral("Nim");
    return title;
}
QString& exeDirOverride() {
    static QString dir;
    return dir;
}
} // namespace

QString Application::title() {
    return titleStore();
}

void Application::setTitle(const QString& title) {
    titleStore() = title;
    QCoreApplication::setApplicationName(title);
}

QString Application::exeDir() {
    QString dir = exeDirOverride();
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    // Callers append a file name directly, so "/opt/nim" becomes "/opt/nim/", while the root "/"
    // stays as it is.
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

void Application::setExeDir(const QString& dir) {
    exeDirOverride() = dir;
}

QString Application::exeName() {
    // Qt knows the file path only once an application object exists; without one, or with a
    // directory set, the path is put together from exeDir and a fixed name.
    if (exeDirOverride().isEmpty() && QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return exeDir() + QStringLiteral("pionnade");
}

void Application::processMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Application::showCursor(bool show) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // Hiding pushes a blank cursor on Qt's stack and showing pops one, so two hides need two
    // shows.
    if (show)
        QApplication::restoreOverrideCursor();
    else
        QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

namespace {
std::function<void(int)>& sleepHook() {
    static std::function<void(int)> hook;
    return hook;
}
} // namespace

void Application::sleep(int milliseconds) {
    if (sleepHook())
        sleepHook()(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void Application::setSleepHook(std::function<void(int)> hook) {
    sleepHook() = std::move(hook);
}

namespace {
std::function<std::int64_t()>& clockHook() {
    static std::function<std::int64_t()> hook;
    return hook;
}
} // namespace

std::int64_t Application::microseconds() {
    if (clockHook())
        return clockHook()();
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Application::setClockHook(std::function<std::int64_t()> hook) {
    clockHook() = std::move(hook);
}

QString Application::errorText(const QString& message) {
    // The comparison is by character code: "Disk full" gains a full stop, while "Stop!" and
    // "Done." stay unchanged.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void Application::handleException(const std::exception& error) noexcept {
    try {
        // The program's own exceptions carry their text as a QString; what() of others is bytes in
        // the local encoding and has to be decoded.
        const auto* own = dynamic_cast<const Exception*>(&error);
        const QString message = own ? own->message() : QString::fromLocal8Bit(error.what());
        showMessage(MessageKind::Error, title(), errorText(message));
    } catch (...) {
        // Nothing more can be reported.
    }
}

} // namespace platform
