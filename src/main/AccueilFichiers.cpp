// The main window's games kept as files and positions passed on: saving and opening a
// record (the options menu, Ctrl+S and Ctrl+O, a file dropped on the window or named on
// the command line), and the position code through the clipboard (Ctrl+C, Ctrl+V). A
// file is read through the platform's checked reader and saved whole or not at all; a
// file or a text that cannot be used gets a message and the game stays as it was.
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
const QString Section = QStringLiteral("AccueilNim");

const platform::FormText TexteEnregistrer = {"MenuEnregistrer", "Enregistrer la partie…"};
const platform::FormText TexteOuvrir = {"MenuOuvrir", "Ouvrir une partie…"};
const platform::FormText TexteCopier = {"MenuCopier", "Copier la position"};
const platform::FormText TexteColler = {"MenuColler", "Coller une position"};
const platform::FormText TextePositionLibre = {"MenuPositionLibre", "Position libre…"};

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
    {{"FormatLignePartie", "Ligne %d :"}, &TTextesFichiers::FormatLigne},
    {{"PasUnePosition", "Le presse-papiers ne contient pas une position :"},
     &TTextesFichiers::PasUnePosition},
    {{"PositionVide", "Il ne reste aucun pion : remettez-en au moins un."},
     &TTextesFichiers::PositionVide},
    {{"CaptionPositionLibre",
      "Pionnade [Position libre : un clic retire ou remet un pion, F5 commence]"},
     &TTextesFichiers::FormatEdition},
};

// The faults of a record or a code, in the order of TFaute.
const platform::FormText TextesFautes[] = {
    {"Faute0", "aucune erreur"},
    {"Faute1", "ce n'est pas du texte UTF-8"},
    {"Faute2", "une étiquette n'a pas la forme [Nom \"valeur\"]"},
    {"Faute3", "une étiquette est donnée deux fois"},
    {"Faute4", "ce n'est pas une partie de Nim"},
    {"Faute5", "règle inconnue (normal ou misere)"},
    {"Faute6", "l'étiquette Start manque"},
    {"Faute7", "une position est de 3 à 9 nombres"},
    {"Faute8", "un nombre dépasse sa rangée de la pyramide"},
    {"Faute9", "la position n'a aucun pion"},
    {"Faute10", "genre de joueur inconnu"},
    {"Faute11", "résultat inconnu (1, 2 ou *)"},
    {"Faute12", "un coup s'écrit RANGÉE:NOMBRE"},
    {"Faute13", "rangée hors du plateau"},
    {"Faute14", "le coup prend plus de pions que la rangée n'en a"},
    {"Faute15", "un commentaire n'est pas fermé"},
};
static_assert(std::size(TextesFautes) == std::tuple_size_v<decltype(TTextesFichiers::Fautes)>);

platform::Seam<DateHook>& dateHook() {
    static platform::Seam<DateHook> hook;
    return hook;
}
} // namespace

DateHook setDateHook(DateHook hook) {
    return dateHook().replace(std::move(hook));
}

QDate Aujourdhui() {
    return dateHook() ? dateHook()() : QDate::currentDate();
}

QString TexteFaute(const TTextesFichiers& textes, const TErreurNotation& erreur) {
    QString texte;
    if (erreur.Ligne > 0)
        texte = platform::Format(textes.FormatLigne, {erreur.Ligne}) + QLatin1Char(' ');
    texte += textes.Fautes[std::size_t(erreur.Faute) % textes.Fautes.size()];
    if (!erreur.Mot.isEmpty())
        texte += QStringLiteral(" : « %1 »").arg(erreur.Mot.left(80));
    return texte;
}

QAction* TAccueil::CreerCommande(const char* nom, const platform::FormText& texte,
                                 QKeySequence touches, void (TAccueil::*clic)()) {
    QAction* item = PopupMenu1->addAction(texte.designText());
    item->setObjectName(QLatin1String(nom));
    item->setShortcut(touches);
    item->setShortcutContext(Qt::WindowShortcut);
    // The window holds the item too, so that its keys work while the menu is closed.
    addAction(item);
    connect(item, &QAction::triggered, this,
            [this, clic] { platform::guard([&] { (this->*clic)(); }); });
    return item;
}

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
    platform::showDefaultTexts(TextesDesFichiers, TextesFichiers);
    for (std::size_t i = 0; i < std::size(TextesFautes); ++i)
        TextesDesFichiers.Fautes[i] = TextesFautes[i].defaultText();
    setAcceptDrops(true);
}

