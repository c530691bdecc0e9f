// The main window's side of the teaching view: the item and key that open and close it,
// its place beside the window, its open state in the settings, and the position it shows.
#include "main/AccueilNim.h"
#include "main/Reglages.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {
const QString CleEnseignement = QStringLiteral("Enseignement");

// Beside the window on its right, or on its left when the screen ends there.
void PlacerPres(QWidget& vue, const QWidget& fenetre) {
    const QRect cadre = fenetre.frameGeometry();
    QPoint coin(cadre.right() + 1 + 8, cadre.top());
    if (const QScreen* ecran = fenetre.screen()) {
        const QRect libre = ecran->availableGeometry();
        if (coin.x() + vue.frameGeometry().width() > libre.right() + 1)
            coin.setX(std::max(libre.left(), cadre.left() - 8 - vue.frameGeometry().width()));
    }
    vue.move(coin);
}
} // namespace

void TAccueil::M_EnseignementClick() {
    OuvrirEnseignement(!(Enseignement && Enseignement->isVisible()), true);
}

void TAccueil::OuvrirEnseignement(bool ouvrir, bool retenir) {
    if (ouvrir && !Enseignement) {
        Enseignement = new TEnseignement(this);
        Enseignement->ChargerTextes(TextesEnseignement);
        // The view follows every change of the game from now on, and stops with itself.
        Jeu->Ecouter(Enseignement, [this](Partie::Changements) { AfficherEnseignement(); });
        Enseignement->SurFermeture = [this] {
            M_Enseignement->setChecked(false);
            reglages::EcrireOption(CleEnseignement, false);
        };
    }
    M_Enseignement->setChecked(ouvrir);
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
    const std::vector<TEtatAllum> etats = Jeu->EtatsLigne(ligneSel);
    const int nombreSel = int(std::count(etats.begin(), etats.end(), eaSelectionne));
    // A board of another size recentres the main window: the view goes beside it again.
    const bool ailleurs = Enseignement->Lecon().NbLignes != n && Enseignement->isVisible();
    Enseignement->Afficher(Jeu->Comptes(), n, ligneSel, nombreSel, Jeu->Misere());
    if (ailleurs)
        PlacerPres(*Enseignement, *this);
}

void TAccueil::ChargerLangueEnseignement(const platform::IniFile& langue) {
    TextesEnseignement = LireTextesEnseignement(langue);
    M_Enseignement->setText(TextesEnseignement.Menu + QStringLiteral("\tF3"));
    if (Enseignement)
        Enseignement->ChargerTextes(TextesEnseignement);
}

// Anything but "1" leaves the view closed.
void TAccueil::RestaurerEnseignement() {
    if (reglages::LireOption(CleEnseignement))
        OuvrirEnseignement(true, false);
}
