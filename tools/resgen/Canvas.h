// Drawing helpers and the writers of the picture files.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <functional>

namespace resgen {

// A transparent picture to draw on; every picture is drawn on one and then written.
QImage newLayer(int width, int height);

// Every picture is drawn at these scales: 1, then 2 for high-density screens.
constexpr int Scales[] = {1, 2};

// The file name of a picture at a scale: "@2x" before the extension at scale 2.
QString scaledName(const char* name, int scale);

// Turns on antialiasing and smooth scaling for a painter that draws a picture.
void prepare(QPainter& painter);

// A picture of that size in logical pixels drawn at a scale: a prepared painter, scaled,
// handed to `draw` on a new layer.
QImage drawScaled(int width, int height, int scale, const std::function<void(QPainter&)>& draw);

// The colour lightened (factor > 1) or darkened (factor < 1) in HSV value, with the saturation
// reduced when lightening so that highlights go towards white.
QColor tone(const QColor& colour, qreal factor);

// The colour with another alpha (0..1).
QColor withAlpha(const QColor& colour, qreal alpha);

// A soft elliptic shadow: darkest in the centre, fading out at the ellipse's edge.
void drawSoftShadow(QPainter& painter, const QPointF& centre, qreal rx, qreal ry, qreal strength);

// A small white shine with soft edges, turned by angle degrees.
void drawShine(QPainter& painter, const QPointF& centre, qreal rx, qreal ry, qreal angle,
               qreal strength);

// A shiny ball lit from the upper left.
void drawGlossyBall(QPainter& painter, const QPointF& centre, qreal radius, const QColor& colour);

// A glow around the opaque parts of a layer: its silhouette grown by radius pixels, blurred
// and tinted. Draw it under the layer.
QImage glowAround(const QImage& layer, const QColor& colour, int radius, qreal strength);

// Draws a layer over another one.
void stack(QImage& below, const QImage& above);

// Writes a layer as a 24-bit Windows bitmap on the panel colour. Fails if the bottom-left pixel,
// whose colour the game makes transparent, is not exactly the panel colour.
void writeBitmap(const QImage& layer, const QString& path);

// Writes a layer as a PNG file with alpha.
void writePng(const QImage& layer, const QString& path);

// Writes a 32 x 32 layer as a Windows cursor with 32-bit colour, its AND mask and a hotspot.
void writeCursor(const QImage& layer, const QPoint& hotspot, const QString& path);

} // namespace resgen
