// The main window's games kept as files and positions passed on: saving and opening a
// record (the options menu, Ctrl+S and Ctrl+O, a file dropped on the window or named on
// the command line), and the position code through the clipboard (Ctrl+C, Ctrl+V). A
// file is read through the platform's checked reader and saved whole or not at all; a
// file or a text that cannot be used gets a message and the game stays as it was.
#include "game/CodeDepart.h"
#include "main/AccueilNim.h"
#include "main/Fichiers.h"
#include "platform/app/Application.h"
#include "platform/app/Dialogs.h"
#include "platform/io/FileReader.h"
#include "platform/io/Format.h"
#include "platform/io/IniFile.h"
#include "platform/io/SafeSave.h"
#include "platform/io/ScopedOverride.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <utility>

namespace {
// Language-file section under which this file's item names, messages and fault texts are looked
// up. Each text is a key paired with the French used by default.
const QString Section = QStringLiteral("AccueilNim");

const platform::FormText TexteEnregistrer = {"MenuEnregistrer", "Enregistrer la partie…"};
const platform::FormText TexteOuvrir = {"MenuOuvrir", "Ouvrir une partie…"};
const platform::FormText TexteCopier = {"MenuCopier", "Copier la position"};
const platform::FormText TexteColler = {"MenuColler", "Coller une position"};
const platform::FormText TextePositionLibre = {"MenuPositionLibre", "Position libre…"};

// Binds each key to the member it fills, so the one table serves both for the French defaults at
// construction and for a language's texts later. The rows with %1 and %2 are forms filled in when
// a message is composed, so a translation has to keep the same marks. The fault texts are not
// here: they come from TextesFautes.
const platform::TextRow<TTextesFichiers> TextesFichiers[] = {
    {{"FiltreParties", "Parties de Nim (*.pionnade)"}, &TTextesFichiers::Filtre},
    {{"FichierAbsent", "Ce fichier n'existe pas."}, &TTextesFichiers::Absent},
    {{"FichierPasUnFichier", "Ce n'est pas un fichier ordinaire."}, &TTextesFichiers::PasUnFichier},
    {{"FichierTropGrand", "Ce fichier est trop grand pour être une partie."},
     &TTextesFichiers::TropGrand},
    {{"FichierIllisible", "Ce fichier ne peut pas être lu."}, &TTextesFichiers::Illisible},
    {{"FichierNonEnregistre", "La partie n'a pas pu être enregistrée ; le fichier est resté "
                              "tel qu'il était."},
     &TTextesFichiers::NonEnregistre},
    {{"FormatFauteLigne", "Ligne %1 du fichier : %2"}, &TTextesFichiers::FormatLigne},
    {{"FormatFauteMot", "%1 : « %2 »"}, &TTextesFichiers::FormatMot},
    {{"PasUnePosition", "Le presse-papiers ne contient pas une position :"},
     &TTextesFichiers::PasUnePosition},
    {{"PositionVide", "Il ne reste aucun pion : remettez-en au moins un."},
     &TTextesFichiers::PositionVide},
    {{"CaptionPositionLibre",
      "Pionnade [Position libre : un clic retire ou remet un pion, F5 commence]"},
     &TTextesFichiers::FormatEdition},
};

// A fault's row of the language files.
platform::FormText TexteDeLaFaute(std::size_t i) {
    return {TextesFautes[i].Cle, TextesFautes[i].Francais};
}

// The hook lives in a function's static, so it is built at the first call, even if that call comes
// from the setup of another static object.
platform::Seam<DateHook>& dateHook() {
    static platform::Seam<DateHook> hook;
    return hook;
}
} // namespace

DateHook setDateHook(DateHook hook) {
    return dateHook().replace(std::move(hook));
}

// Asks the hook again at each call when one is set, else takes the system's date.
// EnregistrerPartie gets its date here, so a hook also decides the date written in a record.
QDate Aujourdhui() {
    return dateHook() ? dateHook()() : QDate::currentDate();
}

