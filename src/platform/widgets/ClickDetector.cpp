/*
 * Pairs a left press with the next left release through one flag kept between the two calls.
 */
#include "platform/widgets/ClickDetector.h"

#include <QMouseEvent>
#include <QWidget>

namespace platform {

void ClickDetector::press(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton)
        pressed_ = true;
}

bool ClickDetector::release(const QWidget& control, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return false;
    const bool click = pressed_ && control.rect().contains(event.position().toPoint());
    // Cleared even when the release falls outside, so the next click needs a new press.
    pressed_ = false;
    return click;
}

} // namespace platform
