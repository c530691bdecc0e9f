#include "dialogs/Courbe.h"

#include "platform/app/Application.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
// The marks' figures are at most this wide, the frame starts after them.
constexpr int LargeurChiffres = 44;

QString Chiffre(double v, int decimales) {
    return QString::number(v, 'f', decimales);
}

// The counts marked along the bottom: 1, the multiples of a round step that cuts the
// rest in four at most, and the last, none too near it.
std::vector<int> Reperes(int n) {
    std::vector<int> reperes{1};
    if (n <= 1)
        return reperes;
    long pas = 0;
    for (long puissance = 1; pas == 0; puissance *= 10)
        for (const long m : {1L, 2L, 5L})
            if (pas == 0 && m * puissance * 4 >= n - 1)
                pas = m * puissance;
    for (long k = pas; k < n; k += pas)
        if (k > 1 && n - k >= pas / 2)
            reperes.push_back(int(k));
    reperes.push_back(n);
    return reperes;
}
} // namespace

TCourbe::TCourbe(QWidget* parent, const QString& nom) : QWidget(parent), nom_(nom) {
    setMinimumSize(260, 170);
    setAccessibleName(nom);
    setFocusPolicy(Qt::TabFocus);
}

void TCourbe::Afficher(const std::vector<double>& valeurs, const TEchelle& echelle, int decimales,
                       const QString& axe, const QString& aucune) {
    valeurs_ = valeurs;
    echelle_ = echelle;
    decimales_ = decimales;
    axe_ = axe;
    QStringList chiffres;
    for (double v : valeurs)
        chiffres << Chiffre(v, decimales);
    // The figures themselves, for a screen reader, the latest last.
    setAccessibleDescription(chiffres.isEmpty() ? aucune : chiffres.join(QStringLiteral(", ")));
    update();
}

QRectF TCourbe::Cadre() const {
    // The title's line, half a line for the top figure; two lines at the bottom for the
    // counts and the axis's name.
    const int ligne = fontMetrics().height();
    return QRectF(rect()).adjusted(LargeurChiffres, 2 + ligne + ligne / 2 + 2, -12,
                                   -(2 * ligne + 4));
}

QPointF TCourbe::Point(const QRectF& cadre, int i) const {
    const int n = int(valeurs_.size());
    const double x = cadre.left() + (n == 1 ? cadre.width() / 2 : cadre.width() * i / (n - 1));
    const double v = std::clamp(valeurs_[std::size_t(i)], echelle_.Min, echelle_.Max);
    const double y =
        cadre.bottom() - cadre.height() * (v - echelle_.Min) / (echelle_.Max - echelle_.Min);
    return {x, y};
}

void TCourbe::DessinerAxes(QPainter& p, const QRectF& cadre) const {
    const int ligne = fontMetrics().height();
    const QColor texte = palette().text().color();
    QColor grille = texte;
    grille.setAlpha(40);
    // A line and its figure at each step of the scale.
    const int marques = int(std::lround((echelle_.Max - echelle_.Min) / echelle_.Pas));
    for (int k = 0; k <= marques; ++k) {
        const double v = echelle_.Min + k * echelle_.Pas;
        const double y = cadre.bottom() - cadre.height() * k / std::max(marques, 1);
        p.setPen(k == 0 ? texte : grille);
        p.drawLine(QPointF(cadre.left(), y), QPointF(cadre.right(), y));
        p.setPen(texte);
        p.drawText(QRectF(0, y - ligne / 2.0, LargeurChiffres - 4, ligne),
                   Qt::AlignRight | Qt::AlignVCenter, Chiffre(v, echelle_.Pas < 1 ? 1 : 0));
    }
    p.drawLine(cadre.bottomLeft(), cadre.topLeft());
    // The counts along the bottom, and what they count.
    const int n = int(valeurs_.size());
    if (n > 0)
        for (const int k : Reperes(n)) {
            const double x = Point(cadre, k - 1).x();
            p.drawLine(QPointF(x, cadre.bottom()), QPointF(x, cadre.bottom() + 3));
            p.drawText(QRectF(x - 40, cadre.bottom() + 3, 80, ligne), Qt::AlignHCenter,
                       QString::number(k));
        }
    p.drawText(QRectF(cadre.left(), cadre.bottom() + 3 + ligne, cadre.width(), ligne),
               Qt::AlignRight, axe_);
}

void TCourbe::DessinerValeurs(QPainter& p, const QRectF& cadre) const {
    const int n = int(valeurs_.size());
    QPainterPath trait;
    for (int i = 0; i < n; ++i) {
        const QPointF point = Point(cadre, i);
        if (i == 0)
            trait.moveTo(point);
        else
            trait.lineTo(point);
        if (n <= 60)
            p.drawEllipse(point, 2, 2);
    }
    const QColor couleur = palette().highlight().color();
    p.setPen(QPen(couleur, 2));
    p.drawPath(trait);
    // The latest value: a larger dot, its figure beside it, inside the frame.
    const QPointF dernier = Point(cadre, n - 1);
    p.setBrush(couleur);
    p.drawEllipse(dernier, 4, 4);
    p.setPen(palette().text().color());
    const QString chiffre = Chiffre(valeurs_.back(), decimales_);
    const int largeur = fontMetrics().horizontalAdvance(chiffre) + 4;
    const int ligne = fontMetrics().height();
    const double y =
        dernier.y() - ligne - 4 < cadre.top() ? dernier.y() + 4 : dernier.y() - ligne - 4;
    p.drawText(
        QRectF(std::min(dernier.x() - largeur / 2.0, cadre.right() - largeur), y, largeur, ligne),
        Qt::AlignCenter, chiffre);
}

void TCourbe::paintEvent(QPaintEvent*) {
    platform::guard([this] {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), palette().base());
        p.setPen(palette().text().color());
        p.drawText(QRectF(rect()).adjusted(4, 2, -4, 0), Qt::AlignTop | Qt::AlignLeft, nom_);
        const QRectF cadre = Cadre();
        DessinerAxes(p, cadre);
        if (!valeurs_.empty())
            DessinerValeurs(p, cadre);
    });
}
