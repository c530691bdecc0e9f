/*
 * Changes the tool bar's look by answering a few of QStyle's calls itself: two metrics become 0,
 * one becomes espacement_, and two drawing requests return with nothing painted. Whatever an
 * override does not single out goes on to QProxyStyle, which hands it to the underlying style, so
 * a new case must keep that last call.
 */
#include "main/StyleBarre.h"

#include <QStyleOptionToolButton>

int StyleBarre::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    switch (metric) {
    case PM_ToolBarFrameWidth:
    case PM_ToolBarItemMargin:
        return 0;
    case PM_ToolBarItemSpacing:
        return espacement_;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void StyleBarre::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelToolBar)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void StyleBarre::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (element == CE_ToolBar)
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

void StyleBarre::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (control == CC_ToolButton) {
        if (const auto* bouton = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
            // The option is const and belongs to the caller, so the HasMenu flag is cleared in a
            // copy; the button keeps its menu, as only the drawing sees the copy.
            QStyleOptionToolButton sansFleche(*bouton);
            sansFleche.features &= ~QStyleOptionToolButton::HasMenu;
            QProxyStyle::drawComplexControl(control, &sansFleche, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
