/*
 * Keeps the program-wide title, executable path and clock, and offers event pumping, cursor hiding
 * and the last-resort error box. One override, the executable's path, governs both exeName and
 * exeDir, so the two agree; while it is empty, Qt is asked. Replacing the path or the clock hook
 * hands back the previous one, so a caller can put it back afterwards. handleException is where
 * errors caught by guard end up.
 */
#include "platform/app/Application.h"

#include "platform/app/Dialogs.h"
#include "platform/io/Exceptions.h"
#include "platform/io/ScopedOverride.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <utility>

namespace platform {

namespace {
QString& titleStore() {
    static QString title = QStringLiteral("Nim");
    return title;
}
QString& exeNameOverride() {
    static QString path;
    return path;
}
} // namespace

QString Application::title() {
    return titleStore();
}

void Application::setTitle(const QString& title) {
    titleStore() = title;
    QCoreApplication::setApplicationName(title);
}

QString Application::exeName() {
    const QString& path = exeNameOverride();
    return path.isEmpty() ? QCoreApplication::applicationFilePath() : path;
}

QString Application::exeDir() {
    const QString& path = exeNameOverride();
    // With the path set to "/tmp/t/nim" the directory is "/tmp/t", and the step below makes it
    // "/tmp/t/".
    QString dir = path.isEmpty() ? QCoreApplication::applicationDirPath() : QFileInfo(path).path();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString Application::setExeName(QString path) {
    // The new path is moved in and the old one moved out in a single step, so nothing has to be
    // read beforehand.
    return std::exchange(exeNameOverride(), std::move(path));
}

void Application::processMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Application::showCursor(bool show) {
    // Override cursors belong to QApplication, so without a GUI application there is nothing to
    // change.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (show)
        QApplication::restoreOverrideCursor();
    else
        QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

namespace {
Seam<Application::ClockHook>& clockHook() {
    static Seam<Application::ClockHook> hook;
    return hook;
}
} // namespace

std::int64_t Application::microseconds() {
    if (clockHook())
        return clockHook()();
    // The steady clock does not jump when the system time is set. Its starting point is arbitrary,
    // so just differences between two readings mean anything.
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Application::ClockHook Application::setClockHook(ClockHook hook) {
    return clockHook().replace(std::move(hook));
}

namespace {
QString errorText(const QString& message) {
    // Letters and digits have codes above the full stop, so "Disk full" gets one added, while
    // "Stop!" and an empty message are returned as they came.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
} // namespace

void Application::handleException(const std::exception& error) noexcept {
    // Building the text or showing the box can itself throw, and an exception leaving a noexcept
    // function would end the program.
    try {
        const auto* own = dynamic_cast<const Exception*>(&error);
        const QString message = own ? own->message() : QString::fromLocal8Bit(error.what());
        showMessage(MessageKind::Error, title(), errorText(message));
    } catch (...) {
        // Nothing more can be reported.
    }
}

} // namespace platform
