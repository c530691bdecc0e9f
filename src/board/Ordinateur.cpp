// The two computer players and the hint.
#include "board/ObjNim.h"
#include "platform/app/Application.h"
#include "platform/app/Random.h"
#include "platform/io/Format.h"

#include <QPointer>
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
bool TPlateau::JouerOrdinateur(TTypeJoueur type) {
    if (type != tjPC && type != tjPCBete)
        return false;
    abandon_ = false;
    const QPointer<TPlateau> self(this);
    const auto interrompu = [&self] { return !self || self->abandon_; };

    Pause();
    if (interrompu() || NbLignesRestantes() == 0)
        return false;
    if (type == tjPC) {
        int ligne = 0;
        int nombre = 0;
        CalculerCoup(ligne, nombre);
        Lignes[ligne]->Prendre(nombre);
    } else {
        platform::Random::randomize();
        int ligne = platform::Random::draw(NbLignes) + 1;
        while (Lignes[ligne]->NbRestants() == 0) {
            ligne = platform::Random::draw(NbLignes) + 1;
            platform::Application::processMessages();
            if (interrompu() || NbLignesRestantes() == 0)
                return false;
        }
        Lignes[ligne]->PrendreHasard();
    }
    Pause();
    return !interrompu();
}
