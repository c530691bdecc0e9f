// The pictures compiled into the program: tool bar buttons, the cool bar's background, the window
// icon, the OK button's check mark and the about box's logo and tab pictures.
#include "Canvas.h"
#include "Generators.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>
#include <functional>

namespace resgen {

namespace {

// Side of the tool bar and tab pictures in drawing units. Their drawing functions hard-code
// coordinates on a 16 by 16 square, so a change here resizes the canvas without moving the shapes.
constexpr int Small = 16;
// Every column of the cool bar is the same: a few columns tile it.
constexpr int CoolbarWidth = 8;

using Draw = std::function<void(QPainter&)>;

// Calls draw afresh for each entry of Scales, so a drawing must depend on nothing left over from
// an earlier call. Width and height are given in drawing units, before the scale.
void writePicture(const QDir& ui, const char* name, int width, int height, const Draw& draw) {
    for (const int scale : Scales)
        writePng(drawScaled(width, height, scale, draw), ui.filePath(scaledName(name, scale)));
}

// A gradient from a light to a dark tone of a colour, top to bottom.
QLinearGradient vertical(const QColor& colour, qreal top, qreal bottom, qreal light = 1.45,
                         qreal dark = 0.75) {
    // Both ends have x = 0, so the colour varies with y alone. The ends are painter coordinates,
    // not offsets within the shape; past them Qt's default spread repeats the end colours.
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0.0, tone(colour, light));
    gradient.setColorAt(1.0, tone(colour, dark));
    return gradient;
}

// The rim is derived from the fill colour, so the two stay matched when a palette entry changes.
// Round joins keep sharp corners, such as the arrow head's, from growing spikes.
QPen outlinePen(const QColor& colour, qreal width = 1.0) {
    return QPen(tone(colour, 0.5), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A four-pointed sparkle.
void drawSparkle(QPainter& painter, const QPointF& centre, qreal size, const QColor& colour) {
    // Using the centre as the control point of each curve pulls the sides inwards: halfway between
    // two tips a side passes only size / 4 from the centre on each axis.
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -size));
    star.quadTo(centre, centre + QPointF(size, 0));
    star.quadTo(centre, centre + QPointF(0, size));
    star.quadTo(centre, centre + QPointF(-size, 0));
    star.quadTo(centre, centre + QPointF(0, -size));
    painter.setPen(QPen(tone(colour, 0.7), 0.6));
    painter.setBrush(colour);
    painter.drawPath(star);
    // Without dropping the pen, the white core would get the star's coloured rim, which is nearly
    // as wide as the core's radius: 0.22 * 3.1 is about 0.7.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, size * 0.22, size * 0.22);
}

// Rows of balls centred on centreX, rows[0] on top.
void drawPyramid(QPainter& painter, const std::initializer_list<int>& rows, qreal centreX,
                 qreal top, qreal step, qreal rowStep, qreal radius) {
    // Runs on from row to row instead of restarting, so the colours cycle through the whole
    // pyramid; the modulo below wraps it when there are more balls than colours.
    int colour = 0;
    int row = 0;
    for (int count : rows) {
        for (int i = 0; i < count; ++i) {
            // Offsets are taken from the middle of the row, and 2.0 keeps the half steps of even
            // counts. With centreX 7 and step 4.4, two balls land at 4.8 and 9.2, three at 2.6, 7
            // and 11.4.
            const QPointF centre(centreX + (i - (count - 1) / 2.0) * step, top + row * rowStep);
            drawGlossyBall(painter, centre, radius,
                           palette::BallColours[colour++ % std::size(palette::BallColours)]);
        }
        // Advances even after a count of 0, which would leave an empty row.
        ++row;
    }
}

// A thick check mark: a dark rim, the colour, then a light edge on top.
void drawCheck(QPainter& painter, const QColor& colour) {
    // The path stays open and is only stroked. A brush would fill the triangle between its ends,
    // hence NoBrush before the first drawPath.
    QPainterPath check;
    check.moveTo(2.6, 8.6);
    check.lineTo(6.2, 12.2);
    check.lineTo(13.4, 3.6);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(tone(colour, 0.45), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(check);
    // Used as the brush of the second pen, so the gradient colours the stroke itself. That stroke
    // is 2.4 wide over one of 4.2, which leaves 0.9 of dark rim on each side.
    QLinearGradient fill(0, 3, 0, 13);
    fill.setColorAt(0.0, tone(colour, 1.5));
    fill.setColorAt(1.0, colour);
    painter.setPen(QPen(QBrush(fill), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(check);
}

// A little person: a head over round shoulders.
void drawPerson(QPainter& painter, const QColor& colour) {
    QPainterPath body;
    body.moveTo(2, 15.5);
    body.cubicTo(2, 11, 4.5, 9.2, 8, 9.2);
    body.cubicTo(11.5, 9.2, 14, 11, 14, 15.5);
    body.closeSubpath();
    painter.setPen(outlinePen(colour));
    painter.setBrush(vertical(colour, 9, 15.5));
    painter.drawPath(body);
    // The focal point lies up and to the left of the centre, which puts the light there. The
    // radius is slightly larger than the head's 3.5, so the darkest tone is reached just at the
    // edge.
    QRadialGradient face(QPointF(8, 5), 3.6, QPointF(7, 4));
    face.setColorAt(0.0, tone(palette::Skin, 1.15));
    face.setColorAt(1.0, tone(palette::Skin, 0.85));
    painter.setPen(QPen(tone(palette::Skin, 0.55), 0.9));
    painter.setBrush(face);
    painter.drawEllipse(QPointF(8, 5), 3.5, 3.5);
    drawShine(painter, QPointF(5.5, 11.2), 1.8, 0.9, -30, 0.7);
}

// The pyramid is centred on 7 rather than 8 to leave the top right corner to the sparkle. Its last
// row is centred at 5.6 + 2 * 3.9 = 13.4 and ends at 15.6, just inside the square.
void drawNewGame(QPainter& painter) {
    drawPyramid(painter, {1, 2, 3}, 7, 5.6, 4.4, 3.9, 2.2);
    drawSparkle(painter, QPointF(12.8, 3.2), 3.1, palette::Sparkle);
}

void drawQuit(QPainter& painter) {
    using namespace palette;
    // An open door: the dark doorway, the door swung towards us, an arrow going out.
    painter.setPen(outlinePen(IconOutline));
    painter.setBrush(QColor(60, 50, 45));
    painter.drawRect(QRectF(2.5, 1.5, 8, 13));
    // The hinge side is the doorway's left edge, x = 2.5 from 1.5 to 14.5. The free side at x =
    // 7.5 is as tall but 1.5 lower, which makes the door seem to swing forward.
    QPolygonF door{{2.5, 1.5}, {7.5, 3}, {7.5, 16}, {2.5, 14.5}};
    QLinearGradient wood(2.5, 0, 7.5, 0);
    wood.setColorAt(0.0, tone(DoorWood, 1.3));
    wood.setColorAt(1.0, tone(DoorWood, 0.8));
    painter.setPen(outlinePen(DoorWood));
    painter.setBrush(wood);
    painter.drawPolygon(door);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 220, 100));
    painter.drawEllipse(QPointF(6.3, 9.2), 0.8, 0.8);

    // Symmetric about y = 8.2. It starts at x = 8, just right of the door's free side, and crosses
    // the doorway's right edge at 10.5, so it has to be painted after both.
    QPainterPath arrow;
    arrow.moveTo(8, 6.7);
    arrow.lineTo(11.2, 6.7);
    arrow.lineTo(11.2, 4.2);
    arrow.lineTo(15.3, 8.2);
    arrow.lineTo(11.2, 12.2);
    arrow.lineTo(11.2, 9.7);
    arrow.lineTo(8, 9.7);
    arrow.closeSubpath();
    painter.setPen(outlinePen(QuitRed, 0.9));
    painter.setBrush(vertical(QuitRed, 4, 12, 1.5, 0.85));
    painter.drawPath(arrow);
}

void drawAbout(QPainter& painter) {
    using namespace palette;
    // As in the other round pictures, the focal point sits up and to the left of the centre to
    // suggest light from that side.
    QRadialGradient disc(QPointF(8, 8), 7.5, QPointF(6, 5));
    disc.setColorAt(0.0, tone(InfoBlue, 1.6));
    disc.setColorAt(0.7, InfoBlue);
    disc.setColorAt(1.0, tone(InfoBlue, 0.7));
    painter.setPen(outlinePen(InfoBlue));
    painter.setBrush(disc);
    painter.drawEllipse(QPointF(8, 8), 7, 7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(8, 4.4), 1.3, 1.3);
    QPainterPath stem;
    stem.addRect(QRectF(7, 6.6, 2, 5.4));
    stem.addRect(QRectF(6, 6.6, 1.2, 1));
    stem.addRect(QRectF(6, 11.6, 4, 1.2));
    painter.drawPath(stem.simplified());
}

void drawPlay(QPainter& painter) {
    using namespace palette;
    QPainterPath triangle;
    triangle.moveTo(3.5, 2);
    triangle.lineTo(14, 8);
    triangle.lineTo(3.5, 14);
    triangle.closeSubpath();
    // Half of the pen's 1.6 falls outside the path, so the tip at x = 14 reaches 14.8.
    painter.setPen(QPen(tone(PlayGreen, 0.45), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(vertical(PlayGreen, 2, 14, 1.6, 0.8));
    painter.drawPath(triangle);
    drawShine(painter, QPointF(6.4, 5.6), 2.2, 1.1, 30, 0.8);
}

void drawGear(QPainter& painter) {
    using namespace palette;
    const QPointF centre(8, 8);
    QPainterPath gear;
    gear.addEllipse(centre, 5.2, 5.2);
    // Each tooth is a block built around the origin, from 4 to 7.5 above it. It starts inside the
    // disc's radius of 5.2, so the union leaves no gap between them.
    for (int tooth = 0; tooth < 8; ++tooth) {
        QPainterPath block;
        block.addRect(QRectF(-1.35, -7.5, 2.7, 3.5));
        QTransform turn;
        // Qt applies the last operation to the points first: the block is turned about the origin,
        // then moved to the centre. Swapping the two calls would swing the teeth around the
        // picture's corner.
        turn.translate(centre.x(), centre.y());
        // Eight steps of 45 degrees close the circle; the extra 22.5 puts gaps rather than teeth
        // at the top, bottom and sides.
        turn.rotate(tooth * 45 + 22.5);
        gear = gear.united(turn.map(block));
    }
    // Cut out of the path instead of painted over, so the background shows through and the outline
    // also follows the hole.
    QPainterPath hole;
    hole.addEllipse(centre, 2.1, 2.1);
    gear = gear.subtracted(hole);
    QLinearGradient steel(2, 2, 14, 14);
    steel.setColorAt(0.0, tone(GearSteel, 1.5));
    steel.setColorAt(0.5, GearSteel);
    steel.setColorAt(1.0, tone(GearSteel, 0.65));
    painter.setPen(QPen(tone(GearSteel, 0.45), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(steel);
    painter.drawPath(gear);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(Qt::white, 0.5), 0.8));
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: the arc runs
    // from 60 to 180 degrees, along the upper left.
    painter.drawArc(QRectF(4.3, 4.3, 7.4, 7.4), 60 * 16, 120 * 16);
}

void drawGlobe(QPainter& painter) {
    using namespace palette;
    const QPointF centre(8, 8);
    const qreal radius = 7;
    // One path serves three times: filled as the sea, as the clip for land and grid, and stroked
    // at the end as the outline.
    QPainterPath globe;
    globe.addEllipse(centre, radius, radius);
    QRadialGradient sea(centre, radius, QPointF(5.5, 5));
    sea.setColorAt(0.0, tone(GlobeSea, 1.6));
    sea.setColorAt(0.7, GlobeSea);
    sea.setColorAt(1.0, tone(GlobeSea, 0.7));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sea);
    painter.drawPath(globe);

    painter.save();
    painter.setClipPath(globe);
    QPainterPath land;
    land.moveTo(3, 3.5);
    land.cubicTo(5, 2, 8, 2.5, 8, 4.5);
    land.cubicTo(8, 6.5, 5.5, 6, 6, 8.5);
    land.cubicTo(6.5, 11, 4, 12, 2.5, 10);
    land.closeSubpath();
    land.moveTo(10, 8.5);
    land.cubicTo(12, 7, 15, 8, 14.5, 10.5);
    land.cubicTo(14, 13, 11, 14.5, 10, 12.5);
    land.cubicTo(9.2, 11, 9, 9.5, 10, 8.5);
    land.closeSubpath();
    painter.setBrush(vertical(GlobeLand, 2, 14, 1.3, 0.8));
    painter.drawPath(land);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(Qt::white, 0.55), 0.7));
    painter.drawEllipse(centre, 3, radius);
    painter.drawLine(QPointF(8, 1), QPointF(8, 15));
    painter.drawLine(QPointF(1, 8), QPointF(15, 8));
    painter.drawLine(QPointF(2, 4.5), QPointF(14, 4.5));
    painter.drawLine(QPointF(2, 11.5), QPointF(14, 11.5));
    // Lifts the clip before the outline is stroked; with it still set, the outer half of the pen
    // would be cut off.
    painter.restore();
    painter.setPen(outlinePen(GlobeSea));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(globe);
    drawShine(painter, QPointF(5.3, 4.6), 2.4, 1.4, -35, 0.75);
}

void drawPencil(QPainter& painter) {
    using namespace palette;
    // Drawn lying along x, then turned to point to the lower left.
    painter.translate(8, 8);
    // With y pointing down, a negative angle turns counter-clockwise: the tip at (-9.3, 0) ends up
    // near (1.4, 14.6). The transform is not restored, so anything drawn after this function on
    // the same painter would be turned too.
    painter.rotate(-45);
    const qreal half = 2.3;
    QLinearGradient body(0, -half, 0, half);
    body.setColorAt(0.0, tone(PencilBody, 1.4));
    body.setColorAt(0.5, PencilBody);
    body.setColorAt(1.0, tone(PencilBody, 0.7));
    painter.setPen(outlinePen(PencilBody, 0.9));
    painter.setBrush(body);
    painter.drawRect(QRectF(-4.5, -half, 10, 2 * half));
    painter.setBrush(QColor(235, 120, 140));
    painter.drawRoundedRect(QRectF(5.5, -half, 2.6, 2 * half), 1, 1);
    painter.setBrush(QColor(190, 195, 205));
    // Painted after the body and the rounded end because it covers the seam where they meet at x =
    // 5.5.
    painter.drawRect(QRectF(4.3, -half, 1.4, 2 * half));
    QPainterPath tip;
    tip.moveTo(-4.5, -half);
    tip.lineTo(-9.3, 0);
    tip.lineTo(-4.5, half);
    tip.closeSubpath();
    painter.setPen(QPen(tone(PencilWood, 0.5), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(PencilWood);
    painter.drawPath(tip);
    QPainterPath lead;
    // The lead follows the slope of the wood: at x = -7.6 the tip's half width is 2.3 * 1.7 / 4.8,
    // about 0.8. Changing the tip means recomputing these points.
    lead.moveTo(-7.6, -0.8);
    lead.lineTo(-9.3, 0);
    lead.lineTo(-7.6, 0.8);
    lead.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(50, 50, 55));
    painter.drawPath(lead);
}

void drawStar(QPainter& painter) {
    using namespace palette;
    QPolygonF star;
    // Even points lie on the outer radius, odd ones on the inner, 36 degrees apart. Starting at
    // -90 puts the first tip straight up, at (8, 1.2).
    for (int point = 0; point < 10; ++point) {
        const qreal radius = point % 2 == 0 ? 7.4 : 3.1;
        const qreal angle = qDegreesToRadians(-90 + point * 36.0);
        // The centre is at 8.6 because the star reaches 7.4 up but only 7.4 * cos 36, about 6,
        // down; this balances it between 1.2 and 14.6.
        star << QPointF(8 + radius * qCos(angle), 8.6 + radius * qSin(angle));
    }
    painter.setPen(QPen(tone(StarGold, 0.5), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(vertical(StarGold, 1, 15, 1.25, 0.8));
    painter.drawPolygon(star);
    drawShine(painter, QPointF(6.5, 6.5), 2.2, 1.2, -30, 0.8);
}

void drawBulb(QPainter& painter) {
    using namespace palette;
    QPainterPath glass;
    glass.moveTo(5.8, 11);
    glass.cubicTo(5.6, 9.2, 2.8, 8.4, 2.8, 5.6);
    glass.cubicTo(2.8, 2.6, 5.2, 0.8, 8, 0.8);
    glass.cubicTo(10.8, 0.8, 13.2, 2.6, 13.2, 5.6);
    glass.cubicTo(13.2, 8.4, 10.4, 9.2, 10.2, 11);
    glass.closeSubpath();
    QRadialGradient light(QPointF(8, 5.5), 6, QPointF(6.5, 4));
    light.setColorAt(0.0, Qt::white);
    light.setColorAt(0.4, BulbGlass);
    light.setColorAt(1.0, tone(BulbGlass, 0.8));
    painter.setPen(QPen(tone(BulbGlass, 0.5), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(light);
    painter.drawPath(glass);
    painter.setPen(QPen(withAlpha(QColor(200, 120, 20), 0.8), 0.7));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(
        QPolygonF{{6.6, 10.6}, {6.8, 7}, {7.4, 6.3}, {8, 7}, {8.6, 6.3}, {9.2, 7}, {9.4, 10.6}});

    // The base begins at y = 11, where the glass is closed by a straight line, and is painted
    // later so that its rim hides that line.
    QLinearGradient metal(5.5, 0, 10.5, 0);
    metal.setColorAt(0.0, tone(BulbBase, 0.8));
    metal.setColorAt(0.35, tone(BulbBase, 1.4));
    metal.setColorAt(1.0, tone(BulbBase, 0.65));
    painter.setPen(QPen(tone(BulbBase, 0.45), 0.8));
    painter.setBrush(metal);
    painter.drawRoundedRect(QRectF(5.6, 11, 4.8, 3.2), 0.8, 0.8);
    painter.drawLine(QPointF(5.8, 12.6), QPointF(10.2, 12.6));
    painter.setBrush(tone(BulbBase, 0.5));
    painter.drawRoundedRect(QRectF(6.8, 14, 2.4, 1.4), 0.6, 0.6);
}

void drawClock(QPainter& painter) {
    using namespace palette;
    const QPointF centre(8, 8);
    painter.setPen(QPen(tone(ClockRim, 0.5), 0.9));
    painter.setBrush(vertical(ClockRim, 1, 15, 1.4, 0.8));
    painter.drawEllipse(centre, 7.2, 7.2);
    QRadialGradient face(centre, 5.5, QPointF(6.5, 6.5));
    face.setColorAt(0.0, Qt::white);
    face.setColorAt(1.0, tone(ClockFace, 0.88));
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawEllipse(centre, 5.4, 5.4);
    painter.setPen(QPen(QColor(90, 95, 110), 0.9, Qt::SolidLine, Qt::RoundCap));
    // Ticks at 12, 3, 6 and 9 only. Angles run clockwise from the top, hence sine for x and minus
    // cosine for y: hour 3 gives 90 degrees and a tick from 4.4 to 5 right of the centre.
    for (int hour = 0; hour < 12; hour += 3) {
        const qreal angle = qDegreesToRadians(hour * 30.0);
        painter.drawLine(centre + QPointF(4.4 * qSin(angle), -4.4 * qCos(angle)),
                         centre + QPointF(5.0 * qSin(angle), -5.0 * qCos(angle)));
    }
    painter.setPen(QPen(QColor(30, 30, 40), 1.3, Qt::SolidLine, Qt::RoundCap));
    // The hands are 3.9 and about 3 long, so both stop short of the ticks at 4.4. The hub is
    // painted last to cover the point where they meet.
    painter.drawLine(centre, centre + QPointF(0, -3.9));
    painter.drawLine(centre, centre + QPointF(2.8, 1.2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QuitRed);
    painter.drawEllipse(centre, 0.9, 0.9);
}

void drawCoolbar(QPainter& painter, int width, int height) {
    using namespace palette;
    // Every column is the same, so the strip tiles without a seam.
    QLinearGradient steel(0, 0, 0, height);
    steel.setColorAt(0.0, CoolbarTop);
    steel.setColorAt(0.5, CoolbarMiddle);
    steel.setColorAt(1.0, CoolbarBottom);
    // Without antialiasing the fills have hard edges; a half-transparent column at either side
    // would show as a seam once the strip is tiled.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, width, height), steel);
    // The top highlight and bottom edge replace the gradient's first and last unit rows, so they
    // must follow the gradient fill.
    painter.fillRect(QRect(0, 0, width, 1), Qt::white);
    painter.fillRect(QRect(0, height - 1, width, 1), CoolbarEdge);
}

// Drawn on a 48 by 48 square, which both callers rely on: makeUiPictures passes that size and
// makeIcons divides by it.
void drawIcon(QPainter& painter) {
    drawSoftShadow(painter, QPointF(24.5, 44.5), 22, 3, 0.4);
    // Balls in adjacent rows are offset by 7.7 across and 13.4 down, about 15.5 apart. That
    // exceeds two radii, 14.8, so none covers another.
    drawPyramid(painter, {1, 2, 3}, 24, 11.5, 15.4, 13.4, 7.4);
}

void drawAboutLogo(QPainter& painter) {
    drawSoftShadow(painter, QPointF(16.5, 28.5), 15, 2.2, 0.35);
    // Odd counts put a ball of each row at x = 16, so the balls stack in straight columns. The
    // widest row spans 0.6 to 31.4 of the 32 units.
    drawPyramid(painter, {1, 3, 5}, 16, 10.5, 6.2, 7, 3.0);
}

} // namespace

void makeUiPictures(const QDir& ui) {
    writePicture(ui, "nouveau.png", Small, Small, drawNewGame);
    writePicture(ui, "quitter.png", Small, Small, drawQuit);
    writePicture(ui, "about.png", Small, Small, drawAbout);
    writePicture(ui, "jouer.png", Small, Small, drawPlay);
    writePicture(ui, "options.png", Small, Small, drawGear);
    // A drawing receives nothing but the painter, so the lambda supplies the colour that tells the
    // two players' pictures apart.
    writePicture(ui, "joueur1.png", Small, Small,
                 [](QPainter& painter) { drawPerson(painter, palette::Player1); });
    writePicture(ui, "joueur2.png", Small, Small,
                 [](QPainter& painter) { drawPerson(painter, palette::Player2); });
    writePicture(ui, "langue.png", Small, Small, drawGlobe);
    writePicture(ui, "ok.png", Small, Small,
                 [](QPainter& painter) { drawCheck(painter, palette::CheckGreen); });
    writePicture(ui, "tab0.png", Small, Small, drawPencil);
    writePicture(ui, "tab1.png", Small, Small, drawStar);
    writePicture(ui, "tab2.png", Small, Small, drawBulb);
    writePicture(ui, "tab3.png", Small, Small, drawClock);
    // A narrow strip, tiled across the window: decoded at start-up, before the first frame.
    writePicture(ui, "coolbar.png", CoolbarWidth, 26,
                 [](QPainter& painter) { drawCoolbar(painter, CoolbarWidth, 26); });
    writePicture(ui, "icon.png", 48, 48, drawIcon);
    writePicture(ui, "about_logo.png", 32, 32, drawAboutLogo);
}

void makeIcons(const QDir& icons) {
    // The window icon's drawing, at the sizes of the desktop's icon theme.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Each size is drawn anew from the shapes rather than resampled from one bitmap, so the
        // small icons are not blurred copies of a large one.
        QImage layer = newLayer(size, size);
        {
            // The inner block ends the painter before the image is written; a QImage should not be
            // used elsewhere while a painter is still active on it.
            QPainter painter(&layer);
            prepare(painter);
            // Maps the 48 unit drawing onto the layer: a factor of 1/3 for 16 pixels, 1 for 48 and
            // about 5.33 for 256.
            painter.scale(size / 48.0, size / 48.0);
            drawIcon(painter);
        }
        writePng(layer, icons.filePath(QStringLiteral("%1.png").arg(size)));
    }
}

} // namespace resgen
