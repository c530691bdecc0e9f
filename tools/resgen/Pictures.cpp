// The bitmaps of the dialogs: the winner's trophy and the strategy picture of the credits.
#include "Canvas.h"
#include "Generators.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <array>

namespace resgen {

namespace {

// A polished gold gradient across a shape from left to right.
QLinearGradient goldAcross(qreal left, qreal right) {
    using namespace palette;
    QLinearGradient gold(left, 0, right, 0);
    gold.setColorAt(0.0, GoldDark);
    gold.setColorAt(0.18, Gold);
    gold.setColorAt(0.32, GoldLight);
    gold.setColorAt(0.48, Gold);
    gold.setColorAt(0.8, tone(Gold, 0.78));
    gold.setColorAt(1.0, GoldDark);
    return gold;
}

// A four-pointed twinkle.
void drawTwinkle(QPainter& painter, const QPointF& centre, qreal size) {
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -size));
    star.quadTo(centre, centre + QPointF(size, 0));
    star.quadTo(centre, centre + QPointF(0, size));
    star.quadTo(centre, centre + QPointF(-size, 0));
    star.quadTo(centre, centre + QPointF(0, -size));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(star);
}

// Glyphs of 5 x 7 pixels for the few characters the strategy picture writes; '^' is the
// circled plus of the exclusive or.
struct Glyph {
    char character;
    std::array<const char*, 7> rows;
};

