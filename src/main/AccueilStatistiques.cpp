// The statistics window, opened by its item of the options menu and F7, and the progress
// record's reports, shown in the language's words.
#include "dialogs/Statistiques.h"
#include "main/AccueilNim.h"
#include "platform/app/Application.h"
#include "platform/app/Dialogs.h"
#include "platform/io/IniFile.h"
#include "training/CalculStatistiques.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace {
const platform::FormText TexteStatistiques = {"MenuStatistiques", "Statistiques"};

// The texts of the progress record's reports: %1 the file, %2 its copy, %3 the line.
struct TTextesProgres {
    QString MisDeCote;
    QString NonMisDeCote;
    QString LigneAbimee;
    QString Echec;
};

// Each row ties a key and its built-in text to the field it fills, so the built-in words and a
// language's words pass through the same table. A translation has to keep the markers of its
// message, since the paths and the line number reach the user only through them.
const platform::TextRow<TTextesProgres> LignesProgres[] = {
    {{"ProgresMisDeCote", "Le fichier de progression %1 était illisible. Il est gardé sous le "
                          "nom %2, et une nouvelle progression commence."},
     &TTextesProgres::MisDeCote},
    {{"ProgresNonMisDeCote", "Le fichier de progression %1 est illisible et n'a pas pu être mis "
                             "de côté : la progression ne sera pas enregistrée."},
     &TTextesProgres::NonMisDeCote},
    {{"ProgresLigneAbimee", "La ligne %3 du fichier de progression %1 était illisible : elle est "
                            "ignorée, et le fichier est gardé tel quel sous le nom %2."},
     &TTextesProgres::LigneAbimee},
    {{"ProgresEchec", "La progression n'a pas pu être enregistrée dans %1. Le jeu continue."},
     &TTextesProgres::Echec},
};

// The window says what the store reports, in the language's words, under the window's
// title of warnings as it reads when the report comes.
MagasinProgres::Signaleur SignaleurProgres(const QString* titre, const TTextesProgres& textes) {
    // The texts are copied into the closure because the caller's TTextesProgres is a local that is
    // gone when a report comes. The title is held by pointer, so its string must outlive the
    // reporter.
    return [titre, textes](const MagasinProgres::Rapport& rapport) {
        using Genre = MagasinProgres::Rapport::Genre;
        // Echec takes whatever the three tests leave: a kind added to Rapport would be shown as a
        // failed save until it has its own branch.
        const QString& format = rapport.genre == Genre::MisDeCote      ? textes.MisDeCote
                                : rapport.genre == Genre::NonMisDeCote ? textes.NonMisDeCote
                                : rapport.genre == Genre::LigneAbimee  ? textes.LigneAbimee
                                                                       : textes.Echec;
        // Work on a copy, since replace() edits in place and the captured text serves later
        // reports too. A marker that a message lacks is passed over: Echec has only %1, so its %2
        // and %3 steps change nothing.
        QString texte = format;
        texte.replace(QLatin1String("%1"), QDir::toNativeSeparators(rapport.chemin))
            .replace(QLatin1String("%2"), QDir::toNativeSeparators(rapport.copie))
            .replace(QLatin1String("%3"), QString::number(rapport.ligne));
        platform::showMessage(platform::MessageKind::Warning, *titre, texte);
    };
}
} // namespace

void TAccueil::CreerMenuStatistiques() {
    // The menu shows what follows the tab in its shortcut column; the tab alone binds no key.
    M_Statistiques = PopupMenu1->addAction(TexteStatistiques.designText() + QStringLiteral("\tF7"));
    M_Statistiques->setObjectName(QStringLiteral("M_Statistiques"));
    connect(M_Statistiques, &QAction::triggered, this,
            [this] { platform::guard([this] { M_StatistiquesClick(); }); });
    // A reporter is installed with the built-in words at once, so that a report made before a
    // language is loaded can be shown.
    TTextesProgres textes;
    platform::showDesignTexts(textes, LignesProgres);
    progression_.ChangerSignaleur(SignaleurProgres(&TitreAvertissement, textes));
}

void TAccueil::ChargerMenuStatistiques(const platform::IniFile& langue) {
    const QString section = QStringLiteral("AccueilNim");
    M_Statistiques->setText(TexteStatistiques.read(langue, section) + QStringLiteral("\tF7"));
    TextesStatistiques.Lire(langue);
    // The reporter keeps its own copy of the texts, so a new language reaches it only through a
    // new reporter.
    TTextesProgres textes;
    platform::readTexts(textes, LignesProgres, langue, section);
    progression_.ChangerSignaleur(SignaleurProgres(&TitreAvertissement, textes));
}

void TAccueil::M_StatistiquesClick() {
    // A kind of player is named as its menu item reads now, less the mnemonic mark: "&Expert"
    // would give "Expert". text() returns a copy, so the item keeps its mark.
    TStatistiquesWindow fenetre(this, TextesStatistiques, [this](TTypeJoueur genre) {
        return ItemsJoueurs[1][GenreJoueur(genre).Type]->text().remove(QLatin1Char('&'));
    });
    // Erasing comes first: the figures returned are computed from what the record holds
    // afterwards.
    fenetre.SurEffacer = [this] {
        Progression().Effacer();
        return CalculerStatistiques(Progression().Donnees());
    };
    fenetre.Afficher(CalculerStatistiques(Progression().Donnees()));
    platform::execModal(fenetre);
}
