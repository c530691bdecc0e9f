// The computer players and the hint.
#include "board/ObjNim.h"
#include "game/GenresJoueurs.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/io/Format.h"

#include <QPointer>
#include <QScopeGuard>
#include <cstdint>
#include <optional>

void Pause() {
    using platform::Application;
    // The half second counts from here: handling the waiting events takes from the wait.
    const std::int64_t fin = Application::microseconds() + 500'000;
    Application::showCursor(false);
    Application::processMessages();
    const std::int64_t reste = fin - Application::microseconds();
    if (reste >= 500) // rounded to the nearest millisecond
        Application::wait(static_cast<int>((reste + 500) / 1000));
    Application::showCursor(true);
}

namespace {
// The program's random source for a move on this board: the clock's reseed, the platform's
// draws, and the events handled between the draws of a search, which stops once the board
// is gone, the move abandoned or no pawn left.
class HasardPlateau : public THasard {
public:
    explicit HasardPlateau(TPlateau* plateau) : plateau_(plateau) {}
    void Semer() override { platform::Random::randomize(); }
    int Tirer(int k) override { return platform::Random::draw(k); }
    bool TraiterEvenements() override {
        platform::Application::processMessages();
        return plateau_ && !plateau_->Abandonne() && plateau_->NbLignesRestantes() > 0;
    }

private:
    QPointer<TPlateau> plateau_;
};
} // namespace

void TLigne::Prendre(int count) {
    HasardPlateau hasard(&Plateau());
    count = NombreOuTirage(count, hasard, NbRestants());
    for (int i : PionsAPrendre(Plateau().Jeu().EtatsLigne(numero_), count))
        Allums[i]->Selectionner();
}

void TLigne::PrendreHasard() {
    Prendre(0);
}

// The hint is the "PC" player's choice, a count of 0 leaving the count free.
void TPlateau::CalculerCoup(int& ligne, int& nombre) const {
    const TCoupChoisi coup = ChoisirCoup(jeu_.Comptes(), NbLignes, jeu_.Misere());
    ligne = coup.Ligne;
    nombre = coup.Nombre;
}

void TPlateau::Conseil(QString& texte) const {
    int ligne = 0;
    int nombre = 0;
    CalculerCoup(ligne, nombre);
    if (nombre > 0)
        texte = platform::Format(Textes.Conseil, {nombre, ligne});
    else
        texte = Textes.ConseilLibre;
}

// Every pumping point can run handlers that destroy this board (the window closed) or
// abandon the move (a new game asked for): after each one the move checks both, through
// a guarded pointer, before it touches the board again.
TJeuParfait& TPlateau::Parfait() {
    if (!parfait_ || parfait_->Regle() != jeu_.Regle())
        parfait_.emplace(jeu_.Regle());
    return *parfait_;
}

void TPlateau::SelectionnerCoup(const TCoupVariante& coup) {
    for (const TPrise& prise : coup.Prises) {
        if (prise.Ligne < 1 || prise.Ligne > NbLignes)
            continue;
        TLigne& ligne = *Lignes[prise.Ligne];
        if (prise.Place == 0) {
            ligne.Prendre(prise.Nombre);
            continue;
        }
        for (int i = prise.Place; i < prise.Place + prise.Nombre && i <= ligne.NbAllum; ++i)
            ligne.Allums[i]->Selectionner();
    }
}

bool TPlateau::JouerOrdinateur(TTypeJoueur type, double force) {
    const TGenreJoueur& genre = GenreJoueur(type);
    if (!genre.Coup)
        return false;
    abandon_ = false;
    const QPointer<TPlateau> self(this);
    const auto interrompu = [&self] { return !self || self->abandon_; };

    Pause();
    if (interrompu() || NbLignesRestantes() == 0)
        return false;
    {
        // The game selects the pawns at once; the board shows them one after another.
        animations_->Echelonner();
        const auto repartir = qScopeGuard([&self] {
            if (self)
                self->Animations().Repartir();
        });
        HasardPlateau hasard(this);
        const TRegle regle = jeu_.Regle();
        const TPositionVariante position = jeu_.PositionVariante();
        const std::optional<TCoupVariante> coup =
            genre.Coup(TSituationCoup{regle, position, Parfait(), force}, hasard);
        if (!coup || interrompu())
            return false;
        SelectionnerCoup(*coup);
    }
    Pause();
    return !interrompu();
}
