// The main window's side of the teaching view: the item and key that open and close it,
// its place beside the window, its open state in the settings, the position and the moves
// it shows, and the way back to one of those moves.
#include "board/ObjNim.h"
#include "game/Revue.h"
#include "main/AccueilNim.h"
#include "main/Enigmes.h"
#include "main/PlaceEnseignement.h"
#include "main/Reglages.h"
#include "platform/io/IniFile.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>

namespace {
const QString CleEnseignement = QStringLiteral("Enseignement");

// Beside the window, else below or above it, clear of the tool bar and the board.
void PlacerPres(QWidget& vue, QWidget& fenetre) {
    const QScreen* ecran = fenetre.screen();
    if (!ecran)
        return;
    const QPoint origine = fenetre.mapToGlobal(QPoint(0, 0));
    const QRect barre(origine, QSize(fenetre.width(), Plateau ? Plateau->y() : 0));
    std::vector<QRect> lignes;
    if (Plateau)
        for (int i = 1; i <= Plateau->NbLignes; ++i)
            if (const TLigne* ligne = Plateau->Lignes[std::size_t(i)])
                lignes.emplace_back(ligne->mapToGlobal(QPoint(0, 0)), ligne->size());
    const TPlaceEnseignement place =
        PlacerEnseignement(ecran->availableGeometry(), fenetre.frameGeometry(), barre, lignes,
                           vue.frameGeometry().size());
    if (place.Fenetre != fenetre.frameGeometry().topLeft())
        fenetre.move(place.Fenetre);
    vue.move(place.Vue);
}

// Back to the moves played before the one chosen, by the main window's undo: against a
// computer each step stops at a human's turn, which may be before that move.
void Revenir(TAccueil& accueil, int coupsGardes) {
    for (;;) {
        const std::size_t joues = accueil.Jeu->Historique().Joues().size();
        if (int(joues) <= coupsGardes)
            return;
        accueil.Annuler();
        if (accueil.Jeu->Historique().Joues().size() == joues)
            return;
    }
}

// The review of a game of another rule than Nim's: from the position before its first move
// (the pawns of the moves played put back in their places), the moves played then those
// taken back, judged by the view's perfect player.
TRevue RevueVariante(const Partie& jeu, TEnseignement& vue) {
    const TRegle& regle = jeu.Regle();
    const THistorique& historique = jeu.Historique();
    TPositionVariante depart = jeu.PositionVariante();
    for (const TCoup& coup : historique.Joues())
        for (const TPionsPris& pris : PionsPris(coup))
            for (int pion : pris.Pions)
                if (pris.Ligne >= 1 && pris.Ligne <= NbLignesMax && pion >= 1 && pion <= 32)
                    depart.Places[std::size_t(pris.Ligne)] |= std::uint32_t(1) << (pion - 1);
    std::vector<TCoupRevue> coups;
    const auto ajouter = [&](const TCoup& c) {
        coups.push_back({CoupVariante(c, regle), c.Joueur, c.Tour, c.Genre});
    };
    for (const TCoup& coup : historique.Joues())
        ajouter(coup);
    for (auto coup = historique.Annules().rbegin(); coup != historique.Annules().rend(); ++coup)
        ajouter(*coup);
    return RevoirVariante(vue.Joueur(regle), depart, coups);
}

// Forward to just after a move taken back, by the main window's redo: against a computer
// each step plays its answers too, which may go past that move.
void Avancer(TAccueil& accueil, int coupsJoues) {
    for (;;) {
        const std::size_t joues = accueil.Jeu->Historique().Joues().size();
        if (int(joues) >= coupsJoues)
            return;
        accueil.Retablir();
        if (accueil.Jeu->Historique().Joues().size() == joues)
            return;
    }
}
} // namespace

void TAccueil::M_EnseignementClick() {
    // The view would give a puzzle's answer away: it opens once the puzzle is answered.
    if (Enigmes->EnAttente()) {
        M_Enseignement->setChecked(Enseignement && Enseignement->isVisible());
        return;
    }
    OuvrirEnseignement(!(Enseignement && Enseignement->isVisible()), true);
}