// Looks the fault up in TextesFautes and uses its index in textes.Fautes, which CreerMenuFichiers
// and ChargerMenuFichiers fill in the same order. The two must stay parallel, or a fault would be
// shown with another one's words.
QString TexteFaute(const TTextesFichiers& textes, const TErreurNotation& erreur) {
    std::size_t i = 0;
    // The search stops at the last row at the latest, so a fault with no row of its own takes the
    // last row's text and the index stays in range. With 5 rows, i ends at 4 at most.
    while (i + 1 < TextesFautes.size() && TextesFautes[i].Faute != erreur.Faute)
        ++i;
    // The error is copied because the caller's is const. The quoted word comes from the file or
    // the clipboard and can be very long: only its first 80 characters go into the message, and a
    // shorter word is kept whole.
    TErreurNotation montree = erreur;
    montree.Mot.truncate(80);
    return ComposerFaute(textes.Fautes[i], textes.FormatLigne, textes.FormatMot, montree);
}

// Builds one command of the options menu, found later by its object name. An empty key sequence,
// as for M_PositionLibre, leaves the command to the menu alone.
QAction* TAccueil::CreerCommande(const char* nom, const platform::FormText& texte,
                                 QKeySequence touches, void (TAccueil::*clic)()) {
    QAction* item = PopupMenu1->addAction(texte.designText());
    item->setObjectName(QLatin1String(nom));
    item->setShortcut(touches);
    item->setShortcutContext(Qt::WindowShortcut);
    // The window holds the item too, so that its keys work while the menu is closed.
    addAction(item);
    // clic is captured by value: the parameter is gone by the time the item is clicked.
    connect(item, &QAction::triggered, this,
            [this, clic] { platform::guard([&] { (this->*clic)(); }); });
    return item;
}

// Needs PopupMenu1, so CreerMenu calls it after making that menu. The order of the calls is the
// order of the items.
void TAccueil::CreerMenuFichiers() {
    PopupMenu1->addSeparator();
    M_Ouvrir = CreerCommande("M_Ouvrir", TexteOuvrir, QKeySequence::Open, &TAccueil::M_OuvrirClick);
    M_Enregistrer = CreerCommande("M_Enregistrer", TexteEnregistrer, QKeySequence::Save,
                                  &TAccueil::M_EnregistrerClick);
    M_Copier = CreerCommande("M_Copier", TexteCopier, QKeySequence::Copy, &TAccueil::M_CopierClick);
    M_Coller =
        CreerCommande("M_Coller", TexteColler, QKeySequence::Paste, &TAccueil::M_CollerClick);
    M_PositionLibre = CreerCommande("M_PositionLibre", TextePositionLibre, QKeySequence(),
                                    &TAccueil::M_PositionLibreClick);
    // The French texts are put in place at once, so that a message shown before a language is
    // applied is not blank.
    platform::showDefaultTexts(TextesDesFichiers, TextesFichiers);
    for (std::size_t i = 0; i < TextesFautes.size(); ++i)
        TextesDesFichiers.Fautes[i] = TexteDeLaFaute(i).defaultText();
    // Without this Qt sends the window no drag events, and dragEnterEvent and dropEvent would
    // never run.
    setAcceptDrops(true);
}

// Run at each change of language, after CreerMenuFichiers has made the items. A new item's text or
// a new message has to be read here as well as set there, or it stays in French.
void TAccueil::ChargerMenuFichiers(const platform::IniFile& langue) {
    M_Ouvrir->setText(TexteOuvrir.read(langue, Section));
    M_Enregistrer->setText(TexteEnregistrer.read(langue, Section));
    M_Copier->setText(TexteCopier.read(langue, Section));
    M_Coller->setText(TexteColler.read(langue, Section));
    M_PositionLibre->setText(TextePositionLibre.read(langue, Section));
    platform::readTexts(TextesDesFichiers, TextesFichiers, langue, Section);
    for (std::size_t i = 0; i < TextesFautes.size(); ++i)
        TextesDesFichiers.Fautes[i] = TexteDeLaFaute(i).read(langue, Section);
}

