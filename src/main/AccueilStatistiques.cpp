// The statistics window, opened by its item of the options menu and F7, and the texts of
// the progress record's reports, as the language gives them.
#include "dialogs/Statistiques.h"
#include "game/Statistiques.h"
#include "main/AccueilNim.h"
#include "platform/app/Application.h"
#include "platform/app/Dialogs.h"
#include "platform/io/IniFile.h"

#include <QAction>
#include <QMenu>

namespace {
const platform::FormText TexteStatistiques = {"MenuStatistiques", "Statistiques"};
} // namespace

void TAccueil::CreerMenuStatistiques() {
    M_Statistiques = PopupMenu1->addAction(TexteStatistiques.designText() + QStringLiteral("\tF7"));
    M_Statistiques->setObjectName(QStringLiteral("M_Statistiques"));
    connect(M_Statistiques, &QAction::triggered, this,
            [this] { platform::guard([this] { M_StatistiquesClick(); }); });
}

void TAccueil::ChargerMenuStatistiques(const platform::IniFile& langue) {
    const QString section = QStringLiteral("AccueilNim");
    M_Statistiques->setText(TexteStatistiques.read(langue, section) + QStringLiteral("\tF7"));
    MagasinProgres::Textes textes{TitreAvertissement, QString(), QString(), QString()};
    const MagasinProgres::Textes defaut = MagasinProgres::TextesDefaut();
    textes.MisDeCote =
        langue.readString(section, QStringLiteral("ProgresMisDeCote"), defaut.MisDeCote);
    textes.NonMisDeCote =
        langue.readString(section, QStringLiteral("ProgresNonMisDeCote"), defaut.NonMisDeCote);
    textes.Echec = langue.readString(section, QStringLiteral("ProgresEchec"), defaut.Echec);
    progression_.ChangerTextes(textes);
}

void TAccueil::M_StatistiquesClick() {
    // The window's texts are read when it opens, from the language applied last.
    TTextesStatistiques textesFenetre;
    if (LangueAppliquee)
        textesFenetre.Lire(*LangueAppliquee);
    TStatistiquesWindow fenetre(this, textesFenetre, [this](TTypeJoueur genre) {
        return ItemsJoueurs[1][GenreJoueur(genre).Type]->text().remove(QLatin1Char('&'));
    });
    fenetre.SurEffacer = [this] {
        Progression().Effacer();
        return CalculerStatistiques(Progression().Donnees());
    };
    fenetre.Afficher(CalculerStatistiques(Progression().Donnees()));
    platform::execModal(fenetre);
}
