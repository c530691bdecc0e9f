#include "dialogs/LinkLabel.h"

#include "platform/Application.h"

#include <QMouseEvent>

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent) {
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPixelSize(11);
    setFont(police);
    setMouseTracking(true);
    lit_ = true; // so that the first call paints the resting colour
    setLit(false);
}

void TLinkLabel::setLit(bool on) {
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
void TLinkLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (OnMouseMove)
        platform::guard([this] { OnMouseMove(); });
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool clic = pressed_ && event->button() == Qt::LeftButton &&
                      rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    event->accept();
    if (clic && OnClick)
        platform::guard([this] { OnClick(); });
}
