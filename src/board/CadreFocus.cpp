#include "board/CadreFocus.h"

#include "board/Geometrie.h"

#include <QPainter>

namespace {
using geometrie::EcartCadre;
// The widget reaches past the frame by the line's width, so that all of the line falls
// inside it.
constexpr int Marge = EcartCadre + geometrie::EpaisseurCadre;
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
    painter.setPen(QPen(QColor(0, 0, 128), geometrie::EpaisseurCadre));
    // The pawn's square grown by the gap, less the pixel QPainter adds to an outline.
    const int cote = width() - 2 * Marge + 2 * EcartCadre - 1;
    painter.drawRect(Marge - EcartCadre, Marge - EcartCadre, cote, cote);
}
