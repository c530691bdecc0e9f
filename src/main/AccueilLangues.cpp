// The language files and the settings: the language menu and the application of a
// language's texts.
#include "board/Accessible.h"
#include "dialogs/Dialogues.h"
#include "dialogs/Gagnant.h"
#include "main/AccueilNim.h"
#include "main/Enigmes.h"
#include "main/Langues.h"
#include "main/ModeLecons.h"
#include "main/Reglages.h"
#include "platform/app/Application.h"
#include "platform/app/QtTranslations.h"
#include "platform/io/Exceptions.h"
#include "platform/io/FormText.h"
#include "platform/io/IniFile.h"
#include "platform/widgets/PlainText.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <utility>

namespace {
using reglages::Config;
const QString CleLangue = QStringLiteral("Langue");
const QString Section = QStringLiteral("AccueilNim");

// The window's texts that are no control's: those that a language gives, and those that
// hold their default from the window's construction.
const platform::TextRow<TAccueil> TextesLangue[] = {
    {{"Caption", "Pionnade [Tour %d : Joueur %d]"}, &TAccueil::FormatTitre},
    {{"NoSelect", "Aucun pion sélectionné"}, &TAccueil::TexteAucunPion},
};
const platform::TextRow<TAccueil> TextesAuDepart[] = {
    {{"TitreAvertissement", "Warning"}, &TAccueil::TitreAvertissement},
    {{"TitreInformation", "Information"}, &TAccueil::TitreInformation},
    {{"AccTour", "Tour %d : au joueur %d de jouer"}, &TAccueil::FormatTour},
    {{"LigneEdition", "Position libre : un clic ôte ou remet un pion. F5 commence la partie "
                      "à partir de cette position, Échap revient à la partie."},
     &TAccueil::TexteLigneEdition},
    {{"TitreMisere", "Misère - %1"}, &TAccueil::TexteTitreMisere},
};
} // namespace

// One item per language file, in the order of Langues; item i is named M_NLGi and shows
// the first line of Langues[i]. The items are made from the last to the first, each put
// at the top, so a file that cannot be read leaves the items of the names after it.
void TAccueil::ChercherLangues() {
    Langues = std::make_unique<QStringList>();
    const QString dossier = platform::Application::exeDir();
    *Langues = langues::ChercherFichiers(dossier);

    auto* groupe = new QActionGroup(this);
    groupe->setObjectName(QStringLiteral("GroupeLangues"));
    groupe->setExclusive(true);
    for (qsizetype i = Langues->size() - 1; i >= 0; --i) {
        const QString titre = langues::LireTitre(dossier + Langues->at(i));
        auto* item = new QAction(titre, this);
        item->setObjectName(QStringLiteral("M_NLG%1").arg(i));
        item->setCheckable(true);
        groupe->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, item] { platform::guard([this, item] { ChoisirLangue(item); }); });
        const QList<QAction*> items = Langue1->actions();
        Langue1->insertAction(items.isEmpty() ? nullptr : items.first(), item);
    }
}

QString TAccueil::FichierDuBureau() const {
    const QString code =
        langues::CodeLangue(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                            qEnvironmentVariable("LANG"));
    const QString fichier =
        Langues ? langues::FichierDeLangue(platform::Application::exeDir(), *Langues, code)
                : QString();
    return fichier.isEmpty() ? QStringLiteral("0.nlg") : fichier;
}

// A language item as sender is the user's choice, which is remembered in the settings;
// anything else is the start-up, which takes the remembered choice; with none, the
// desktop's language when a language file declares it, else the first language. The
// texts are then read from the language file; a missing file or key leaves the French text.
void TAccueil::ChoisirLangue(QObject* sender) {
    QString fichier;
    if (auto* item = qobject_cast<QAction*>(sender)) {
        const int i = langues::NumeroItem(item->objectName());
        if (!Langues || i < 0 || i >= Langues->size())
            throw platform::EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
        fichier = Langues->at(i);
        item->setChecked(true);
        reglages::Fichier().writeString(Config, CleLangue, fichier);
    } else {
        // The settings are outside input: whatever directory the value names, the file is
        // taken from the program's directory. No value can hold a line end: that default
        // tells a choice never made from an empty one, an error as any other bad value.
        const QString aucun = QStringLiteral("\n");
        const QString retenu = reglages::Fichier().readString(Config, CleLangue, aucun);
        fichier = langues::NomSimple(retenu == aucun ? FichierDuBureau() : retenu);
        const int i = langues::NumeroFichier(fichier);
        const QList<QAction*> items = Langue1->actions();
        if (i < 0 || i >= items.size())
            throw platform::EListError(QStringLiteral("Menu index out of range"));
        items[i]->setChecked(true);
    }

    LangueAppliquee =
        std::make_shared<const platform::IniFile>(platform::Application::exeDir() + fichier);
    const platform::IniFile& langue = *LangueAppliquee;
    // Qt's own dialogs and buttons in the same language; French, the built-in texts',
    // when the file names none.
    platform::useQtTranslations(
        langue.readString(QStringLiteral("Langue"), QStringLiteral("Code"), QStringLiteral("fr"))
            .trimmed()
            .toLower());
    ChargerTextes(langue);
    ChargerMenu(langue);
    ChargerBarreOutils(langue);
    if (Plateau) {
        Plateau->Textes = TextesPlateau;
        Plateau->TexteTour = TexteTourAccessible();
    }
    AfficherTitre();
    dialogues::chargerLangue(langue);
    ChargerLangueEnseignement(langue);
    Enigmes->ChargerTextes(langue);
    Lecons->ChargerTextes(langue);
    AfficherTitre();
}

void TAccueil::TextesDepart() {
    platform::showDefaultTexts(*this, TextesAuDepart);
    FormatGagnant = FormeGagnant.defaultText();
}

void TAccueil::ChargerTextes(const platform::IniFile& langue) {
    platform::readTexts(*this, TextesLangue, langue, Section);
    platform::readTexts(*this, TextesAuDepart, langue, Section);
    TextesPlateau = LireTextesPlateau(langue, Section);
    FormatGagnant = FormeGagnant.read(langue, QStringLiteral("Gagnant"));
}
