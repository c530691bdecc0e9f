/*
 * Draws a push button whose Flat feature is cleared for one paint at a time, while the mouse is
 * over it and it is enabled.
 */
#include "platform/widgets/SpeedButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

SpeedButton::SpeedButton(const QIcon& picture, const QString& caption, QWidget* parent)
    : QPushButton(picture, caption, parent) {
    setFlat(true);
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint on enter and leave, which paintEvent() needs.
    setAttribute(Qt::WA_Hover);
    setIconSize(QSize(16, 16));
}

void SpeedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (isEnabled() && underMouse())
        option.features &= ~QStyleOptionButton::Flat;
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace platform
