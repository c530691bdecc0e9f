/*
 * Keeps a list of timed motions, at most one for a pawn, and paints each from an image saved when
 * it began. Changement starts or drops a motion, a timer asks for repaints at each frame, and the
 * paint code then asks what is moving and has it drawn for the current time. A change of picture
 * is painted in the pawn itself, but a disappearance in its row, since the pawn is hidden by then.
 * The timer runs only while motions remain.
 */
#include "board/AnimationPions.h"

#include "board/ObjNim.h"
#include "platform/app/Application.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace {
// A taken pawn ends at this part of its size, when it is no longer seen.
constexpr qreal EchelleFinale = 0.4;

// The device really painted on: the window's backing store, or the image a grab renders to.
qreal RatioPeint(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    return device ? device->devicePixelRatioF() : 1.0;
}

// One tick a frame of the screen's own rate.
int IntervalleImages() {
    // Without a screen, or with a rate of 1 or less, 60 is assumed. At 60 Hz the interval is 16
    // ms, at 144 Hz it is 6 ms; the result stays between 4 and 33.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const qreal frequence = ecran && ecran->refreshRate() > 1 ? ecran->refreshRate() : 60;
    return std::clamp(int(std::floor(1000 / frequence)), 4, 33);
}
} // namespace

int DelaiEchelon(int rang, int nombre) {
    // Returning here also avoids a division by zero. Two pawns start at 0 and 100 ms; seven are
    // 300 / 6 = 50 ms apart, so the last starts at 300 and ends at 450.
    if (nombre <= 1)
        return 0;
    return rang *
           std::min(AnimationPions::PasEchelonMax, AnimationPions::EtendueEchelon / (nombre - 1));
}

AnimationPions::AnimationPions(QObject* parent) : QObject(parent) {
    minuterie_.setTimerType(Qt::PreciseTimer);
    connect(&minuterie_, &QTimer::timeout, this,
            [this] { platform::guard([this] { Avancer(); }); });
}

std::int64_t AnimationPions::Maintenant() {
    return platform::Application::microseconds() / 1000;
}

// A start moved into the future by Repartir gives 0, a time past the end gives 1. The easing is
// fast at first: halfway through the time, the result is already 0.875.
qreal AnimationPions::Avancement(const Effet& effet, std::int64_t maintenant) {
    const qreal t = std::clamp(qreal(maintenant - effet.debut) / effet.duree, 0.0, 1.0);
    return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t);
}

void AnimationPions::Activer(bool actives) {
    actives_ = actives;
    if (!actives)
        Arreter();
}

// The list is emptied before the repaints are asked for, so they find no motion and show the pawns
// as they now are.
void AnimationPions::Arreter() {
    minuterie_.stop();
    echelon_.clear();
    for (const Effet& effet : std::exchange(effets_, {}))
        Rafraichir(effet);
}

const AnimationPions::Effet* AnimationPions::Trouver(const TAllum& pion) const {
    const auto it = std::find_if(effets_.begin(), effets_.end(),
                                 [&](const Effet& effet) { return effet.pion == &pion; });
    return it == effets_.end() ? nullptr : &*it;
}

void AnimationPions::Changement(TAllum& pion, TEtatAllum avant, TEtatAllum apres) {
    if (!actives_ || avant == apres)
        return;
    if (apres == eaRetire)
        Lancer(pion, Genre::Disparition, DureeDisparition);
    else if (avant == eaRetire)
        Retirer(pion); // a pawn put back shows at once
    else
        Lancer(pion, Genre::Transition, DureeTransition);
}

// The present look is taken before the old motion is dropped, because that motion may be part of
// it: a pawn let go in mid-change starts from the blend then on screen. Dropping the old one keeps
// a single motion for each pawn.
void AnimationPions::Lancer(TAllum& pion, Genre genre, int duree) {
    const std::int64_t maintenant = Maintenant();
    Effet effet{&pion, genre, Apparence(pion, maintenant), maintenant, duree};
    Retirer(pion);
    // Nothing was visible to start from, so the pawn simply shows its new state.
    if (effet.depart.isNull())
        return;
    effets_.push_back(std::move(effet));
    Rafraichir(effets_.back());
    if (echelonner_ && genre == Genre::Transition)
        echelon_.emplace_back(&pion);
    // A running timer is left alone, as restarting it at each new motion would put off the next
    // tick.
    if (!minuterie_.isActive())
        minuterie_.start(IntervalleImages());
}

void AnimationPions::Retirer(const TAllum& pion) {
    const auto it = std::find_if(effets_.begin(), effets_.end(),
                                 [&](const Effet& effet) { return effet.pion == &pion; });
    if (it == effets_.end())
        return;
    // Must come before the erase, which destroys the motion that the iterator points to.
    Rafraichir(*it);
    effets_.erase(it);
}

void AnimationPions::Echelonner() {
    echelonner_ = true;
    echelon_.clear();
}

