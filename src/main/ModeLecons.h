// The lessons' mode of the main window: the lessons' window beside the board, a lesson set
// out on the game (its rule, its position, its players), its question judged (the move
// played on the board, the value typed, the mex table, the game against "PC expert"), the
// lesson marked passed in the progress record. The game that was running is set aside on
// the way in and taken up on the way out, as the puzzles do.
#pragma once

#include "game/JeuParfait.h"
#include "game/Partie.h"
#include "main/TextesLecons.h"

#include <QString>
#include <optional>

class QAction;
class QMenu;
class TAccueil;
class TPanneauLecons;

namespace platform {
class IniFile;
}

class TModeLecons {
public:
    explicit TModeLecons(TAccueil& accueil);
    ~TModeLecons();

    // "Leçons" in the options menu (M_Lecons).
    void CreerMenu(QMenu& menu);
    void ChargerTextes(const platform::IniFile& langue);
    const TTextesLecons& Textes() const { return T(); }

    bool Actif() const { return actif_; }
    // In or out of the lessons.
    void Basculer();
    // F8: into the lessons, or, in them, the keyboard to their list (Esc there gives it back
    // to the board).
    void Clavier();
    // Sets out a lesson (from 0), in the mode if need be.
    void Choisir(int index);
    int Lecon() const { return index_; }
    TPanneauLecons* Panneau() const { return panneau_; }

    // The window's new game while the mode is on: the rows of the lesson's position.
    int Preparer(int n);
    // Sets it out on the game, the board being built.
    void Poser();
    // A move was played: a lesson that asks for a move judges it; true when it did, the
    // game then going no further.
    bool Juger();
    // The game of a lesson that asks for one ended with this winner.
    void FinPartie(int gagnant);
    QString Titre() const;
    // The line under the board: the lesson's text and question, then the verdict.
    QString TexteAccessible() const;

private:
    void Entrer();
    void Sortir();
    void Lister();
    void Repondre(int valeur);
    // A lesson's game: "PC expert"'s reply, by the perfect player of the rule.
    void RepondreExpert();
    void Reussir();
    void Dire(const QString& verdict);

    TAccueil& accueil_;
    // The texts, read at the lessons' first opening.
    const TTextesLecons& T() const;
    mutable std::optional<TTextesLecons> textes_;
    QAction* menu_ = nullptr;
    TPanneauLecons* panneau_ = nullptr;
    bool actif_ = false;
    int index_ = 0;
    bool reussie_ = false; // the lesson set out was passed
    QString verdict_;
    std::optional<Partie::Sauvegarde> partie_; // the game set aside
    std::optional<TJeuParfait> parfait_;
};
