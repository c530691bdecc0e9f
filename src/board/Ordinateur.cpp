// The computer players and the hint.
#include "board/GenresJoueurs.h"
#include "board/ObjNim.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/io/Format.h"

#include <QPointer>
#include <QScopeGuard>
#include <cstdint>

void Pause() {
    using platform::Application;
    // The half second counts from here: handling the waiting events takes from the wait.
    const std::int64_t fin = Application::microseconds() + 500'000;
    Application::showCursor(false);
    Application::processMessages();
    const std::int64_t reste = fin - Application::microseconds();
    if (reste >= 500) // rounded to the nearest millisecond
        Application::sleep(static_cast<int>((reste + 500) / 1000));
    Application::showCursor(true);
}

void TLigne::Prendre(int count) {
    if (count <= 0) {
        platform::Random::randomize();
        count = platform::Random::draw(NbRestants()) + 1;
    }
    for (int i : PionsAPrendre(Plateau().Jeu().EtatsLigne(numero_), count))
        Allums[i]->Selectionner();
}

void TLigne::PrendreHasard() {
    platform::Random::randomize();
    Prendre(platform::Random::draw(NbRestants()) + 1);
}

void TPlateau::CalculerCoup(int& ligne, int& nombre) const {
    const TCoupChoisi coup =
        GenreJoueur(TypeConseil).Choix(jeu_.Comptes(), NbLignes, jeu_.Misere());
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

bool JouerChoix(TPlateau& plateau, const TGenreJoueur& genre) {
    const TCoupChoisi coup =
        genre.Choix(plateau.Jeu().Comptes(), plateau.NbLignes, plateau.Jeu().Misere());
    plateau.Lignes[coup.Ligne]->Prendre(coup.Nombre);
    return true;
}

bool JouerHasard(TPlateau& plateau, const TGenreJoueur&) {
    const QPointer<TPlateau> self(&plateau);
    const auto interrompu = [&self] {
        return !self || self->Abandonne() || self->NbLignesRestantes() == 0;
    };
    platform::Random::randomize();
    int ligne = platform::Random::draw(plateau.NbLignes) + 1;
    while (plateau.Lignes[ligne]->NbRestants() == 0) {
        ligne = platform::Random::draw(plateau.NbLignes) + 1;
        platform::Application::processMessages();
        if (interrompu())
            return false;
    }
    plateau.Lignes[ligne]->PrendreHasard();
    return true;
}

// Every pumping point can run handlers that destroy this board (the window closed) or
// abandon the move (a new game asked for): after each one the move checks both, through
// a guarded pointer, before it touches the board again.
bool TPlateau::JouerOrdinateur(TTypeJoueur type) {
    const TGenreJoueur& genre = GenreJoueur(type);
    if (!genre.Jouer)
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
        if (!genre.Jouer(*this, genre))
            return false;
    }
    Pause();
    return !interrompu();
}
