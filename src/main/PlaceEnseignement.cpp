#include "main/PlaceEnseignement.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

// Between the view and the main window.
constexpr int Ecart = 8;

int Borner(int valeur, int min, int max) {
    return std::max(min, std::min(valeur, max));
}

// The view at x, y moved into the screen as far as it fits.
QPoint DansEcran(const QRect& ecran, const QSize& vue, int x, int y) {
    return {Borner(x, ecran.left(), ecran.right() + 1 - vue.width()),
            Borner(y, ecran.top(), ecran.bottom() + 1 - vue.height())};
}

// Beside on the right, on the left, below, above: aligned on the window's top or left edge.
std::array<QPoint, 4> Autour(const QRect& ecran, const QRect& f, const QSize& vue) {
    const int y = Borner(f.top(), ecran.top(), ecran.bottom() + 1 - vue.height());
    const int x = Borner(f.left(), ecran.left(), ecran.right() + 1 - vue.width());
    return {{{f.right() + 1 + Ecart, y},
             {f.left() - Ecart - vue.width(), y},
             {x, f.bottom() + 1 + Ecart},
             {x, f.top() - Ecart - vue.height()}}};
}

int Aire(const QRect& a, const QRect& b) {
    const QRect c = a.intersected(b);
    return c.isEmpty() ? 0 : c.width() * c.height();
}

} // namespace

TPlaceEnseignement PlacerEnseignement(const QRect& ecran, const QRect& fenetre, const QRect& barre,
                                      const std::vector<QRect>& lignes, const QSize& vue) {
    for (const QPoint& p : Autour(ecran, fenetre, vue))
        if (ecran.contains(QRect(p, vue)))
            return {p, fenetre.topLeft()};

    // Room for both side by side, or one above the other: the window moves aside.
    const int largeur = fenetre.width() + Ecart + vue.width();
    if (largeur <= ecran.width() && vue.height() <= ecran.height()) {
        const int x = ecran.left() + (ecran.width() - largeur) / 2;
        const QPoint f(x, fenetre.top());
        return {DansEcran(ecran, vue, x + fenetre.width() + Ecart, fenetre.top()), f};
    }
    const int hauteur = fenetre.height() + Ecart + vue.height();
    if (hauteur <= ecran.height() && vue.width() <= ecran.width()) {
        const int y = ecran.top() + (ecran.height() - hauteur) / 2;
        const QPoint f(fenetre.left(), y);
        return {DansEcran(ecran, vue, fenetre.left(), y + fenetre.height() + Ecart), f};
    }

    // No room: the place, within the screen, that covers the tool bar least, then the
    // rows of pawns, then the window; the first of equals.
    std::vector<QPoint> places;
    for (const QPoint& p : Autour(ecran, fenetre, vue))
        places.push_back(DansEcran(ecran, vue, p.x(), p.y()));
    for (const int y : {barre.bottom() + 1, ecran.bottom() + 1 - vue.height(), ecran.top()})
        for (const int x : {ecran.right() + 1 - vue.width(), ecran.left()})
            places.push_back(DansEcran(ecran, vue, x, y));
    const auto cout = [&](const QPoint& p) {
        const QRect r(p, vue);
        int pions = 0;
        for (const QRect& ligne : lignes)
            pions += Aire(r, ligne);
        return std::make_tuple(Aire(r, barre), pions, Aire(r, fenetre));
    };
    const QPoint meilleure =
        *std::min_element(places.begin(), places.end(),
                          [&](const QPoint& a, const QPoint& b) { return cout(a) < cout(b); });
    return {meilleure, fenetre.topLeft()};
}
