// The game flow of the main window: new games, turns, validation, kinds of players.
//
// Input during a computer's move: the pauses of a computer move handle waiting events,
// so the window's handlers can run nested inside it. Three rules keep that safe:
//  - a new game asked for during a computer move (or during a new game's own pumping)
//    never runs nested: the move is abandoned, the calls unwind, and the new game starts
//    from the event loop (a zero timer), so the call stack stays bounded;
//  - a validation asked for during a computer move is ignored, and a change of a
//    player's kind is only recorded: the chain of moves reads the kinds at every turn,
//    so no turn ever gets two moves;
//  - a move whose board is destroyed (the window closed) stops at its next pumping point
//    without touching the board again, and a closed window starts no game.
// Everything else (Esc, clicks on pawns, F1, Shift+F1) acts as at any other time.
#include "dialogs/Gagnant.h"
#include "main/AccueilNim.h"
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

Tplateau1* Plateau = nullptr;

namespace {
// Sets a flag for the life of a scope, whatever leaves it.
class Drapeau {
public:
    explicit Drapeau(bool& flag) : flag_(flag) { flag_ = true; }
    ~Drapeau() { flag_ = false; }
    Drapeau(const Drapeau&) = delete;
    Drapeau& operator=(const Drapeau&) = delete;

private:
    bool& flag_;
};
} // namespace

bool JouerSelection(Tplateau1* plateau, int joueur) {
    if (!plateau)
        return false;
    const int couleur = Accueil && Accueil->M_ChangeCouleur->isChecked() ? joueur : 2;
    if (plateau->NbClics <= 0)
        return false;
    return plateau->ValiderSelection(couleur);
}

void TAccueil::NouvellePartie() {
    if (ordinateurEnCours_ || nouvellePartieEnCours_) {
        nouvellePartieDemandee_ = true;
        if (Plateau)
            Plateau->Abandonner();
        nouvellePartieDifferee_->start();
        return;
    }
    nouvellePartieDemandee_ = false;
    {
        Drapeau enCours(nouvellePartieEnCours_);
        const int n = BoxNbLignes->currentIndex() + 3;
        Tour = 1;
        if (Plateau) {
            Tplateau1* ancien = Plateau;
            Plateau = nullptr;
            delete ancien;
            platform::Application::processMessages();
            // The window may have been closed meanwhile: no game for a closed window.
            if (fermee_)
                return;
        }
        setFixedSize(100 * n, 50 * n + 128);
        CoolBar1->resize(width(), CoolBar1->height());
        platform::centreOnDesktop(*this);
        Plateau = new Tplateau1(this, n, BoxFormes->currentIndex() + 1);
        Plateau->show();
    }
    B_Jouer->setEnabled(true);
    if (nouvellePartieDemandee_) {
        // Another new game was asked for while this one pumped: it replaces this one.
        nouvellePartieDifferee_->start();
        return;
    }
    Joueur = 2;
    JoueurSuivant();
}

void TAccueil::AfficherTitre() {
    setWindowTitle(platform::Format(FormatTitre, {Tour, Joueur}));
}

void TAccueil::JoueurSuivant() {
    if (Joueur == 1)
        Joueur = 2;
    else if (Joueur == 2)
        Joueur = 1;
    AfficherTitre();
    if (!Plateau)
        return;
    Plateau->ChargerImages(BoxFormes->currentIndex() + 1);
    if (CoupOrdinateur(TypesJoueurs[Joueur]))
        ValiderCoup();
}

bool TAccueil::CoupOrdinateur(TTypeJoueur type) {
    if (!Plateau || ordinateurEnCours_)
        return false;
    const QPointer<Tplateau1> plateau(Plateau);
    bool choisi = false;
    {
        Drapeau enCours(ordinateurEnCours_);
        choisi = Plateau->JouerOrdinateur(type);
    }
    if (nouvellePartieDemandee_) {
        nouvellePartieDifferee_->start();
        return false;
    }
    return choisi && plateau && plateau == Plateau;
}

void TAccueil::ValiderCoup() {
    if (ordinateurEnCours_ || !Plateau)
        return;
    if (!JouerSelection(Plateau, Joueur)) {
        platform::showWarning(TexteAucunPion);
        return;
    }
    if (Plateau->NbLignesRestantes() != 0) {
        ++Tour;
        JoueurSuivant();
        return;
    }
    // The game is over even when the announcement fails.
    try {
        if (GagnantWindow)
            GagnantWindow->Annoncer(Joueur, Tour);
    } catch (...) {
        B_Jouer->setEnabled(false);
        throw;
    }
    B_Jouer->setEnabled(false);
}

void TAccueil::ChangerTypeJoueur(int joueur, TTypeJoueur type) {
    if (joueur != 1 && joueur != 2)
        return;
    TypesJoueurs[joueur] = type;
    if (B_Jouer->isEnabled() && joueur == Joueur && !ordinateurEnCours_ &&
        !nouvellePartieEnCours_ && CoupOrdinateur(type))
        ValiderCoup();
}
