// The main window's sounds: the item that turns them on, remembered in the settings, and
// the sound each change of the game calls for while it is checked. They are off unless
// chosen.
#include "main/AccueilNim.h"
#include "main/Reglages.h"
#include "platform/app/Application.h"
#include "platform/app/Sound.h"
#include "platform/io/IniFile.h"

#include <QAction>
#include <QMenu>

namespace {
const QString CleSons = QStringLiteral("Sons");
const platform::FormText TexteSons = {"MenuSons", "Sons"};
} // namespace

void TAccueil::CreerMenuSons() {
    M_Sons = CreerCase("M_Sons", TexteSons);
    M_Sons->setChecked(reglages::LireOption(CleSons));
    connect(M_Sons, &QAction::triggered, this,
            [this] { platform::guard([this] { M_SonsClick(); }); });
    // Every change is followed, heard or not, so that turning the sounds on mid-game
    // compares with the game as it is.
    ApercuSonsPrecedent = ApercuSons(*Jeu);
    Jeu->Ecouter(this, [this](Partie::Changements changements) { EcouterSons(changements); });
}

void TAccueil::ChargerMenuSons(const platform::IniFile& langue) {
    M_Sons->setText(TexteSons.read(langue, QStringLiteral("AccueilNim")));
}

// The item carries its own check mark.
void TAccueil::M_SonsClick() {
    reglages::EcrireOption(CleSons, M_Sons->isChecked());
}

void TAccueil::EcouterSons(Partie::Changements changements) {
    const TApercuSons apres = ApercuSons(*Jeu);
    const TSon son = SonDuChangement(changements, ApercuSonsPrecedent, apres);
    ApercuSonsPrecedent = apres;
    if (son != TSon::Aucun && M_Sons->isChecked())
        platform::playSound(platform::Application::exeDir() + FichierSon(son));
}
