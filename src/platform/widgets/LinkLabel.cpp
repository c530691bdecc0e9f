#include "platform/widgets/LinkLabel.h"

#include "platform/app/Application.h"
#include "platform/widgets/FormFont.h"

#include <QMouseEvent>

namespace platform {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setFont(formFont(11));
    setMouseTracking(true);
    lit_ = true; // so that the first call paints the resting colour
    setLit(false);
}

void LinkLabel::setLit(bool on) {
    if (on == lit_)
        return;
    lit_ = on;
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::WindowText, on ? litColor() : restColor());
    setPalette(couleurs);
    QFont police = font();
    police.setUnderline(on);
    setFont(police);
}

// The move stays here: the panel under the label must not see it as a move over itself.
void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (onMouseMove)
        guard([this] { onMouseMove(); });
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    click_.press(*event);
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool clic = click_.release(*this, *event);
    event->accept();
    if (clic && onClick)
        guard([this] { onClick(); });
}

} // namespace platform
