/*
 * Paints the closed combo box by hand as frame, elided text and arrow, and widens the popup before
 * the base class opens it.
 */
#include "platform/widgets/ToolList.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>

namespace platform {

void ToolList::showPopup() {
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
    QComboBox::showPopup();
}

void ToolList::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // drawRect() with a thin pen covers one pixel more than the rectangle's size: in a box 20 high
    // the outline runs from row 1 to row 18.
    const QRect cadre = rect().adjusted(0, 1, -1, -2);
    painter.setPen(hasFocus() ? QColor(0, 0, 128) : QColor(128, 128, 128));
    painter.setBrush(isEnabled() ? QColor(192, 192, 192) : QColor(212, 212, 212));
    painter.drawRect(cadre);

    constexpr int fleche = 11;
    // Keeps the text clear of the strip where the arrow is drawn.
    const QRect texte = cadre.adjusted(3, 0, -fleche, 0);
    painter.setPen(isEnabled() ? Qt::black : Qt::darkGray);
    painter.drawText(texte, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(currentText(), Qt::ElideRight, texte.width()));

    const QPointF centre(cadre.right() - fleche / 2.0, cadre.center().y() + 1);
    QPainterPath triangle;
    triangle.moveTo(centre + QPointF(-3.5, -2));
    triangle.lineTo(centre + QPointF(3.5, -2));
    triangle.lineTo(centre + QPointF(0, 2));
    triangle.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(triangle, isEnabled() ? Qt::black : Qt::darkGray);
}

} // namespace platform
