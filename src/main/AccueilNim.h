// The main window: the tool bar above the board of the running game, the game it shows
// (move, player to move, kinds of the players) and the flow from move to move.
#pragma once

#include "board/Enseignement.h"
#include "board/ObjNim.h"
#include "dialogs/Gagnant.h"
#include "dialogs/Statistiques.h"
#include "dialogs/TextesRegle.h"
#include "game/GenresJoueurs.h"
#include "game/Partie.h"
#include "main/CheminReglages.h"
#include "main/DeroulementPartie.h"
#include "main/Fichiers.h"
#include "main/Sons.h"
#include "platform/io/FormText.h"
#include "training/Bilan.h"
#include "training/MagasinProgres.h"

#include <QIcon>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QKeySequence;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class TEnigmes;
class TModeLecons;

namespace platform {
class IniFile;
enum class FileDialogKind;
} // namespace platform

class TAccueil : public QWidget {
public:
    explicit TAccueil(QWidget* parent = nullptr);
    ~TAccueil() override;

    // Controls, in the order of their declaration.
    QToolBar* ToolBar1 = nullptr;
    QToolButton* B_Nouveau = nullptr;
    QToolButton* B_Jouer = nullptr;
    std::array<QIcon, 8> ImageList1;
    QToolButton* B_Quitter = nullptr;
    QToolButton* B_About = nullptr;
    QWidget* CoolBar1 = nullptr;
    QComboBox* BoxNbLignes = nullptr;
    QComboBox* BoxFormes = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* M_ChangeCouleur = nullptr;
    QToolButton* B_Options = nullptr;
    QMenu* Joueur11 = nullptr;
    QAction* B_1_humain = nullptr;
    QAction* B_1_pc = nullptr;
    QAction* B_1_pc_bete = nullptr;
    QMenu* Joueur21 = nullptr;
    QAction* B_2_humain = nullptr;
    QAction* B_2_pc = nullptr;
    QAction* B_2_pc_bete = nullptr;
    // The items of each player's menu (1-based), one per kind of GenresJoueurs.
    std::array<std::array<QAction*, GenresJoueurs.size()>, 3> ItemsJoueurs{};
    QMenu* Langue1 = nullptr;
    QAction* M_Misere = nullptr;
    QAction* M_Regle = nullptr;
    QAction* M_Enseignement = nullptr;
    QAction* M_Animations = nullptr;
    QAction* M_Sons = nullptr;
    QAction* M_Ouvrir = nullptr;
    QAction* M_Enregistrer = nullptr;
    QAction* M_Copier = nullptr;
    QAction* M_Coller = nullptr;
    QAction* M_PositionLibre = nullptr;
    QAction* M_Statistiques = nullptr;

    // The game, then the fields that show it: they read as they did when the window held
    // them, and change only through the game's operations.
    Partie* const Jeu;
    const int& Tour;
    const int& Joueur;
    const std::array<TTypeJoueur, 3>& TypesJoueurs; // 1-based
    std::unique_ptr<QStringList> Langues;
    QString TexteAucunPion;
    QString FormatTitre;
    // The titles of the message boxes, the board's texts and the announcement of a turn
    // (move, player), as the language gives them.
    QString TitreAvertissement;
    QString TitreInformation;
    TTextesPlateau TextesPlateau;
    QString FormatTour;
    // The end of a game as the end-of-game dialog words it (winner, moves).
    QString FormatGagnant;
    // The phase of the game flow, asked by every command before it runs.
    DeroulementPartie* Deroulement = nullptr;
    // The teaching view, built the first time it is opened.
    TEnseignement* Enseignement = nullptr;
    // The language applied last: the windows not yet built read their texts from it when
    // they are (none before the first language is applied: they keep their French texts).
    std::shared_ptr<const platform::IniFile> LangueAppliquee;
    // The texts of the records' items and messages, and the folder the file dialog opens
    // in: the last one a record was opened from or saved to.
    TTextesFichiers TextesDesFichiers;
    QString DossierParties;
    // Where the next new game starts, once: a record opened or a position given; the full
    // pyramid of the chosen size when empty.
    std::optional<TNotation> DepartDemande;
    // A position being set out on the board (Position libre…), and the game to go back to
    // when the editor is left with Esc.
    bool EnEdition = false;
    std::optional<Partie::Sauvegarde> AvantEdition;
    // The puzzle mode (F6): while it is on, a new game is the next puzzle.
    std::unique_ptr<TEnigmes> Enigmes;
    std::unique_ptr<TModeLecons> Lecons;
    // The line under the board in the puzzle mode and the editor, built when first shown,
    // and the editor's instruction in it.
    QLabel* Bandeau = nullptr;
    QString TexteLigneEdition;
    // The caption of a game that is not normal Nim (%1 the caption).
    QString TexteTitreMisere;

    // The player's progress record, read from its file the first time it is asked for.
    MagasinProgres& Progression();

