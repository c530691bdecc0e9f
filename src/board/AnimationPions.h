// The motion of the pawns, drawn over what the board shows: a pawn taken fades and shrinks
// away, a pawn selected or let go passes from its former picture to its new one, and the
// pawns a computer chooses change one after another. The game and the pawns change at
// once; this only paints, from a copy of what each pawn looked like before its change.
#pragma once

#include "game/Types.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <vector>

class QPainter;
class TAllum;
class TLigne;

class AnimationPions : public QObject {
public:
    // In milliseconds.
    static constexpr int DureeDisparition = 200;
    static constexpr int DureeTransition = 150;
    // The pawns of a computer's choice start changing within this time, at most this far
    // apart: the last one has finished within the half-second pause that follows.
    static constexpr int EtendueEchelon = 300;
    static constexpr int PasEchelonMax = 100;

    explicit AnimationPions(QObject* parent);

    // Off, nothing moves: what was moving shows its end at once.
    void Activer(bool actives);
    bool Actives() const { return actives_; }

    // Told by a pawn before it shows a new state: its motion starts from how it looks now.
    void Changement(TAllum& pion, TEtatAllum avant, TEtatAllum apres);

    // The pawns that change from Echelonner() to Repartir(), all at once in the game, start
    // their motion one after another, in the order they changed.
    void Echelonner();
    void Repartir();

    // Whether the pawn shows a change of picture, which PeindrePion then paints.
    bool Anime(const TAllum& pion) const;
    void PeindrePion(const TAllum& pion, QPainter& painter) const;
    // Whether pawns of the row are fading away, which PeindreDisparitions then paints.
    bool Disparitions(const TLigne& ligne) const;
    void PeindreDisparitions(const TLigne& ligne, QPainter& painter) const;

    // Whether motions are kept, not yet dropped by a tick, and how many.
    bool EnCours() const { return !effets_.empty(); }
    int NombreEffets() const { return int(effets_.size()); }
    // Takes every motion off at once, as when the pawns are destroyed.
    void Arreter();
    // Each tick of the screen's rate: paints what moves, and drops what has ended (tests
    // call it after moving the clock).
    void Avancer();

private:
    enum class Genre { Disparition, Transition };
    struct Effet {
        QPointer<TAllum> pion;
        Genre genre;
        // What the pawn looked like when its change began, at its device pixel ratio.
        QImage depart;
        std::int64_t debut; // ms
        int duree;
    };

    static std::int64_t Maintenant();
    // From 0 before its start to 1 at its end, eased.
    static qreal Avancement(const Effet& effet, std::int64_t maintenant);
    const Effet* Trouver(const TAllum& pion) const;
    // A motion past its end paints nothing: the pawn shows its own picture.
    static bool Finie(const Effet& effet, std::int64_t maintenant) {
        return maintenant >= effet.debut + effet.duree;
    }
    // How the pawn looks at this time: its picture, or its change in progress.
    QImage Apparence(const TAllum& pion, std::int64_t maintenant) const;
    void PeindreTransition(const Effet& effet, QPainter& painter, qreal ratio,
                           std::int64_t maintenant) const;
    void Lancer(TAllum& pion, Genre genre, int duree);
    void Retirer(const TAllum& pion);
    // Asks for the pawn's place to be painted again.
    static void Rafraichir(const Effet& effet);
    std::vector<Effet> effets_;
    QTimer minuterie_;
    bool actives_ = true;
    bool echelonner_ = false;
    std::vector<QPointer<TAllum>> echelon_;
};

// How far after the first the pawn of that rank (from 0) of a computer's choice of
// nombre pawns starts.
int DelaiEchelon(int rang, int nombre);
