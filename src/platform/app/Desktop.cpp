/*
 * Centres a window by moving a copy of its frame rectangle and then placing the window at that
 * rectangle's top-left corner; with no screen at all, the window stays where it is.
 */
#include "platform/app/Desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

void centreOnDesktop(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace platform