// The path goes under the text after a blank line. Callers with no file to name, such as a refused
// paste, pass an empty path and get the text alone.
void TAccueil::AvertirFichier(const QString& texte, const QString& chemin) {
    platform::showMessage(platform::MessageKind::Warning, TitreAvertissement,
                          chemin.isEmpty() ? texte : texte + QStringLiteral("\n\n") + chemin);
}

// An empty result means there is no file to work on, and both callers then do nothing. The dialog
// is given the item's current text, so it follows the language, and DossierParties, the folder of
// the last game opened or saved.
QString TAccueil::DemanderFichier(platform::FileDialogKind sorte, const QAction* item) {
    if (!Deroulement->peutExecuter())
        return QString();
    return platform::askFileName(this, sorte, item->text(), DossierParties,
                                 TextesDesFichiers.Filtre, QStringLiteral("pionnade"));
}

void TAccueil::M_OuvrirClick() {
    if (const QString chemin = DemanderFichier(platform::FileDialogKind::Open, M_Ouvrir);
        !chemin.isEmpty())
        OuvrirPartie(chemin);
}

void TAccueil::M_EnregistrerClick() {
    if (const QString chemin = DemanderFichier(platform::FileDialogKind::Save, M_Enregistrer);
        !chemin.isEmpty())
        EnregistrerPartie(chemin);
}

// Reads and parses the whole file before changing a member: each failure warns and returns false
// with the game, the folder and the editing state untouched. The menu command and a dropped file
// both come through here.
bool TAccueil::OuvrirPartie(const QString& chemin) {
    const platform::FileRead lu = platform::readFile(chemin, MaxPartie);
    if (!lu.ok()) {
        using S = platform::FileRead::Status;
        const TTextesFichiers& t = TextesDesFichiers;
        // A directory and a special file share one message, and a status not named here falls to
        // the general "cannot be read" text.
        AvertirFichier(lu.status == S::Missing                                 ? t.Absent
                       : lu.status == S::Directory || lu.status == S::NotAFile ? t.PasUnFichier
                       : lu.status == S::TooLarge                              ? t.TropGrand
                                                                               : t.Illisible,
                       chemin);
        return false;
    }
    TErreurNotation erreur;
    const std::optional<TNotation> notation = LireNotation(lu.bytes, &erreur);
    if (!notation) {
        AvertirFichier(TexteFaute(TextesDesFichiers, erreur), chemin);
        return false;
    }
    // Set only once the record has been understood, so a refused file does not change where the
    // next dialog starts.
    DossierParties = QFileInfo(chemin).absolutePath();
    // The requested start has to be in place, and the editing state off, before NouvellePartie is
    // called.
    DepartDemande = *notation;
    EnEdition = false;
    NouvellePartie();
    return true;
}

// Returns false after a warning if the file could not be written; DossierParties then keeps its
// value.
bool TAccueil::EnregistrerPartie(const QString& chemin) {
    TNotation notation = Jeu->Noter();
    // Only a record without a date gets today's, written like 2024.03.09; one that already has a
    // date keeps it.
    if (notation.Date.isEmpty())
        notation.Date = Aujourdhui().toString(QStringLiteral("yyyy.MM.dd"));
    if (!platform::saveFile(chemin, EcrireNotation(notation))) {
        AvertirFichier(TextesDesFichiers.NonEnregistre, chemin);
        return false;
    }
    DossierParties = QFileInfo(chemin).absolutePath();
    return true;
}

// Makes a record with a start and no moves, and tries it with PositionApres before touching any
// member. On false the game or the editing goes on as before, and the caller chooses whether to
// warn.
bool TAccueil::CommencerPosition(const TPosition& position, const TRegle& variante,
                                 const TPositionVariante& places) {
    TNotation notation;
    notation.Depart = position;
    notation.Variante = variante;
    // The misère choice travels in the position, so the copy in the rule is cleared and the record
    // states it in one place only.
    notation.Variante.Misere = false;
    notation.Places = places;
    notation.Joueurs = TypesJoueurs;
    if (!PositionApres(notation))
        return false;
    DepartDemande = notation;
    EnEdition = false;
    NouvellePartie();
    return true;
}

