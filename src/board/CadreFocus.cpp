#include "board/CadreFocus.h"

#include <QPainter>

namespace {
// The frame stands 3 pixels outside the pawn, drawn 2 pixels wide: the widget reaches a
// little further so that the whole line falls inside it.
constexpr int Ecart = 3;
constexpr int Marge = 5;
} // namespace

CadreFocus::CadreFocus(QWidget* plateau) : QWidget(plateau) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void CadreFocus::Entourer(const QWidget* pion) {
    if (!pion) {
        hide();
        return;
    }
    const QPoint coin = pion->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(coin, pion->size()).adjusted(-Marge, -Marge, Marge, Marge));
    raise();
    show();
    update();
}

void CadreFocus::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(QColor(0, 0, 128), 2));
    const int cote = width() - 2 * Marge;
    painter.drawRect(Marge - Ecart, Marge - Ecart, cote + 2 * Ecart - 1, cote + 2 * Ecart - 1);
}