    void NouvellePartie();
    // The board of a saved game, and the game taken up on it.
    void ReprendrePartie(const Partie::Sauvegarde& partie);
    void JoueurSuivant();
    // Plays the selection; genre: the kind of computer that chose it.
    void ValiderCoup(std::optional<TTypeJoueur> genre = std::nullopt);
    void ChangerTypeJoueur(int joueur, TTypeJoueur type);
    // The choice of an item of a player's menu: the change of kind, which the game tells
    // the menus of.
    void ChoisirTypeJoueur(int joueur, TTypeJoueur type);
    void ChercherLangues();
    void ChoisirLangue(QObject* sender);
    // The language file of a first start: the desktop's language, else the first one.
    QString FichierDuBureau() const;
    // Takes back the last move (and the computers' moves since a human's turn), and plays
    // it again; neither runs during a computer's move.
    void Annuler();
    void Retablir();
    // A record read through the checked reader and shown where it stopped; a file that
    // cannot be read or used gets a message naming it, and the game stays as it was.
    bool OuvrirPartie(const QString& chemin);
    // The game so far saved whole or not at all; a failure gets a message.
    bool EnregistrerPartie(const QString& chemin);
    // A new game from a position and its rule (the family in variante, and under a rule whose
    // moves take places the position's places), the kinds of the players kept; false for a
    // position outside the pyramid.
    bool CommencerPosition(const TPosition& position, const TRegle& variante = TRegle{},
                           const TPositionVariante& places = TPositionVariante{});