void TAccueil::OuvrirEnseignement(bool ouvrir, bool retenir) {
    if (ouvrir && !Enseignement) {
        Enseignement = new TEnseignement(this);
        if (LangueAppliquee)
            Enseignement->ChargerTextes(LireTextesEnseignement(*LangueAppliquee));
        // The view follows every change of the game from now on, and stops with itself.
        Jeu->Ecouter(Enseignement, [this](Partie::Changements) { AfficherEnseignement(); });
        Enseignement->SurRetour = [this](int index) {
            if (index < int(Jeu->Historique().Joues().size()))
                Revenir(*this, index);
            else
                Avancer(*this, index + 1);
        };
        Enseignement->SurFermeture = [this] {
            // The program's end closes the view as well: only the player closes it for good.
            if (Deroulement->phase() == DeroulementPartie::Phase::Fermee)
                return;
            M_Enseignement->setChecked(false);
            reglages::EcrireOption(CleEnseignement, false);
        };
    }
    M_Enseignement->setChecked(ouvrir);
    if (ouvrir)
        AssisterPartie();
    if (Enseignement) {
        if (ouvrir && !Enseignement->isVisible()) {
            AfficherEnseignement();
            PlacerPres(*Enseignement, *this);
            Enseignement->show();
        } else if (!ouvrir) {
            Enseignement->hide();
        }
    }
    if (retenir)
        reglages::EcrireOption(CleEnseignement, ouvrir);
}

void TAccueil::AfficherEnseignement() {
    if (!Enseignement)
        return;
    const int n = Jeu->NbLignes();
    const int ligneSel = Jeu->LigneSel();
    const int nombreSel = Jeu->NbSelectionnes();
    // A board of another size recentres the main window, and a longer list makes the view
    // taller: the view is placed again, as when it comes over the window.
    const QSize taille = Enseignement->size();
    const bool autreTaille = Enseignement->Lecon().NbLignes != n;
    // No coach's list during puzzles.
    if (Enigmes->Actif())
        Enseignement->AfficherRevue(TRevue{}, 0);
    else
        AfficherRevueCoups(n);
    // While a position is set out, the one the marks leave, with no move selected. Under
    // another rule than Nim's, the places and the selection when it is one legal move.
    const TRegle& regle = Jeu->Regle();
    const bool variante = regle.Famille != TFamille::Nim;
    if (EnEdition && Plateau && variante)
        Enseignement->Afficher(regle, PositionDeComptes(n, Plateau->ComptesEdition()),
                               std::nullopt);
    else if (EnEdition && Plateau)
        Enseignement->Afficher(Plateau->ComptesEdition(), n, 0, 0, Jeu->Misere());
    else if (variante)
        Enseignement->Afficher(regle, Jeu->PositionVariante(), Jeu->JugementSelection().Coup);
    else
        Enseignement->Afficher(Jeu->Comptes(), n, ligneSel, nombreSel, Jeu->Misere());
    if (Enseignement->isVisible() && (autreTaille || Enseignement->size() != taille ||
                                      Enseignement->frameGeometry().intersects(frameGeometry())))
        PlacerPres(*Enseignement, *this);
}

void TAccueil::ChargerLangueEnseignement(const platform::IniFile& langue) {
    M_Enseignement->setText(LireMenuEnseignement(langue) + QStringLiteral("\tF3"));
    if (Enseignement)
        Enseignement->ChargerTextes(LireTextesEnseignement(langue));
}

// Anything but "1" leaves the view closed.
void TAccueil::RestaurerEnseignement() {
    if (reglages::LireOption(CleEnseignement))
        OuvrirEnseignement(true, false);
}

void TAccueil::AjouterCommentaires(TRevue& revue, const std::vector<TCoup>& coups) const {
    std::vector<TCoupChoisi> choisis;
    for (const TCoup& c : coups)
        choisis.push_back({c.Ligne, int(c.Pions.size())});
    for (const TCommentaire& c : Jeu->Commentaires(choisis)) {
        if (c.Apres < 1 || c.Apres > int(revue.Coups.size()))
            continue;
        QString& texte = revue.Coups[std::size_t(c.Apres - 1)].Commentaire;
        texte += (texte.isEmpty() ? QString() : QStringLiteral(" ")) + c.Texte;
    }
}

void TAccueil::AfficherRevueCoups(int n) {
    // The moves played, then those ahead, judged as one game from its start.
    const THistorique& historique = Jeu->Historique();
    if (Jeu->Regle().Famille != TFamille::Nim) {
        TRevue revue = RevueVariante(*Jeu, *Enseignement);
        if (!historique.Annules().empty())
            revue.Decision = {};
        Enseignement->AfficherRevue(revue, int(historique.Joues().size()));
        return;
    }
    std::vector<TCoup> coups = historique.Joues();
    TComptes fin = Jeu->Comptes();
    for (auto coup = historique.Annules().rbegin(); coup != historique.Annules().rend(); ++coup) {
        if (coup->Ligne >= 1 && coup->Ligne <= NbLignesMax)
            fin[coup->Ligne] -= int(coup->Pions.size());
        coups.push_back(*coup);
    }
    TRevue revue = Revoir(fin, n, coups, Jeu->Misere());
    AjouterCommentaires(revue, coups);
    // Where the game was decided is told once the game on the board is over.
    if (!historique.Annules().empty())
        revue.Decision = {};
    Enseignement->AfficherRevue(revue, int(historique.Joues().size()));
}