void TAccueil::ChargerMenuFichiers(const platform::IniFile& langue) {
    M_Ouvrir->setText(TexteOuvrir.read(langue, Section));
    M_Enregistrer->setText(TexteEnregistrer.read(langue, Section));
    M_Copier->setText(TexteCopier.read(langue, Section));
    M_Coller->setText(TexteColler.read(langue, Section));
    M_PositionLibre->setText(TextePositionLibre.read(langue, Section));
    platform::readTexts(TextesDesFichiers, TextesFichiers, langue, Section);
    for (std::size_t i = 0; i < std::size(TextesFautes); ++i)
        TextesDesFichiers.Fautes[i] = TextesFautes[i].read(langue, Section);
}

void TAccueil::AvertirFichier(const QString& texte, const QString& chemin) {
    platform::showMessage(platform::MessageKind::Warning, TitreAvertissement,
                          chemin.isEmpty() ? texte : texte + QStringLiteral("\n\n") + chemin);
}

void TAccueil::M_OuvrirClick() {
    if (!Deroulement->peutExecuter())
        return;
    const QString chemin =
        platform::askFileName(this, platform::FileDialogKind::Open, M_Ouvrir->text(),
                              DossierParties, TextesDesFichiers.Filtre, QStringLiteral("pionnade"));
    if (!chemin.isEmpty())
        OuvrirPartie(chemin);
}

void TAccueil::M_EnregistrerClick() {
    if (!Deroulement->peutExecuter())
        return;
    const QString chemin =
        platform::askFileName(this, platform::FileDialogKind::Save, M_Enregistrer->text(),
                              DossierParties, TextesDesFichiers.Filtre, QStringLiteral("pionnade"));
    if (!chemin.isEmpty())
        EnregistrerPartie(chemin);
}

bool TAccueil::OuvrirPartie(const QString& chemin) {
    const platform::FileRead lu = platform::readFile(chemin, MaxPartie);
    if (!lu.ok()) {
        using S = platform::FileRead::Status;
        const TTextesFichiers& t = TextesDesFichiers;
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
    DossierParties = QFileInfo(chemin).absolutePath();
    DepartDemande = *notation;
    EnEdition = false;
    NouvellePartie();
    return true;
}

bool TAccueil::EnregistrerPartie(const QString& chemin) {
    TNotation notation = Jeu->Noter();
    if (notation.Date.isEmpty())
        notation.Date = Aujourdhui().toString(QStringLiteral("yyyy.MM.dd"));
    if (!platform::saveFile(chemin, EcrireNotation(notation))) {
        AvertirFichier(TextesDesFichiers.NonEnregistre, chemin);
        return false;
    }
    DossierParties = QFileInfo(chemin).absolutePath();
    return true;
}

bool TAccueil::CommencerPosition(const TPosition& position) {
    TNotation notation;
    notation.Depart = position;
    notation.Joueurs = TypesJoueurs;
    if (!PositionApres(notation))
        return false;
    DepartDemande = notation;
    EnEdition = false;
    NouvellePartie();
    return true;
}

void TAccueil::M_PositionLibreClick() {
    if (!Deroulement->peutExecuter())
        return;
    if (EnEdition) {
        NouvellePartie();
        return;
    }
    AvantEdition = Jeu->Noter();
    EnEdition = true;
    CommencerEditionDepuis(Jeu->Sauver());
}

void TAccueil::CommencerEdition() {
    if (!EnEdition || !Plateau)
        return;
    const TPosition position{Plateau->NbLignes, Plateau->ComptesEdition(), Jeu->Misere()};
    if (!CommencerPosition(position))
        AvertirFichier(TextesDesFichiers.PositionVide, QString());
}

void TAccueil::QuitterEdition() {
    if (!EnEdition || !Deroulement->peutExecuter())
        return;
    EnEdition = false;
    DepartDemande = std::exchange(AvantEdition, std::nullopt);
    NouvellePartie();
    RendreClavier();
}

void TAccueil::M_CopierClick() {
    // While a position is set out, the one on the board.
    const TComptes comptes = EnEdition && Plateau ? Plateau->ComptesEdition() : Jeu->Comptes();
    QGuiApplication::clipboard()->setText(
        CodePosition(TPosition{Jeu->NbLignes(), comptes, Jeu->Misere()}));
}

void TAccueil::M_CollerClick() {
    if (!Deroulement->peutExecuter())
        return;
    const QString texte = QGuiApplication::clipboard()->text();
    TErreurNotation erreur;
    std::optional<TPosition> position;
    if (texte.size() <= MaxCode)
        position = LireCodePosition(texte, &erreur);
    else
        erreur.Faute = TFaute::DepartMalForme;
    if (!position) {
        AvertirFichier(TextesDesFichiers.PasUnePosition + QLatin1Char(' ') +
                           TexteFaute(TextesDesFichiers, erreur),
                       QString());
        return;
    }
    CommencerPosition(*position);
}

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
