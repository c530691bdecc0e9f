// The main window's side of the pawns' motion: the options menu's item that turns it on
// or off, its text in a language, and the choice kept in the settings.
#include "main/AccueilNim.h"
#include "main/Reglages.h"
#include "platform/app/Application.h"

#include <QAction>

namespace {
const QString CleAnimations = QStringLiteral("Animations");
const platform::FormText TexteAnimations = {"MenuAnimations", "Animations"};
} // namespace

void TAccueil::CreerCaseAnimations() {
    M_Animations = CreerCase("M_Animations", TexteAnimations);
    M_Animations->setChecked(true);
    connect(M_Animations, &QAction::triggered, this,
            [this] { platform::guard([this] { M_AnimationsClick(); }); });
}

// The item carries its own check mark; the board follows it at once.
void TAccueil::M_AnimationsClick() {
    AnimerPlateau();
    reglages::EcrireOption(CleAnimations, M_Animations->isChecked());
}

void TAccueil::AnimerPlateau() {
    if (Plateau)
        Plateau->Animations().Activer(M_Animations->isChecked());
}

void TAccueil::ChargerLangueAnimations(const platform::IniFile& langue) {
    M_Animations->setText(TexteAnimations.read(langue, QStringLiteral("AccueilNim")));
}

// Every desktop game moves its pieces: on unless the settings say "0".
void TAccueil::RestaurerAnimations() {
    M_Animations->setChecked(reglages::LireOption(CleAnimations, true));
    AnimerPlateau();
}
