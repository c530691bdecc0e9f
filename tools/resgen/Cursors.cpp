// The two cursors: a hand that points up at links and one that points down at the pawns it picks.
// Both are white with a black outline, so they show on light and dark backgrounds alike.
#include "Canvas.h"
#include "Generators.h"
#include "Palette.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

namespace resgen {

namespace {

constexpr int Side = 32;

// A finger: a rectangle with a round top.
QPainterPath finger(qreal left, qreal right, qreal top, qreal bottom) {
    QPainterPath path;
    const qreal radius = (right - left) / 2;
    path.moveTo(left, bottom);
    path.lineTo(left, top + radius);
    path.arcTo(QRectF(left, top, right - left, 2 * radius), 180, -180);
    path.lineTo(right, bottom);
    path.closeSubpath();
    return path;
}

// A thumb: a capsule between two points.
QPainterPath capsule(const QPointF& from, const QPointF& to, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    return stroker.createStroke(line);
}

// The right hand, seen from its back, with the index finger up and its tip at (11, 1.5); the
// coordinates sit on pixel centres so that the outline stays sharp.
void drawPointingHand(QPainter& painter, bool cuff) {
    QPainterPath hand = finger(8.5, 13.5, 1.5, 17);
    hand = hand.united(finger(13.5, 17.5, 9.5, 16));
    hand = hand.united(finger(17.5, 21.5, 10.5, 16));
    hand = hand.united(finger(21.5, 25.5, 12.5, 17));
    hand = hand.united(capsule(QPointF(10.5, 21.5), QPointF(5, 16), 5));
    QPainterPath palm;
    palm.addPolygon(QPolygonF{
        {8.5, 15}, {25.5, 15}, {25.5, 22}, {23.5, 26.5}, {10.5, 26.5}, {8.5, 23}, {8.5, 15}});
    hand = hand.united(palm).simplified();

    painter.setPen(QPen(palette::CursorOutline, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(palette::CursorFill);
    painter.drawPath(hand);

    // Creases between the bent fingers.
    painter.setPen(QPen(palette::CursorOutline, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(13.5, 11), QPointF(13.5, 15));
    painter.drawLine(QPointF(17.5, 12), QPointF(17.5, 15));
    painter.drawLine(QPointF(21.5, 13), QPointF(21.5, 16));

    if (cuff) {
        painter.setPen(QPen(palette::CursorOutline, 1.0));
        painter.setBrush(palette::CursorFill);
        painter.drawRect(QRectF(9.5, 26.5, 15, 4));
    }
}

QImage pointingHand(const QTransform& placement, bool cuff) {
    QImage layer = newLayer(Side, Side);
    QPainter painter(&layer);
    prepare(painter);
    painter.setTransform(placement);
    drawPointingHand(painter, cuff);
    return layer;
}

} // namespace

void makeCursors(const QDir& res) {
    // Links: the index finger up, the hotspot at its tip.
    writeCursor(pointingHand(QTransform(), false), QPoint(10, 1),
                res.filePath(QStringLiteral("point.cur")));
    // Pawns: the same hand turned down over the pawn it picks, a cuff at the wrist.
    writeCursor(pointingHand(QTransform(1, 0, 0, -1, 0, Side), true), QPoint(10, 30),
                res.filePath(QStringLiteral("hand.cur")));
}

} // namespace resgen