constexpr Glyph Glyphs[] = {
    {'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
    {'^', {".....", ".###.", "#.#.#", "#####", "#.#.#", ".###.", "....."}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
};

// Writes text in the pixel glyphs, one pixel gap between characters; returns the width.
int drawPixelText(QPainter& painter, int left, int top, const char* text, const QColor& colour) {
    int x = left;
    for (const char* c = text; *c; ++c) {
        for (const Glyph& glyph : Glyphs) {
            if (glyph.character != *c)
                continue;
            for (int row = 0; row < 7; ++row)
                for (int column = 0; column < 5; ++column)
                    if (glyph.rows[size_t(row)][column] == '#')
                        painter.fillRect(x + column, top + row, 1, 1, colour);
        }
        x += 6;
    }
    return x - left - 1;
}

// Draws a picture of that size at every scale and writes it as a bitmap.
void writeScaled(const QDir& res, const char* name, int width, int height,
                 void (*draw)(QPainter&)) {
    for (const int scale : Scales)
        writeBitmap(drawScaled(width, height, scale, draw), res.filePath(scaledName(name, scale)));
}

void drawTrophy(QPainter& painter) {
    using namespace palette;

    drawSoftShadow(painter, QPointF(22.5, 58.5), 18, 2.6, 0.45);

    // Handles: a dark rim, the gold, then a thin light edge.
    for (int side : {-1, 1}) {
        QPainterPath handle;
        const qreal x = 21.5 + side * 12.2;
        handle.moveTo(x, 9.5);
        handle.cubicTo(x + side * 9.5, 8, x + side * 9.5, 19.5, x - side * 1.5, 24.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(GoldDark, 3.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(handle);
        painter.setPen(QPen(Gold, 2.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(handle);
        painter.setPen(QPen(withAlpha(GoldLight, 0.9), 0.8, Qt::SolidLine, Qt::RoundCap));
        painter.save();
        painter.translate(-0.5 * side, -0.6);
        painter.drawPath(handle);
        painter.restore();
    }

    // The bowl and the dark inside of its mouth.
    const QRectF mouth(8, 3.5, 27, 6);
    QPainterPath bowl;
    bowl.moveTo(mouth.left(), mouth.center().y());
    bowl.cubicTo(8, 20, 13, 28.5, 19.5, 31.5);
    bowl.lineTo(23.5, 31.5);
    bowl.cubicTo(30, 28.5, 35, 20, 35, mouth.center().y());
    bowl.arcTo(mouth, 0, -180);
    bowl.closeSubpath();
    painter.setPen(QPen(GoldDark, 0.9));
    painter.setBrush(goldAcross(8, 35));
    painter.drawPath(bowl);
    QLinearGradient inside(0, mouth.top(), 0, mouth.bottom());
    inside.setColorAt(0.0, tone(GoldDark, 0.7));
    inside.setColorAt(1.0, Gold);
    painter.setBrush(inside);
    painter.drawEllipse(mouth);
    painter.setPen(QPen(GoldLight, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(mouth.adjusted(0.4, 0.4, -0.4, -0.4), 200 * 16, 140 * 16);

    // A band around the bowl and a long shine down its lit side.
    painter.save();
    painter.setClipPath(bowl);
    painter.setPen(QPen(withAlpha(GoldDark, 0.55), 1.0));
    painter.drawArc(QRectF(6, 6, 31, 10), 200 * 16, 140 * 16);
    QPainterPath shine;
    shine.moveTo(12, 10.5);
    shine.cubicTo(12, 18, 14.5, 24, 18.5, 28);
    shine.cubicTo(15.5, 23.5, 14.5, 18, 14.8, 10.5);
    shine.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(Qt::white, 0.75));
    painter.drawPath(shine);
    painter.restore();

    // The stem with a knot, then the foot.
    painter.setPen(QPen(GoldDark, 0.8));
    painter.setBrush(goldAcross(19, 24));
    painter.drawRect(QRectF(19.5, 31, 4, 12));
    painter.setBrush(goldAcross(16, 27));
    painter.drawEllipse(QRectF(16.5, 34, 10, 4.5));
    QPainterPath foot;
    foot.moveTo(19.5, 42);
    foot.cubicTo(19.5, 45, 15, 46.5, 12.5, 47.5);
    foot.lineTo(30.5, 47.5);
    foot.cubicTo(28, 46.5, 23.5, 45, 23.5, 42);
    foot.closeSubpath();
    painter.setBrush(goldAcross(12.5, 30.5));
    painter.drawPath(foot);
    painter.drawRoundedRect(QRectF(11.5, 47, 20, 2.5), 1, 1);

    // The plinth with its name plate.
    QLinearGradient wood(10, 0, 33, 0);
    wood.setColorAt(0.0, tone(Plinth, 0.7));
    wood.setColorAt(0.3, tone(Plinth, 1.4));
    wood.setColorAt(1.0, tone(Plinth, 0.6));
    painter.setPen(QPen(tone(Plinth, 0.5), 0.9));
    painter.setBrush(wood);
    painter.drawPolygon(QPolygonF{{10.5, 49.5}, {32.5, 49.5}, {34, 58}, {9, 58}});
    QLinearGradient plate(0, 52, 0, 56);
    plate.setColorAt(0.0, tone(Plate, 1.2));
    plate.setColorAt(1.0, tone(Plate, 0.8));
    painter.setPen(QPen(GoldDark, 0.6));
    painter.setBrush(plate);
    painter.drawRect(QRectF(15.5, 51.5, 12, 4.5));

    drawTwinkle(painter, QPointF(13.2, 12.5), 3.2);
    drawTwinkle(painter, QPointF(28.5, 44.2), 1.8);
}

void drawStrategy(QPainter& painter) {
    using namespace palette;

    // The rows of 1, 3, 5 and 7 pawns, each with its size in binary beside it.
    const int rows[] = {1, 3, 5, 7};
    const char* binary[] = {"001", "011", "101", "111"};
    const int digitsLeft = 54;
    for (int row = 0; row < 4; ++row) {
        const int y = 8 + row * 10;
        for (int i = 0; i < rows[row]; ++i) {
            const qreal x = 24.5 + (i - (rows[row] - 1) / 2.0) * 6;
            drawGlossyBall(painter, QPointF(x, y + 0.5), 2.6, StrategyPawn);
        }
        drawPixelText(painter, digitsLeft, y - 3, binary[row], StrategyDigits);
    }

    // The columns added without carry: every column holds an even number of ones.
    painter.fillRect(digitsLeft - 2, 45, 21, 1, StrategyRule);
    drawPixelText(painter, digitsLeft - 8, 42, "^", StrategyRule);
    drawPixelText(painter, digitsLeft, 48, "000", StrategyResult);

    const char* caption = "xor = 0";
    const int width = 7 * 6 - 1;
    drawPixelText(painter, (77 - width) / 2, 63, caption, StrategyResult);
}

} // namespace

void makeTrophy(const QDir& res) {
    writeScaled(res, "coupe.bmp", 43, 62, drawTrophy);
}

void makeStrategy(const QDir& res) {
    writeScaled(res, "vorel.bmp", 77, 76, drawStrategy);
}

} // namespace resgen
