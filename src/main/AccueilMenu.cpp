// The options menu of the main window: its items and the players' menus, built from
// tables that also give their texts in a language, and the handlers of its items.
#include "main/AccueilNim.h"
#include "main/BarreOutils.h"
#include "main/Enigmes.h"
#include "main/ModeLecons.h"
#include "platform/app/Application.h"
#include "platform/io/IniFile.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSignalBlocker>

namespace {
// Section of the language files for the texts read in this file. The same tables give the design
// text when an item is made and the translated one in ChargerMenu.
const QString Section = QStringLiteral("AccueilNim");

// The checkable items and the sub-menus, in the order of the menu.
const platform::FormText TexteCouleurs = {"MenuCouleurs", "&Couleurs différentes par joueur"};
// Row 0 is an empty filler, so that the player's number, 1 or 2, is the index.
const platform::FormText TextesJoueurs[3] = {
    {nullptr, nullptr}, {"MenuJoueur1", "Joueur &1"}, {"MenuJoueur2", "Joueur &2"}};
const platform::FormText TexteLangue = {"MenuLangue", "Langue"};
const platform::FormText TexteMisere = {"MenuMisere", "Qui prend le dernier pion perd"};
} // namespace

// Adds a sub-menu at the current end of the options menu. Only the pointer to the image name is
// kept for later, so the name must last as long as the menu, as a string literal does.
QMenu* TAccueil::CreerSousMenu(const char* nom, const char* image,
                               const platform::FormText& texte) {
    QMenu* menu = PopupMenu1->addMenu(texte.designText());
    menu->setObjectName(QLatin1String(nom));
    // Its picture shows only in the options menu: decoded when that menu first opens.
    connect(PopupMenu1, &QMenu::aboutToShow, menu, [this, menu, image] {
        platform::guard([&] {
            // The signal comes at each opening of the options menu; the test keeps a picture
            // already set from being decoded again.
            if (menu->icon().isNull())
                menu->setIcon(ImageChargee(ImageList1, image));
        });
    });
    return menu;
}

// Makes the item without a handler: the caller connects it, since what a click does to the mark
// differs between items.
QAction* TAccueil::CreerCase(const char* nom, const platform::FormText& texte) {
    QAction* item = PopupMenu1->addAction(texte.designText());
    item->setObjectName(QLatin1String(nom));
    item->setCheckable(true);
    return item;
}

// Builds the menu from top to bottom, so the order of the calls is what the player sees. Enigmes
// and Lecons add their own items at the end and must exist by then.
void TAccueil::CreerMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    M_ChangeCouleur = CreerCase("M_ChangeCouleur", TexteCouleurs);
    // Qt checks a checkable item before it tells of the click; the mark goes back to what
    // it was, so that the handler alone inverts it.
    connect(M_ChangeCouleur, &QAction::triggered, this, [this](bool coche) {
        {
            // Signals are blocked so that putting the mark back is not announced as a change. The
            // block ends with the braces, before the handler runs. For a click on an unchecked
            // item, Qt checks it, this unchecks it, and M_ChangeCouleurClick checks it for good.
            const QSignalBlocker bloque(M_ChangeCouleur);
            M_ChangeCouleur->setChecked(!coche);
        }
        platform::guard([this] { M_ChangeCouleurClick(); });
    });
    // Joueur11, Joueur21: the designer numbered the menus of players 1 and 2.
    Joueur11 = CreerMenuJoueur(1, CreerSousMenu("Joueur11", "joueur1", TextesJoueurs[1]));
    Joueur21 = CreerMenuJoueur(2, CreerSousMenu("Joueur21", "joueur2", TextesJoueurs[2]));
    // These names are shortcuts into ItemsJoueurs, which the two calls of CreerMenuJoueur have
    // just filled.
    B_1_humain = ItemsJoueurs[1][tjHumain];
    B_1_pc = ItemsJoueurs[1][tjPC];
    B_1_pc_bete = ItemsJoueurs[1][tjPCBete];
    B_2_humain = ItemsJoueurs[2][tjHumain];
    B_2_pc = ItemsJoueurs[2][tjPC];
    B_2_pc_bete = ItemsJoueurs[2][tjPCBete];
    Langue1 = CreerSousMenu("Langue1", "langue", TexteLangue);
    M_Misere = CreerCase("M_Misere", TexteMisere);
    connect(M_Misere, &QAction::triggered, this,
            [this] { platform::guard([this] { M_MisereClick(); }); });
    CreerMenuRegle();
    // The text after the tab is only shown as the key in the menu; it sets no shortcut.
    M_Enseignement = PopupMenu1->addAction(TTextesEnseignement().Menu + QStringLiteral("\tF3"));
    M_Enseignement->setObjectName(QStringLiteral("M_Enseignement"));
    M_Enseignement->setCheckable(true);
    connect(M_Enseignement, &QAction::triggered, this,
            [this] { platform::guard([this] { M_EnseignementClick(); }); });
    CreerCaseAnimations();
    CreerMenuSons();
    CreerMenuFichiers();
    CreerMenuStatistiques();
    PopupMenu1->addSeparator();
    Enigmes->CreerMenu(*PopupMenu1);
    Lecons->CreerMenu(*PopupMenu1);
}

