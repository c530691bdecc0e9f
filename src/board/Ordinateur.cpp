// The two computer players and the hint.
#include "board/ObjNim.h"
#include "platform/Application.h"
#include "platform/Format.h"
#include "platform/Random.h"

#include <QPointer>
#include <cstdint>

int SommeNim(TComptes comptes, int n) {
    int somme = 0;
    for (int bit = 0; bit < 2 * n; ++bit) {
        int uns = 0;
        for (int i = 1; i <= n; ++i) {
            uns += comptes[i] % 2;
            comptes[i] /= 2;
        }
        if (uns % 2 == 1)
            somme += 1 << bit;
    }
    return somme;
}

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
    // Taken pawns are skipped by pushing the limit on; the row's end bounds the walk
    // should the count exceed the pawns left.
    int limite = count;
    for (int i = 1; i <= limite && i <= NbAllum; ++i) {
        if (Allums[i]->Etat == eaRetire)
            ++limite;
        else
            Allums[i]->Selectionner();
    }
}

void TLigne::PrendreHasard() {
    platform::Random::randomize();
    Prendre(platform::Random::draw(NbRestants()) + 1);
}

void CoupNormal(const TComptes& comptes, int n, int& ligne, int& nombre) {
    ligne = 1;
    int max = 0;
    int restantes = 0;
    for (int i = 1; i <= n; ++i) {
        if (comptes[i] > 0)
            ++restantes;
        if (comptes[i] > max) {
            max = comptes[i];
            ligne = i;
        }
    }
    if (restantes == 1) {
        nombre = comptes[ligne];
        return;
    }
    const int s = SommeNim(comptes, n);
    nombre = s > max ? s - max : s;
}

void CoupMisere(const TComptes& comptes, int n, int& ligne, int& nombre) {
    CoupNormal(comptes, n, ligne, nombre);
    // A random count is drawn only while another row holds two pawns or more.
    if (nombre <= 0)
        return;
    int uns = 0;
    for (int i = 1; i <= n; ++i) {
        const int reste = i == ligne ? comptes[i] - nombre : comptes[i];
        if (reste > 1)
            return;
        uns += reste;
    }
    if (uns % 2 == 1)
        return;
    // Taking one pawn more or one less changes the parity; a lone pawn must be taken.
    if (comptes[ligne] - nombre == 1)
        ++nombre;
    else if (nombre > 1)
        --nombre;
}

void TPlateau::CalculerCoup(int& ligne, int& nombre) const {
    TComptes comptes{};
    for (int i = 1; i <= NbLignes; ++i)
        comptes[i] = Lignes[i]->NbRestants();
    if (Misere)
        CoupMisere(comptes, NbLignes, ligne, nombre);
    else
        CoupNormal(comptes, NbLignes, ligne, nombre);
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
    FAbandon = false;
    const QPointer<TPlateau> self(this);
    const auto interrompu = [&self] { return !self || self->FAbandon; };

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
