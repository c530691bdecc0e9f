// The game flow of the main window: new games, turns, validation, kinds of players. The
// game (Jeu) holds the position and the turn and decides each move's outcome; the window
// acts on that outcome and shows each new turn when the game tells of it.
//
// Each operation first asks Deroulement whether it may run now (see DeroulementPartie.h).
// A change of a player's kind is always recorded: the chain of moves reads the kinds at
// every turn, so no turn ever gets two moves. A move whose board is destroyed (the window
// closed) stops at its next pumping point without touching the board again. Everything
// else (Esc, clicks on pawns, the board's keys, F1, Shift+F1) acts as at any other time.
#include "board/Accessible.h"
#include "board/Geometrie.h"
#include "dialogs/Dialogues.h"
#include "dialogs/Gagnant.h"
#include "main/AccueilNim.h"
#include "main/Enigmes.h"
#include "main/ModeLecons.h"
#include "platform/app/Application.h"
#include "platform/app/Desktop.h"
#include "platform/app/Dialogs.h"
#include "platform/io/Format.h"
#include "training/MagasinProgres.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolButton>
#include <iterator>
#include <utility>

Tplateau1* Plateau = nullptr;

using Phase = DeroulementPartie::Phase;

bool JouerSelection(Tplateau1* plateau, int joueur, std::optional<TTypeJoueur> genre) {
    if (!plateau)
        return false;
    const int couleur = Accueil && Accueil->M_ChangeCouleur->isChecked() ? joueur : 2;
    if (plateau->NbClics <= 0)
        return false;
    return plateau->ValiderSelection(couleur, genre);
}

void TAccueil::NouvellePartie() {
    DisposerPartie(nullptr);
}

void TAccueil::ReprendrePartie(const Partie::Sauvegarde& partie) {
    DisposerPartie(&partie);
}

int TAccueil::ChoisirDepart(const Partie::Sauvegarde* reprise, std::optional<TNotation>& depart) {
    // A record or a position asked for starts this game, on its own number of rows; a game
    // taken up again, on its own; a puzzle, on the rows it chose.
    depart = reprise ? std::nullopt : std::exchange(DepartDemande, std::nullopt);
    if (reprise)
        return int(reprise->Etats.size()) - 1;
    if (depart)
        return depart->Depart.NbLignes;
    const int n = BoxNbLignes->currentIndex() + 3;
    if (Lecons->Actif())
        return Lecons->Preparer(n);
    return Enigmes->Actif() ? Enigmes->Preparer(n) : n;
}

void TAccueil::DisposerPartie(const Partie::Sauvegarde* reprise) {
    if (!Deroulement->demanderNouvellePartie()) {
        // Deferred: a computer's move in progress stops at its next pumping point.
        if (Plateau)
            Plateau->Abandonner();
        return;
    }
    // The puzzles, the lessons and the editor of a position set the game aside: it is not
    // given up. Any other new game gives up the game that ran.
    if (Enigmes->Actif() || Lecons->Actif() || EnEdition)
        suivi_.MettreDeCote();
    ClasserPartie();
    {
        Deroulement->commencer(Phase::NouvellePartie);
        const auto fin = qScopeGuard([this] { Deroulement->terminer(Phase::NouvellePartie); });
        std::optional<TNotation> depart;
        const int n = ChoisirDepart(reprise, depart);
        if (!PoserPlateau(n))
            return;
        LancerPartie(reprise, depart, n);
        // Tab goes from the tool bar's controls, in their order, to the board.
        QWidget* ordre[] = {B_Nouveau, BoxNbLignes, BoxFormes, B_Options,
                            B_Jouer,   B_About,     B_Quitter, Plateau};
        for (int i = 0; i + 1 < int(std::size(ordre)); ++i)
            setTabOrder(ordre[i], ordre[i + 1]);
        Plateau->setFocus(Qt::OtherFocusReason);
    }
    // Another new game asked for while this one pumped replaces this one.
    if (Deroulement->nouvellePartieDemandee())
        return;
    DonnerLaMain();
}

bool TAccueil::PoserPlateau(int n) {
    if (BoxNbLignes->currentIndex() != n - 3) {
        const QSignalBlocker bloque(BoxNbLignes);
        BoxNbLignes->setCurrentIndex(n - 3);
    }
    if (Plateau) {
        Tplateau1* ancien = Plateau;
        Plateau = nullptr;
        delete ancien;
        platform::Application::processMessages();
        // The window may have been closed meanwhile: no game for a closed window.
        if (Deroulement->phase() == Phase::Fermee)
            return false;
    }
    setFixedSize(geometrie::LargeurFenetre(n), geometrie::HauteurFenetre(n));
    CoolBar1->resize(width(), CoolBar1->height());
    platform::centreOnDesktop(*this);
    // The new game starts in one step once its board shows it, so that no view ever
    // shows the rows of one game with the turn of another.
    Plateau = new Tplateau1(this, n, BoxFormes->currentIndex() + 1, Jeu);
    Plateau->Textes = TextesPlateau;
    Plateau->Edition = EnEdition;
    AnimerPlateau();
    Plateau->show();
    return true;
}