// One item per row of GenresJoueurs. Having the group as parent puts each item in it, and a group
// is exclusive by default, so a player has one type marked at a time.
QMenu* TAccueil::CreerMenuJoueur(int joueur, QMenu* menu) {
    auto* groupe = new QActionGroup(this);
    for (const TGenreJoueur& genre : GenresJoueurs) {
        auto* item = new QAction(QString::fromUtf8(genre.Texte), groupe);
        item->setObjectName(QStringLiteral("B_%1_%2").arg(joueur).arg(QLatin1String(genre.Nom)));
        item->setCheckable(true);
        menu->addAction(item);
        const TTypeJoueur type = genre.Type;
        connect(item, &QAction::triggered, this, [this, joueur, type] {
            platform::guard([&] { ChoisirTypeJoueur(joueur, type); });
        });
        ItemsJoueurs[joueur][type] = item;
    }
    // TypesJoueurs has to hold the players' types before the menu is built, as the first mark is
    // taken from it.
    ItemsJoueurs[joueur][TypesJoueurs[joueur]]->setChecked(true);
    return menu;
}

// Renames the existing items, so marks and connections survive a change of language. A player type
// missing from the file gets its built-in text from GenresJoueurs.
void TAccueil::ChargerMenu(const platform::IniFile& langue) {
    M_ChangeCouleur->setText(TexteCouleurs.read(langue, Section));
    for (int joueur : {1, 2}) {
        (joueur == 1 ? Joueur11 : Joueur21)->setTitle(TextesJoueurs[joueur].read(langue, Section));
        for (const TGenreJoueur& genre : GenresJoueurs)
            ItemsJoueurs[joueur][genre.Type]->setText(langue.readString(
                Section, QLatin1String(genre.Cle), QString::fromUtf8(genre.Texte)));
    }
    Langue1->setTitle(TexteLangue.read(langue, Section));
    M_Misere->setText(TexteMisere.read(langue, Section));
    ChargerMenuRegle(langue);
    ChargerLangueAnimations(langue);
    ChargerMenuSons(langue);
    ChargerMenuFichiers(langue);
    ChargerMenuStatistiques(langue);
}

// Simply inverts the mark. This is right after a click only because the connection in CreerMenu
// has first undone Qt's own change.
void TAccueil::M_ChangeCouleurClick() {
    M_ChangeCouleur->setChecked(!M_ChangeCouleur->isChecked());
}

// The way in for a player's choice of type, whether from the items or the B_ handlers. A player
// other than 1 or 2, or a type beyond the table, is ignored.
void TAccueil::ChoisirTypeJoueur(int joueur, TTypeJoueur type) {
    if (joueur < 1 || joueur > 2 || type >= GenresJoueurs.size())
        return;
    // Both players stay the one at the screen while puzzles last; a lesson sets its own.
    if (Enigmes->Actif() || Lecons->Actif()) {
        // Qt has already moved the mark to the clicked item, so it is put back on the type really
        // in use.
        AfficherJoueurs();
        return;
    }
    ChangerTypeJoueur(joueur, type);
}

// Sets the marks from TypesJoueurs; the exclusive group clears the old one. setChecked does not
// send triggered, so this cannot lead back into ChoisirTypeJoueur.
void TAccueil::AfficherJoueurs() {
    for (int joueur : {1, 2})
        ItemsJoueurs[joueur][GenreJoueur(TypesJoueurs[joueur]).Type]->setChecked(true);
}

// This handler and the five after it each fix a player and a type and pass through
// ChoisirTypeJoueur, so a change is refused during puzzles and lessons here too.
void TAccueil::B_1_humainClick() {
    ChoisirTypeJoueur(1, tjHumain);
}
void TAccueil::B_1_pcClick() {
    ChoisirTypeJoueur(1, tjPC);
}
void TAccueil::B_1_pc_beteClick() {
    ChoisirTypeJoueur(1, tjPCBete);
}
void TAccueil::B_2_humainClick() {
    ChoisirTypeJoueur(2, tjHumain);
}
void TAccueil::B_2_pcClick() {
    ChoisirTypeJoueur(2, tjPC);
}
void TAccueil::B_2_pc_beteClick() {
    ChoisirTypeJoueur(2, tjPCBete);
}