    // Event handlers.
    void FormCreate();
    void FormShow();
    void FormClose();
    // Returns nothing: the key always goes on to the focused control.
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Esc: leaves the position editor, or stops the computers.
    void ToucheEchap();
    // Shift+F1: the hint, of the puzzle or of the game (which marks the game assisted).
    void MontrerConseil();
    // Ctrl+Z and Ctrl+Y, and the desktop's other keys for undo and redo.
    void ToucheHistorique(int key, Qt::KeyboardModifiers modifiers);
    void B_NouveauClick();
    void B_JouerClick();
    void B_AboutClick();
    void B_QuitterClick();
    // The options menu drops down by itself: a click has nothing more to do.
    void B_OptionsClick() {}
    void BoxNbLignesChange();
    void BoxFormesChange();
    void M_ChangeCouleurClick();
    void M_MisereClick();
    // Opens the rule dialog; the rule chosen is taken as ChoisirRegle says.
    void M_RegleClick();
    // The rule chosen: remembered in the settings; the ending alone changes the running
    // game, another game starts a new one under it; puzzles keep their rule.
    void ChoisirRegle(const TRegle& regle);
    // Opens or closes the teaching view, and remembers it.
    void M_EnseignementClick();
    // Turns the motion of the pawns on or off, and remembers it.
    void M_AnimationsClick();
    // Turns the sounds on or off, and remembers it.
    void M_SonsClick();
    // The records through the desktop's file dialog, and the position code through the
    // clipboard.
    void M_OuvrirClick();
    void M_EnregistrerClick();
    void M_CopierClick();
    void M_CollerClick();
    // The editor: opens on the position of the board; F5 or the play button starts
    // from the position set out (refused when no pawn is left), Esc goes back to the game.
    void M_PositionLibreClick();
    // The editor on a board of the game's size, the pawns that game had taken marked off.
    void CommencerEditionDepuis(const Partie::Sauvegarde& partie);
    void CommencerEdition();
    void QuitterEdition();
    // Opens the statistics window (F7).
    void M_StatistiquesClick();
    void B_1_humainClick();
    void B_1_pcClick();
    void B_1_pc_beteClick();
    void B_2_humainClick();
    void B_2_pcClick();
    void B_2_pc_beteClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A file dropped on the window is opened as a record.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class TEnigmes;
    friend class TModeLecons;
    // A new board of the size of the game to come: a new game, the next puzzle, or the
    // saved game taken up.
    void DisposerPartie(const Partie::Sauvegarde* reprise);
    // The number of rows of the game to come, and what it starts from when it is no game
    // taken up again: a record or a position asked for, else a puzzle or a new game.
    int ChoisirDepart(const Partie::Sauvegarde* reprise, std::optional<TNotation>& depart);
    // A board of n rows in place of the former one; false when the window was closed meanwhile.
    bool PoserPlateau(int n);
    // The game on the new board: the one taken up again, the start asked for, a puzzle, or a
    // new game (none while a position is set out).
    void LancerPartie(const Partie::Sauvegarde* reprise, const std::optional<TNotation>& depart,
                      int n);
    void CreerControles();
    // The tool bar and its controls; the options menu and the players' menus.
    void CreerBarreOutils();
    void CreerListes();
    void CreerMenu();
    QMenu* CreerSousMenu(const char* nom, const char* image, const platform::FormText& texte);
    QAction* CreerCase(const char* nom, const platform::FormText& texte);
    // Fills the menu of a player with one item per kind, the game's kind checked.
    QMenu* CreerMenuJoueur(int joueur, QMenu* menu);
    // The texts of the tool bar and of the menus in a language.
    void ChargerBarreOutils(const platform::IniFile& langue);
    void ChargerMenu(const platform::IniFile& langue);
    void ChargerTextes(const platform::IniFile& langue);
    // The texts that are no control's and stand before any language.
    void TextesDepart();
    void AfficherTitre();
    // The caption (or the board's description) with the rule of the game at its head, when
    // not normal Nim: one function, whatever the rule.
    QString AvecRegle(const QString& titre) const;
    // The line under the board: its text, none in a game; shown with the window grown to
    // hold it, or hidden with the window back to a game's size.
    QString TexteBandeau() const;
    void AfficherBandeau();
    // The main window active and the board holding the keys: after the puzzles, the
    // editor, a record, and when the teaching view opens by itself.
    void RendreClavier();
    // The caption, the play button of a game that runs, the pawns' pictures and the announcement of
    // the player to move: what the window shows of each new turn the game tells of.
    void AfficherTour();
    // The check marks of the players' menus: each player's kind in the game.
    void AfficherJoueurs();
    // What assistive technology hears of the game: whose turn it is or, once no pawn is
    // left, who won; AnnoncerTour gives it to the board and announces it.
    QString TexteTourAccessible() const;
    void AnnoncerTour();
    // After a move: the next player's turn, or the end of the game.
    void FinCoup(IssueCoup issue);
    // The player to move plays at once if a computer.
    void DonnerLaMain();
    // A computer of this kind chooses its move, which is then validated; nothing for a
    // human, nor when the move stopped, the board went or a new game was asked for.
    void CoupOrdinateur(TTypeJoueur type);
    // The item that opens the rule dialog, and its text in a language; the names and
    // messages of the rules, read from the language applied last when first needed.
    void CreerMenuRegle();
    void ChargerMenuRegle(const platform::IniFile& langue);
    const TTextesRegle& TextesRegle() const;
    mutable std::optional<TTextesRegle> textesRegle_;
    // Whether misère is offered, for each rule and size asked this session (CleMisere).
    std::map<QString, bool> misereOfferte_;
    bool MisereOfferte(const TRegle& regle, int n);
    // The rows of the next new game, as the list shows them.
    int NbLignesChoisi() const;
    // The teaching view: shown or hidden (and remembered when the user asks), fed with
    // the board's position, given its language, opened at start-up when remembered open.
    void OuvrirEnseignement(bool ouvrir, bool retenir);
    // The coach's list: the moves played and those ahead, judged.
    void AfficherRevueCoups(int n);
    // The record's comments on the moves, beside their verdicts.
    void AjouterCommentaires(TRevue& revue, const std::vector<TCoup>& coups) const;
    void AfficherEnseignement();
    void ChargerLangueEnseignement(const platform::IniFile& langue);
    void RestaurerEnseignement();
    // The item that turns the pawns' motion on or off, its text in a language, the choice
    // remembered (on unless the settings say otherwise), given to each new board.
    void CreerCaseAnimations();
    void ChargerLangueAnimations(const platform::IniFile& langue);
    void RestaurerAnimations();
    void AnimerPlateau();
    // The sounds: their item, checked as remembered, and its text in a language; the sound
    // that each change of the game calls for, played while the item is checked.
    void CreerMenuSons();
    void ChargerMenuSons(const platform::IniFile& langue);
    void EcouterSons(Partie::Changements changements);
    TApercuSons ApercuSonsPrecedent;
    // The records' and the clipboard's items, with their keys, and their texts in a
    // language; a message about a file, its path under it.
    QAction* CreerCommande(const char* nom, const platform::FormText& texte, QKeySequence touches,
                           void (TAccueil::*clic)());
    void CreerMenuFichiers();
    void ChargerMenuFichiers(const platform::IniFile& langue);
    void AvertirFichier(const QString& texte, const QString& chemin);
    // The file the user names in the dialog of that kind, titled as the item; nothing when
    // the command may not run now or the user cancels.
    QString DemanderFichier(platform::FileDialogKind sorte, const QAction* item);
    // The progress record: each game filed once, when it ends or is given up after a move;
    // help used marks it assisted; the adaptive player's strength read before it moves.
    void CreerMenuStatistiques();
    void ChargerMenuStatistiques(const platform::IniFile& langue);
    void SuivrePartie();
    void AssisterPartie();
    void ChangerGenrePartie();
    void ClasserPartie();
    // The strength a computer of that kind plays at: the progress record's for the game's
    // size and rule for "PC à ta mesure" (the record is read then), the starting one for the
    // others, which ignore it.
    double ForceAdaptatif(TTypeJoueur type);
    MagasinProgres progression_{&reglages::CheminProgresDuJeu};
    TSuiviPartie suivi_;
    // What the record made of the last game filed, for the end-of-game dialog's note.
    TBilanFin bilanFin_;
};

// Each of the program's windows sets its global when built and clears it when destroyed.
extern TAccueil* Accueil;
extern Tplateau1* Plateau;

// Takes the selection of the board off as the move of the player; true when it took any.
bool JouerSelection(Tplateau1* plateau, int joueur,
                    std::optional<TTypeJoueur> genre = std::nullopt);