void TAccueil::LancerPartie(const Partie::Sauvegarde* reprise,
                            const std::optional<TNotation>& depart, int n) {
    // Puzzles are not filed in the progress record; a game taken up again files as it ends.
    if (reprise) {
        Jeu->Reprendre(*reprise);
        M_Misere->setChecked(Jeu->Misere());
        suivi_.Reprendre();
    } else if (depart) {
        Jeu->Reprendre(*depart, M_ChangeCouleur->isChecked());
        B_Jouer->setEnabled(Jeu->EnCours());
        SuivrePartie();
    } else if (Lecons->Actif()) {
        Lecons->Poser();
    } else if (Enigmes->Actif()) {
        Enigmes->Poser();
    } else {
        Jeu->Commencer(n);
        // The editor's board is no game: the one set aside stays the one to file.
        if (!EnEdition)
            SuivrePartie();
    }
}

void TAccueil::AfficherTitre() {
    AfficherBandeau();
    if (EnEdition)
        setWindowTitle(AvecRegle(TextesDesFichiers.FormatEdition));
    else if (Lecons->Actif())
        setWindowTitle(Lecons->Titre());
    else if (Enigmes->Actif())
        setWindowTitle(AvecRegle(Enigmes->Titre()));
    else
        setWindowTitle(AvecRegle(platform::Format(FormatTitre, {Tour, Joueur})));
}

void TAccueil::AfficherTour() {
    AfficherTitre();
    // A game that runs again (a new one, or a move taken back) can be played at once; the
    // end of one disables the button once announced.
    if (Jeu->EnCours())
        B_Jouer->setEnabled(true);
    if (!Plateau)
        return;
    Plateau->ChargerImages(BoxFormes->currentIndex() + 1);
    AnnoncerTour();
}

QString TAccueil::TexteTourAccessible() const {
    // No turn while a position is set out or a puzzle waits: the line under the board.
    if (EnEdition || Enigmes->Actif() || Lecons->Actif())
        return TexteBandeau();
    // Headed by the rule, as the caption is.
    const IssueCoup issue = Jeu->Issue();
    if (issue.genre == IssueCoup::Genre::Gagne)
        return AvecRegle(platform::formatOrAsWritten(FormatGagnant, {issue.joueur, Tour}));
    return AvecRegle(platform::formatOrAsWritten(FormatTour, {Tour, Joueur}));
}

void TAccueil::AnnoncerTour() {
    if (!Plateau)
        return;
    Plateau->TexteTour = TexteTourAccessible();
    SignalerTourAccessible(*Plateau);
}

void TAccueil::JoueurSuivant() {
    Jeu->JoueurSuivant();
    DonnerLaMain();
}

void TAccueil::DonnerLaMain() {
    // The kind read now chose the move, even if Esc turns the players human meanwhile.
    if (Plateau && Jeu->EnCours())
        CoupOrdinateur(TypesJoueurs[Joueur]);
}

void TAccueil::CoupOrdinateur(TTypeJoueur type) {
    // No computer plays while a position is set out.
    if (!Deroulement->peutExecuter() || !Plateau || EnEdition)
        return;
    const QPointer<Tplateau1> plateau(Plateau);
    bool choisi = false;
    {
        Deroulement->commencer(Phase::OrdinateurJoue);
        const auto fin = qScopeGuard([this] { Deroulement->terminer(Phase::OrdinateurJoue); });
        choisi = Plateau->JouerOrdinateur(type, ForceAdaptatif(type));
    }
    if (!Deroulement->nouvellePartieDemandee() && choisi && plateau && plateau == Plateau)
        ValiderCoup(type);
}

void TAccueil::ValiderCoup(std::optional<TTypeJoueur> genre) {
    if (!Deroulement->peutExecuter() || !Plateau)
        return;
    if (EnEdition) {
        CommencerEdition();
        return;
    }
    if (Enigmes->Actif() && !Enigmes->EnAttente()) {
        platform::showMessage(platform::MessageKind::Information, TitreInformation,
                              Enigmes->Textes().Repondue);
        return;
    }
    if (!JouerSelection(Plateau, Joueur, genre)) {
        platform::showMessage(platform::MessageKind::Warning, TitreAvertissement, TexteAucunPion);
        return;
    }
    if (Enigmes->Actif()) {
        Enigmes->Juger();
        return;
    }
    if (Lecons->Actif() && Lecons->Juger())
        return;
    FinCoup(Jeu->Issue());
}

void TAccueil::FinCoup(IssueCoup issue) {
    if (issue.genre == IssueCoup::Genre::Suivant) {
        DonnerLaMain();
        return;
    }
    // The game is over even when the announcement fails. The screen reader has heard the
    // winner, with the game's change, before the dialog takes the focus.
    const auto fin = qScopeGuard([this] { B_Jouer->setEnabled(Jeu->EnCours()); });
    // A lesson's game is no game of the record: its end is the lesson's verdict.
    if (Lecons->Actif()) {
        Lecons->FinPartie(issue.joueur);
        return;
    }
    ClasserPartie();
    dialogues::gagnant().Annoncer(issue.joueur, Tour, bilanFin_);
}

void TAccueil::Annuler() {
    if (!Deroulement->peutExecuter() || !Plateau || Enigmes->Actif())
        return;
    AssisterPartie();
    Jeu->Annuler();
}

void TAccueil::Retablir() {
    if (!Deroulement->peutExecuter() || !Plateau || Enigmes->Actif())
        return;
    AssisterPartie();
    if (Jeu->Retablir())
        FinCoup(Jeu->Issue());
}

void TAccueil::ChangerTypeJoueur(int joueur, TTypeJoueur type) {
    if (joueur != 1 && joueur != 2)
        return;
    if (type != TypesJoueurs[joueur])
        ChangerGenrePartie();
    Jeu->ChangerTypeJoueur(joueur, type);
    if (Jeu->EnCours() && joueur == Joueur)
        CoupOrdinateur(type);
}
