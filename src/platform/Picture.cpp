/*
 * A widget that paints a Bitmap at its top-left corner and turns a left press and release into a
 * click. Setters store their value and ask for a repaint; paintEvent does the drawing later. The
 * press is remembered in pressed_ until the left button is released.
 */
#include "platform/Picture.h"

#include "platform/Application.h"
#include "platform/Cursors.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

namespace platform {

Picture::Picture(QWidget* parent) : QWidget(parent) {
    resize(105, 105);
}

void Picture::setPicture(const Bitmap& picture) {
    // The same loaded content needs no repaint.
    if (picture_.sharesWith(picture))
        return;
    picture_ = picture;
    update();
}

void Picture::setTransparent(bool on) {
    transparent_ = on;
    update();
}

void Picture::setCursorIndex(int index) {
    Cursors::apply(*this, index);
}

void Picture::paintEvent(QPaintEvent*) {
    if (picture_.isEmpty())
        return;
    QPainter painter(this);
    // The device really drawn on: the window's backing store, or the image a render()
    // is redirected to.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    // The ratio comes from the target, which may differ from the widget's own when rendering into
    // an image.
    const qreal ratio = device ? device->devicePixelRatioF() : devicePixelRatioF();
    painter.drawImage(0, 0, picture_.imageFor(ratio, transparent_));
}

void Picture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before pressed_ is cleared. Releasing outside the widget cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    // Runs last, with the press already settled, and under guard so that no exception passes into
    // Qt's event handling.
    if (click)
        guard([this] { Click(); });
}

} // namespace platform