// Opens the setting out of a position, or calls NouvellePartie when one is already being set out.
void TAccueil::M_PositionLibreClick() {
    if (!Deroulement->peutExecuter())
        return;
    if (EnEdition) {
        NouvellePartie();
        return;
    }
    // The game under way is saved before the board changes. AvantEdition holds it for
    // QuitterEdition to take up again.
    const Partie::Sauvegarde partie = Jeu->Sauver();
    AvantEdition = partie;
    EnEdition = true;
    CommencerEditionDepuis(partie);
}

// Turns the pawns left on the board into the start of a game, with the misère choice of the
// current one. If the position is refused, EnEdition stays true, so the player can put a pawn back
// and try again.
void TAccueil::CommencerEdition() {
    if (!EnEdition || !Plateau)
        return;
    const TPosition position{Plateau->NbLignes, Plateau->ComptesEdition(), Jeu->Misere()};
    if (!CommencerPosition(position))
        AvertirFichier(TextesDesFichiers.PositionVide, QString());
}

// Leaves the setting out without using its position, unlike CommencerEdition. The exchange empties
// AvantEdition as it takes the saved game, so the same game cannot be resumed a second time.
void TAccueil::QuitterEdition() {
    if (!EnEdition || !Deroulement->peutExecuter())
        return;
    EnEdition = false;
    // The game set aside is taken up again as it was, and files as it ends.
    if (const std::optional<Partie::Sauvegarde> avant = std::exchange(AvantEdition, std::nullopt))
        ReprendrePartie(*avant);
    else
        NouvellePartie();
    RendreClavier();
}

// Writes one of two codes: the Nim one needs only the number of pawns in each row, while another
// rule also needs the places of the pawns and the rule itself. M_CollerClick reads the text back
// through LireCodeDepart.
void TAccueil::M_CopierClick() {
    // While a position is set out, the one on the board.
    const TComptes comptes = EnEdition && Plateau ? Plateau->ComptesEdition() : Jeu->Comptes();
    QGuiApplication::clipboard()->setText(
        EnEdition || Jeu->Regle().Famille == TFamille::Nim
            ? CodePosition(TPosition{Jeu->NbLignes(), comptes, Jeu->Misere()})
            : CodeDepart(Jeu->PositionVariante(), Jeu->Regle()));
}

void TAccueil::M_CollerClick() {
    if (!Deroulement->peutExecuter())
        return;
    const QString texte = QGuiApplication::clipboard()->text();
    TErreurNotation erreur;
    std::optional<TNotation> depart;
    // The clipboard can hold a text of any size, so its length is checked before it is parsed. A
    // text over MaxCode is reported as not being a position.
    if (texte.size() <= MaxCode)
        depart = LireCodeDepart(texte, &erreur);
    else
        erreur.Faute = TFaute::PasUnePosition;
    if (!depart) {
        AvertirFichier(TextesDesFichiers.PasUnePosition + QLatin1Char(' ') +
                           TexteFaute(TextesDesFichiers, erreur),
                       QString());
        return;
    }
    CommencerPosition(depart->Depart, depart->Variante, depart->Places);
}

// Accepts exactly one local file, so several files or a web address are refused while still being
// dragged. The name and content are not looked at here: OuvrirPartie judges them after the drop.
void TAccueil::dragEnterEvent(QDragEnterEvent* event) {
    platform::guard([&] {
        const QList<QUrl> urls = event->mimeData()->urls();
        if (urls.size() == 1 && urls.first().isLocalFile())
            event->acceptProposedAction();
    });
}

void TAccueil::dropEvent(QDropEvent* event) {
    platform::guard([&] {
        const QList<QUrl> urls = event->mimeData()->urls();
        if (urls.size() != 1 || !urls.first().isLocalFile())
            return;
        event->acceptProposedAction();
        OuvrirPartie(urls.first().toLocalFile());
    });
}