// Ranks follow the order in which the pawns were noted. With three pawns the step is min(100, 300
// / 2) = 100, so their starts move by 0, 100 and 200 ms. The null test matters: two pointers to
// destroyed pawns would compare equal.
void AnimationPions::Repartir() {
    echelonner_ = false;
    const int nombre = int(echelon_.size());
    for (int rang = 0; rang < nombre; ++rang)
        for (Effet& effet : effets_)
            if (effet.pion && effet.pion == echelon_[rang])
                effet.debut += DelaiEchelon(rang, nombre);
    echelon_.clear();
}

void AnimationPions::Rafraichir(const Effet& effet) {
    if (!effet.pion)
        return;
    // A transition is painted by the pawn itself. A pawn that was taken is hidden and gets no
    // paint event, so its row repaints the place it held.
    if (effet.genre == Genre::Transition)
        effet.pion->update();
    else if (QWidget* ligne = effet.pion->parentWidget())
        ligne->update(effet.pion->geometry());
}

void AnimationPions::Avancer() {
    const std::int64_t maintenant = Maintenant();
    // Asked for before the ended motions are dropped, so that a motion's last tick still brings
    // one repaint, which shows the final state.
    for (const Effet& effet : effets_)
        Rafraichir(effet);
    effets_.erase(
        std::remove_if(effets_.begin(), effets_.end(),
                       [&](const Effet& effet) { return !effet.pion || Finie(effet, maintenant); }),
        effets_.end());
    if (effets_.empty())
        minuterie_.stop();
}

QImage AnimationPions::Apparence(const TAllum& pion, std::int64_t maintenant) const {
    const qreal ratio = pion.devicePixelRatioF();
    const Effet* effet = Trouver(pion);
    // With no transition under way, the look is the pawn's own picture, or a null image if it has
    // none or is hidden. The test against the parent looks at the pawn's own visibility, not at
    // whether the window is open.
    if (!effet || effet->genre != Genre::Transition || Finie(*effet, maintenant)) {
        if (pion.picture().isEmpty() || !pion.isVisibleTo(pion.parentWidget()))
            return QImage();
        return pion.picture().imageFor(ratio, pion.transparent());
    }
    // Sized in device pixels and given the ratio, so that the painting below can use the pawn's
    // own coordinates. It is cleared first, as a new image holds undefined pixels.
    QImage image(pion.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PeindreTransition(*effet, painter, ratio, maintenant);
    return image;
}

bool AnimationPions::Anime(const TAllum& pion) const {
    const Effet* effet = Trouver(pion);
    return effet && effet->genre == Genre::Transition && !Finie(*effet, Maintenant());
}

void AnimationPions::PeindrePion(const TAllum& pion, QPainter& painter) const {
    if (const Effet* effet = Trouver(pion))
        PeindreTransition(*effet, painter, RatioPeint(painter), Maintenant());
}

// The former look, and the new picture over it, more opaque as it goes: the pawns' shapes
// are the same in both, so the picture passes from one to the other.
void AnimationPions::PeindreTransition(const Effet& effet, QPainter& painter, qreal ratio,
                                       std::int64_t maintenant) const {
    const qreal avancement = Avancement(effet, maintenant);
    const QRectF cadre(QPointF(0, 0), effet.depart.deviceIndependentSize());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(cadre, effet.depart);
    const platform::Bitmap& image = effet.pion->picture();
    // Before a delayed start the progress is 0, so the former look alone is painted.
    if (image.isEmpty() || avancement <= 0)
        return;
    painter.setOpacity(avancement);
    painter.drawImage(QPointF(0, 0), image.imageFor(ratio, effet.pion->transparent()));
    painter.setOpacity(1);
}

// Motions past their end do not count, even while they wait for the next tick to drop them.
bool AnimationPions::Disparitions(const TLigne& ligne) const {
    const std::int64_t maintenant = Maintenant();
    return std::any_of(effets_.begin(), effets_.end(), [&](const Effet& effet) {
        return effet.genre == Genre::Disparition && effet.pion &&
               effet.pion->parentWidget() == &ligne && !Finie(effet, maintenant);
    });
}

void AnimationPions::PeindreDisparitions(const TLigne& ligne, QPainter& painter) const {
    const std::int64_t maintenant = Maintenant();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Effet& effet : effets_) {
        if (effet.genre != Genre::Disparition || !effet.pion ||
            effet.pion->parentWidget() != &ligne)
            continue;
        if (Finie(effet, maintenant))
            continue;
        const qreal avancement = Avancement(effet, maintenant);
        const QSizeF taille = effet.depart.deviceIndependentSize();
        // Goes from 1 to EchelleFinale: at a progress of 0.5 the scale is 1 - 0.6 * 0.5 = 0.7 and
        // the opacity 0.5.
        const qreal echelle = 1 - (1 - EchelleFinale) * avancement;
        painter.save();
        // The origin moves to the pawn's centre, and the image is drawn from minus half its size,
        // so that it shrinks towards its middle and not towards a corner.
        painter.translate(QRectF(effet.pion->pos(), taille).center());
        painter.scale(echelle, echelle);
        painter.setOpacity(1 - avancement);
        painter.drawImage(QRectF(QPointF(-taille.width() / 2, -taille.height() / 2), taille),
                          effet.depart);
        painter.restore();
    }
}
