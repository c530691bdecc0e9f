/*
 * Paints a shared-or-new bitmap at the scale of the target device and turns a press and release
 * pair into Click(). Setters only store state and request a repaint; the image is chosen at paint
 * time. Both mouse handlers must feed click_, since the release is judged against the recorded
 * press.
 */
#include "platform/widgets/Picture.h"

#include "platform/app/Application.h"
#include "platform/widgets/ControlCursor.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

namespace platform {

Picture::Picture(QWidget* parent) : QWidget(parent) {
    resize(105, 105);
}

void Picture::setPicture(const Bitmap& picture) {
    // clearPicture() also comes through here, with an empty Bitmap.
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
    // Without a paint engine the widget's own ratio is used.
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    const qreal ratio = device ? device->devicePixelRatioF() : devicePixelRatioF();
    painter.drawImage(0, 0, picture_.imageFor(ratio, transparent_));
}

void Picture::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
    QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(*this, *event))
        guard([this] { Click(); });
}

} // namespace platform
