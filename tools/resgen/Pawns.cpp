// The pawn bitmaps: six shapes, each in two sets of a free and a selected picture.
#include "Canvas.h"
#include "Generators.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <functional>
#include <tuple>

namespace resgen {

namespace {

// The side in logical pixels. The drawing functions use coordinates from 0 to 32, and the
// painter's scale turns them into 64 real pixels at scale 2.
constexpr int Side = 32;

using DrawPiece = std::function<void(QPainter&, const QColor&)>;

// The cast shadow of a shape in logical pixels. Its centre lies a little to the right of the
// middle, 16, because the light comes from the upper left. It must stay clear of the bottom-left
// pixel, or writeBitmap() refuses the picture.
struct ShadowShape {
    QPointF centre;
    qreal rx;
    qreal ry;
};

// One picture of a shape. The name is the one for scale 1; scaledName() adds the suffix for the
// other scale. The pointer is not owned, so it has to outlive the call, as a string literal does.
struct PawnFile {
    const char* name;
    QColor colour;
    bool glow; // the selected cubes, tetrahedra and disks glow
};

// Builds one outline and paints it in layers: the side shading, the darker foot and the streak of
// light, then the contour on top. The outline runs from the tip to the left end of the base
// ellipse, at y = 24.75, around the ellipse and back to the tip.
void drawCone(QPainter& painter, const QColor& colour) {
    const QPointF apex(16, 2.5);
    const QRectF base(5, 21, 22, 7.5);
    QPainterPath cone;
    cone.moveTo(apex);
    cone.lineTo(base.left(), base.center().y());
    // Qt counts angles counterclockwise from the right, so starting at 180 and sweeping +180
    // follows the lower, near half of the ellipse. A sweep of -180 would take the upper half and
    // cut the rounded foot off.
    cone.arcTo(base, 180, 180);
    cone.closeSubpath();

    // Lit from the upper left: a bright band left of the middle, dark flanks.
    QLinearGradient side(base.left(), 0, base.right(), 0);
    side.setColorAt(0.0, tone(colour, 0.62));
    side.setColorAt(0.22, tone(colour, 1.2));
    // The brightest stop falls at x = 5 + 0.36 * 22, about 12.9, while the tip is at 16.
    side.setColorAt(0.36, tone(colour, 1.45));
    side.setColorAt(0.55, colour);
    side.setColorAt(0.85, tone(colour, 0.68));
    side.setColorAt(1.0, tone(colour, 0.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(side);
    painter.drawPath(cone);

    // The bottom darkens a little where it turns away from the light.
    painter.save();
    // The foot is painted as a plain rectangle and the streak as a plain triangle; this clip gives
    // them the cone's edge.
    painter.setClipPath(cone);
    QLinearGradient foot(0, 18, 0, base.bottom());
    foot.setColorAt(0.0, withAlpha(tone(colour, 0.4), 0));
    foot.setColorAt(1.0, withAlpha(tone(colour, 0.4), 0.45));
    painter.setBrush(foot);
    painter.drawRect(QRectF(0, 18, Side, 14));
    // A long shine from the tip down the lit side.
    QPainterPath streak;
    streak.moveTo(apex + QPointF(-0.6, 2.5));
    streak.lineTo(QPointF(9.8, 25.5));
    streak.lineTo(QPointF(12.6, 26.2));
    streak.closeSubpath();
    QLinearGradient streakFade(0, 4, 0, 26);
    streakFade.setColorAt(0.0, withAlpha(Qt::white, 0.85));
    streakFade.setColorAt(1.0, withAlpha(Qt::white, 0.05));
    painter.setBrush(streakFade);
    painter.drawPath(streak);
    // Drops the clip before the contour is drawn. The pen is centred on the outline, so a clip
    // still in force would cut away its outer half.
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(tone(colour, 0.42), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(cone);
}

void drawBall(QPainter& painter, const QColor& colour) {
    // The ball spans 4.5 to 27.5 across and 3 to 26 down, so it ends just above the centre of its
    // shadow at y = 27. The radius is large enough for both highlights of drawGlossyBall().
    drawGlossyBall(painter, QPointF(16, 14.5), 11.5, colour);
}

// Shows the three visible faces as polygons that share the corner named front, lit in steps: the
// top brightest, the left near the plain colour, the right darkest. The lower corners are the
// upper ones moved by down, so the vertical edges stay parallel. The shine on the top is turned by
// 26 degrees to follow the edge from left to front, which drops 5.5 over 11.
void drawCube(QPainter& painter, const QColor& colour) {
    const QPointF top(16, 3), right(27, 8.5), front(16, 14), left(5, 8.5);
    const QPointF down(0, 13);
    const QPolygonF topFace{top, right, front, left};
    const QPolygonF leftFace{left, front, front + down, left + down};
    const QPolygonF rightFace{front, right, right + down, front + down};

    painter.setPen(Qt::NoPen);
    QLinearGradient topShade(left, right);
    // On CubeBlueLit the value is already 1, so tone() can only wash the colour out: the
    // saturation is multiplied by 1 - 0.55 * 1.6 = 0.12 and this corner comes out almost white.
    topShade.setColorAt(0.0, tone(colour, 1.55));
    topShade.setColorAt(1.0, tone(colour, 1.3));
    painter.setBrush(topShade);
    painter.drawPolygon(topFace);
    QLinearGradient leftShade(0, 9, 0, 27);
    leftShade.setColorAt(0.0, tone(colour, 1.08));
    leftShade.setColorAt(1.0, tone(colour, 0.88));
    painter.setBrush(leftShade);
    painter.drawPolygon(leftFace);
    QLinearGradient rightShade(0, 9, 0, 27);
    rightShade.setColorAt(0.0, tone(colour, 0.72));
    rightShade.setColorAt(1.0, tone(colour, 0.55));
    painter.setBrush(rightShade);
    painter.drawPolygon(rightFace);

    // A shine on the top face and bright bevels along the edges that face the light.
    drawShine(painter, QPointF(13.5, 7.5), 5.5, 2.2, 26, 0.55);
    painter.setPen(QPen(withAlpha(Qt::white, 0.75), 0.9, Qt::SolidLine, Qt::RoundCap));
    // The bevels are moved inwards by up to a pixel, so that the dark outline drawn afterwards
    // does not cover them.
    painter.drawLine(left + QPointF(0.9, 0), front + QPointF(0, -0.6));
    painter.drawLine(front + QPointF(0, -0.4), right + QPointF(-0.9, 0));
    painter.setPen(QPen(withAlpha(Qt::white, 0.45), 0.9, Qt::SolidLine, Qt::RoundCap));
    // Shifted half a pixel to the left, onto the lit face, so the front edge reads as catching the
    // light.
    painter.drawLine(front + QPointF(-0.5, 0.6), front + down + QPointF(-0.5, -0.8));
    painter.drawLine(left + QPointF(0.6, 0.8), left + down + QPointF(0.6, -0.6));

    // Walks round the silhouette and leaves out the front corner; the inner edges are marked by
    // the white bevels alone.
    QPolygonF outline{top, right, right + down, front + down, left + down, left};
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(tone(colour, 0.38), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(outline);
}

// Two faces are visible and meet in the edge from apex to front. The lit one takes the larger
// share of the width, from 4.5 to 17.5, against 17.5 to 27.5 for the dark one along the base.
void drawTetrahedron(QPainter& painter, const QColor& colour) {
    const QPointF apex(15.5, 3), left(4.5, 23.5), front(17.5, 28), right(27.5, 21.5);
    const QPolygonF litFace{apex, left, front};
    const QPolygonF darkFace{apex, front, right};

    painter.setPen(Qt::NoPen);
    QLinearGradient lit(QPointF(6, 8), QPointF(16, 28));
    lit.setColorAt(0.0, tone(colour, 1.55));
    lit.setColorAt(0.5, tone(colour, 1.15));
    lit.setColorAt(1.0, tone(colour, 0.92));
    painter.setBrush(lit);
    painter.drawPolygon(litFace);
    QLinearGradient dark(QPointF(17, 10), QPointF(27, 25));
    dark.setColorAt(0.0, tone(colour, 0.8));
    dark.setColorAt(1.0, tone(colour, 0.52));
    painter.setBrush(dark);
    painter.drawPolygon(darkFace);

    // A shine near the lit face's top and a bright ridge between the faces.
    painter.save();
    QPainterPath face;
    face.addPolygon(litFace);
    // Keeps the shine off the dark face and the background. Its angle of -62 degrees follows the
    // left edge, which rises 20.5 over 11.
    painter.setClipPath(face);
    drawShine(painter, QPointF(12, 13), 5, 2, -62, 0.55);
    painter.restore();
    QLinearGradient ridge(apex, front);
    ridge.setColorAt(0.0, withAlpha(Qt::white, 0.95));
    ridge.setColorAt(1.0, withAlpha(Qt::white, 0.2));
    painter.setPen(QPen(QBrush(ridge), 1.0, Qt::SolidLine, Qt::RoundCap));
    // Stops 1.2 short of both corners, so the bright ridge does not run into the dark outline
    // where its lines meet.
    painter.drawLine(apex + QPointF(0.1, 1.2), front + QPointF(-0.1, -1.2));

    // Four corners in order around the silhouette. The edge between the faces is not part of it,
    // so the ridge stays bright.
    QPolygonF outline{apex, left, front, right};
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(tone(colour, 0.38), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(outline);
}

// A small round car seen from the side, facing right: a domed cabin, round fenders over the
// wheels, running boards between them.
void drawCar(QPainter& painter, const QColor& colour) {
    // Nearly white paint uses fixed cool greys instead of tones of itself for its edges and
    // shadows. CarWhite has value 0.96 and saturation below 0.01 and counts as pale; CarYellow is
    // as bright, at 0.98, but its saturation of 0.88 keeps it out.
    const bool pale = colour.valueF() > 0.9 && colour.saturationF() < 0.2;
    const QColor edge = pale ? QColor(120, 125, 135) : tone(colour, 0.42);
    const QColor shade = pale ? QColor(200, 204, 212) : tone(colour, 0.65);
    // The wheel centres are shared by the fenders and the tyres, so moving one here moves both.
    // The tyres reach down to 23.4 + 3.8 = 27.2, just above the shadow's centre at 27.6; keep the
    // two together.
    const QPointF rearWheel(9, 23.4), frontWheel(23.6, 23.4);

    QPainterPath body;
    // Starts at the lower rear, climbs over the boot and the roof, drops to the bonnet and ends at
    // the front. Closing the path draws the straight sill at y = 22.4.
    body.moveTo(4.6, 22.4);
    body.cubicTo(3.8, 17, 6, 11.5, 9.5, 9.4);
    body.cubicTo(12.5, 7.6, 17.5, 7.4, 20.3, 9.6);
    body.cubicTo(21.8, 10.8, 22.8, 12.6, 23.6, 14.4);
    body.cubicTo(26, 14.9, 27.6, 16, 28.2, 18);
    body.lineTo(28.6, 22.4);
    body.closeSubpath();

    QLinearGradient paint(0, 7.5, 0, 22.5);
    paint.setColorAt(0.0, pale ? QColor(255, 255, 255) : tone(colour, 1.5));
    paint.setColorAt(0.35, colour);
    paint.setColorAt(0.8, pale ? QColor(222, 224, 230) : tone(colour, 0.82));
    paint.setColorAt(1.0, shade);
    const QPen outline(edge, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(outline);
    painter.setBrush(paint);
    painter.drawPath(body);

    // Windows, split by a pillar.
    QPainterPath glass;
    glass.moveTo(7.6, 15.4);
    glass.cubicTo(8.8, 12, 12, 10, 15.6, 9.9);
    glass.cubicTo(18, 9.9, 19.6, 10.8, 20.6, 12.1);
    glass.lineTo(22.3, 15.4);
    glass.closeSubpath();
    QLinearGradient sky(0, 10, 0, 15.4);
    sky.setColorAt(0.0, tone(palette::CarGlass, 1.3));
    sky.setColorAt(1.0, tone(palette::CarGlass, 0.75));
    painter.setBrush(sky);
    painter.setPen(QPen(pale ? QColor(150, 155, 165) : tone(colour, 0.55), 0.8));
    painter.drawPath(glass);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(Qt::white, 0.6));
    // A slanted reflection on the rear window, painted before the pillar.
    painter.drawPolygon(QPolygonF{{11.4, 11.3}, {13.2, 10.6}, {11.2, 15.2}, {9.7, 15.2}});
    painter.setBrush(pale ? QColor(225, 228, 234) : tone(colour, 0.9));
    // The pillar lies over the single pane, from x = 15.1 to 16.6 and down to the lower edge at
    // 15.4, and so makes two windows of it.
    painter.drawRect(QRectF(15.1, 9.9, 1.5, 5.5));

    // A long shine along the roof, the door line and its handle.
    painter.save();
    // Holds the roof shine, a stroke with some width near the edge, inside the bodywork.
    painter.setClipPath(body);
    painter.setPen(QPen(withAlpha(Qt::white, pale ? 1.0 : 0.6), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath roofLine;
    roofLine.moveTo(6.8, 13.8);
    roofLine.cubicTo(9.5, 10.2, 14, 8.8, 18, 9.5);
    painter.drawPath(roofLine);
    painter.restore();
    painter.setPen(QPen(withAlpha(edge, 0.7), 0.7));
    painter.drawLine(QPointF(17.4, 15.8), QPointF(17.4, 20.5));
    painter.setPen(QPen(palette::Chrome, 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14.8, 17), QPointF(16.2, 17));

    // Running board, then the round fenders standing out of the body.
    painter.setPen(QPen(tone(edge, 0.8), 0.6));
    painter.setBrush(tone(edge, 0.95));
    // Drawn before the fenders because its ends belong under them: the rear fender reaches x =
    // 15.2 and the front one starts at 17.2, so about two pixels of the board stay visible.
    painter.drawRect(QRectF(13.5, 21, 5.5, 1.6));
    // The front fender is a little larger than the rear one. The pen and brush are set anew in
    // each pass, because the wheel well at the end of a pass changes them.
    for (const auto& [wheel, rx, ry] :
         {std::tuple{rearWheel, 6.2, 7.0}, std::tuple{frontWheel, 6.4, 7.4}}) {
        QPainterPath fender;
        fender.moveTo(wheel + QPointF(-rx, 0.4));
        // From the left end, a sweep of -180 goes clockwise over the top, the opposite way to the
        // foot of the cone. The path begins and ends 0.4 below the axle, which gives the arch a
        // short lip.
        fender.arcTo(QRectF(wheel.x() - rx, wheel.y() - ry, 2 * rx, 2 * ry), 180, -180);
        fender.lineTo(wheel + QPointF(rx, 0.4));
        fender.closeSubpath();
        QLinearGradient curve(0, wheel.y() - ry, 0, wheel.y());
        curve.setColorAt(0.0, pale ? QColor(255, 255, 255) : tone(colour, 1.35));
        curve.setColorAt(0.45, colour);
        curve.setColorAt(1.0, shade);
        painter.setPen(outline);
        painter.setBrush(curve);
        painter.drawPath(fender);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tone(edge, 0.55));
        // The dark well has radius 4.6 and the tyre drawn later 3.8, so a dark ring of 0.8 remains
        // around the wheel.
        painter.drawEllipse(wheel, 4.6, 4.6);
    }

    // Headlight on the front fender, bumpers.
    QRadialGradient lamp(QPointF(27.4, 18.4), 1.9, QPointF(27, 18));
    lamp.setColorAt(0.0, Qt::white);
    lamp.setColorAt(0.6, palette::Headlight);
    lamp.setColorAt(1.0, tone(palette::Headlight, 0.8));
    painter.setBrush(lamp);
    painter.setPen(QPen(tone(palette::Chrome, 0.6), 0.6));
    painter.drawEllipse(QPointF(27.4, 18.4), 1.5, 1.5);
    painter.setPen(QPen(tone(palette::Chrome, 0.75), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The bumpers are the widest part of the car: with their round caps they run from x = 0.8 to
    // 31.4, which leaves little room in the 32-pixel square.
    painter.drawLine(QPointF(28.8, 22.4), QPointF(30.6, 22.4));
    painter.drawLine(QPointF(1.6, 22.4), QPointF(3.4, 22.4));

    // Tyres and hub caps.
    for (const QPointF& wheel : {rearWheel, frontWheel}) {
        painter.setPen(QPen(QColor(15, 15, 18), 0.7));
        painter.setBrush(palette::Tyre);
        painter.drawEllipse(wheel, 3.8, 3.8);
        // The focal point sits up and to the left of the axle, the same light direction as on the
        // other shapes, and inside the gradient's circle.
        QRadialGradient hub(wheel, 2.0, wheel + QPointF(-0.7, -0.7));
        hub.setColorAt(0.0, Qt::white);
        hub.setColorAt(0.6, palette::Chrome);
        hub.setColorAt(1.0, tone(palette::Chrome, 0.6));
        painter.setPen(Qt::NoPen);
        painter.setBrush(hub);
        painter.drawEllipse(wheel, 1.9, 1.9);
    }
}

// A 3.5-inch floppy disk, seen from the front with a little depth.
void drawDisk(QPainter& painter, const QColor& colour) {
    const QRectF shell(5, 4, 21.5, 22.5);
    // Builds the outline of the shell moved by an offset, so the edge and the face have exactly
    // the same form. The top-right corner is cut off by 3 pixels; the other three are rounded by
    // 1.2.
    auto outline = [&](const QPointF& offset) {
        QPainterPath path;
        const qreal cut = 3;
        const QRectF r = shell.translated(offset);
        path.moveTo(r.left() + 1.2, r.top());
        path.lineTo(r.right() - cut, r.top());
        path.lineTo(r.right(), r.top() + cut);
        path.lineTo(r.right(), r.bottom() - 1.2);
        path.quadTo(r.right(), r.bottom(), r.right() - 1.2, r.bottom());
        path.lineTo(r.left() + 1.2, r.bottom());
        path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - 1.2);
        path.lineTo(r.left(), r.top() + 1.2);
        path.quadTo(r.left(), r.top(), r.left() + 1.2, r.top());
        return path;
    };

    // The edge of the shell, then its face.
    painter.setPen(Qt::NoPen);
    painter.setBrush(tone(colour, 0.45));
    // The dark copy lies 1.5 pixels to the right and below. The face then covers all but a strip
    // along the right and the bottom, which looks like the disk's thickness.
    painter.drawPath(outline(QPointF(1.5, 1.5)));
    const QPainterPath face = outline(QPointF(0, 0));
    QLinearGradient plastic(shell.topLeft(), shell.bottomRight());
    plastic.setColorAt(0.0, tone(colour, 1.4));
    plastic.setColorAt(0.5, colour);
    plastic.setColorAt(1.0, tone(colour, 0.72));
    painter.setBrush(plastic);
    painter.setPen(QPen(tone(colour, 0.4), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(face);

    // The metal shutter with its window.
    const QRectF shutter(10.5, 4, 11, 8.5);
    QLinearGradient metal(shutter.topLeft(), shutter.bottomRight());
    metal.setColorAt(0.0, tone(palette::DiskShutter, 1.25));
    metal.setColorAt(0.5, palette::DiskShutter);
    metal.setColorAt(1.0, tone(palette::DiskShutter, 0.75));
    painter.setBrush(metal);
    painter.setPen(QPen(QColor(95, 100, 110), 0.8));
    painter.drawRect(shutter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(55, 58, 66));
    painter.drawRect(QRectF(17, 5.5, 2.6, 5.5));

    // The label, with its coloured band and writing lines.
    const QRectF label(8, 15, 15.5, 11.5);
    painter.setBrush(palette::DiskLabel);
    painter.setPen(QPen(tone(colour, 0.55), 0.7));
    painter.drawRoundedRect(label, 0.8, 0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tone(colour, 1.2));
    // Inset by 0.4 on the left, top and right, just over half the width of the label's pen, so the
    // band does not cover its outline.
    painter.drawRect(QRectF(8.4, 15.4, 14.7, 2.2));
    painter.setPen(QPen(palette::DiskLabelLine, 0.8));
    painter.drawLine(QPointF(10, 20.5), QPointF(21.5, 20.5));
    painter.drawLine(QPointF(10, 23.5), QPointF(21.5, 23.5));

    // The write-protect hole and a shine on the plastic.
    painter.setPen(Qt::NoPen);
    painter.setBrush(tone(colour, 0.35));
    // Fits between the shell's left edge at 5 and the label at 8; widening either the hole or the
    // label makes them touch.
    painter.drawRect(QRectF(5.9, 23.5, 1.5, 1.6));
    drawShine(painter, QPointF(7.5, 8), 2.8, 1.6, -45, 0.7);
}

// Writes each picture at each scale. The piece is painted on a layer of its own, apart from the
// shadow, because the glow is grown from whatever is opaque in the layer it is given and would
// otherwise surround the shadow too. The final layer is built from the bottom up: shadow, glow,
// piece. An exception from writeBitmap() ends the loop, and files written before it stay.
void writePawns(const QDir& res, const DrawPiece& draw, const ShadowShape& shadow,
                std::initializer_list<PawnFile> files) {
    for (const int scale : Scales)
        for (const PawnFile& file : files) {
            QImage piece = newLayer(Side * scale, Side * scale);
            {
                // The inner block ends the painter before the finished piece is read for the glow
                // and stacked.
                QPainter painter(&piece);
                prepare(painter);
                painter.scale(scale, scale);
                draw(painter, file.colour);
            }
            QImage pawn = newLayer(Side * scale, Side * scale);
            {
                QPainter painter(&pawn);
                prepare(painter);
                painter.scale(scale, scale);
                drawSoftShadow(painter, shadow.centre, shadow.rx, shadow.ry, 0.42);
            }
            // glowAround() counts in real pixels and knows nothing of the painter's scale, so the
            // radius is multiplied here: 4 on the 32-pixel picture and 8 on the 64-pixel one look
            // equally wide.
            if (file.glow)
                stack(pawn, glowAround(piece, palette::SelectionGlow, 4 * scale, 1.6));
            stack(pawn, piece);
            // The panel colour is filled in only now, behind the finished layer, so the soft edges
            // of shadow and glow are blended with it.
            writeBitmap(pawn, res.filePath(scaledName(file.name, scale)));
        }
}

} // namespace

// Six calls with four names each, at two scales, give 48 files in res. Each call joins a drawing
// function with the shadow that fits its footprint, so a change to a shape's base usually calls
// for a new shadow here. Existing files of the same names are replaced.
void makePawns(const QDir& res) {
    using namespace palette;
    // Each list is [free of set 2, selected of set 2, free of set 1, selected of set 1].
    writePawns(res, drawCone, {{17.5, 25.5}, 13, 4.2},
               {{"cone_bleu.bmp", ConeBlue, false},
                {"cone_orange.bmp", ConeOrange, false},
                {"cone_vert.bmp", ConeGreen, false},
                {"cone_rose.bmp", ConePink, false}});
    // Balls, like cones and cars, show the selection by a different hue, so none of their pictures
    // asks for a glow.
    writePawns(res, drawBall, {{17.5, 27}, 11.5, 3.4},
               {{"boule_bleue.bmp", BallBlue, false},
                {"boule_rouge.bmp", BallRed, false},
                {"boule_verte.bmp", BallGreen, false},
                {"boule_mauve.bmp", BallPurple, false}});
    // Here free and selected are two shades of one hue, hard to tell apart on their own; the glow
    // on the brighter one makes the choice plain. The tetrahedra and disks follow the same
    // pattern.
    writePawns(res, drawCube, {{17.5, 25}, 14, 4.5},
               {{"cube_1a.bmp", CubeBlue, false},
                {"cube_1b.bmp", CubeBlueLit, true},
                {"cube_2a.bmp", CubeGreen, false},
                {"cube_2b.bmp", CubeGreenLit, true}});
    writePawns(res, drawTetrahedron, {{17.5, 26}, 14, 4.2},
               {{"tetra_orange1.bmp", TetraOrange, false},
                {"tetra_orange2.bmp", TetraOrangeLit, true},
                {"tetra_vert1.bmp", TetraGreen, false},
                {"tetra_vert2.bmp", TetraGreenLit, true}});
    // The flattest of the shadows, 2.8 high against 14.5 wide to each side, and the least shifted,
    // since the car nearly fills the width: it spans x = 2 to 31.
    writePawns(res, drawCar, {{16.5, 27.6}, 14.5, 2.8},
               {{"vw_blanche.bmp", CarWhite, false},
                {"vw_rouge.bmp", CarRed, false},
                {"vw_jaune.bmp", CarYellow, false},
                {"vw_bleue.bmp", CarBlue, false}});
    writePawns(res, drawDisk, {{17.5, 27}, 13.5, 3.2},
               {{"disk_bleu1.bmp", DiskBlue, false},
                {"disk_bleu2.bmp", DiskBlueLit, true},
                {"disk_orange1.bmp", DiskOrange, false},
                {"disk_orange2.bmp", DiskOrangeLit, true}});
}

} // namespace resgen
