// The look of the main window's tool bar, drawn by the application's style with three
// changes: the bar draws no panel and no frame (the cool bar's picture shows through), its
// items stand a fixed distance apart, and a tool button with a menu draws no arrow.
#pragma once

#include <QProxyStyle>

class StyleBarre : public QProxyStyle {
public:
    // The distance between two items of the bar, in pixels.
    explicit StyleBarre(int espacement) : espacement_(espacement) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    int espacement_;
};
