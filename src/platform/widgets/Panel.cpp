#include "platform/widgets/Panel.h"

#include <QPainter>

namespace platform {

namespace {
// Draws one bevel on the border of r and returns the rectangle inside it.
QRect drawBevel(QPainter& painter, QRect r, Bevel bevel) {
    if (bevel == Bevel::None)
        return r;
    const QColor topLeft =
        bevel == Bevel::Raised ? Panel::buttonHighlight() : Panel::buttonShadow();
    const QColor bottomRight =
        bevel == Bevel::Raised ? Panel::buttonShadow() : Panel::buttonHighlight();
    // Lines one pixel wide as filled rectangles: the same pixels, without the cost of a pen.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    return r.adjusted(1, 1, -1, -1);
}
} // namespace

Panel::Panel(QWidget* parent) : QWidget(parent) {
    // The default size of a new panel; owners set their own.
    resize(185, 41);
}

void Panel::setBevelOuter(Bevel bevel) {
    outer_ = bevel;
    update();
}

void Panel::setBevelInner(Bevel bevel) {
    inner_ = bevel;
    update();
}

QRect Panel::clientRect() const {
    QRect r = rect();
    if (outer_ != Bevel::None)
        r.adjust(1, 1, -1, -1);
    if (inner_ != Bevel::None)
        r.adjust(1, 1, -1, -1);
    return r;
}

QColor Panel::buttonFace() {
    return QColor(240, 240, 240);
}
void Panel::fillWithButtonFace(QWidget& window) {
    QPalette background = window.palette();
    background.setColor(QPalette::Window, buttonFace());
    window.setPalette(background);
    window.setAutoFillBackground(true);
}

QColor Panel::buttonHighlight() {
    return QColor(255, 255, 255);
}
QColor Panel::buttonShadow() {
    return QColor(160, 160, 160);
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), buttonFace());
    const QRect inside = drawBevel(painter, rect(), outer_);
    drawBevel(painter, inside, inner_);
}

} // namespace platform
