// The statistics window: per opponent and rule, the games and how they ended, and what
// makes a game assisted; the puzzle rating and its last change, the puzzles and the best
// series; the adaptive player's strength; three charts, the puzzle rating over the answers,
// how well the player played game after game, and the adaptive player's strength over the
// games against it, whose figures a screen reader reads in each chart's description. All
// of it from CalculerStatistiques.
#pragma once

#include "dialogs/Courbe.h"
#include "training/CalculStatistiques.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace platform {
class IniFile;
}

struct TTextesStatistiques {
    QString Caption;
    QString Adversaire;
    QString Regle;
    QString Normale;
    QString Misere;
    QString Parties;
    QString Gagnees;
    QString Perdues;
    QString Abandonnees;
    QString Assistees;
    QString Serie;
    QString MeilleureSerie;
    QString Classement;
    QString Enigmes;
    QString SerieEnigmes;
    QString Force;
    QString CourbeClassement;
    QString CourbeJeu;
    QString CourbeForce;
    QString AxeEnigmes;
    QString AxeParties;
    QString NoteAssistees;
    QString Aucune;
    QString Effacer;
    QString Question;
    QString Fermer;

    // The built-in texts.
    TTextesStatistiques();
    // The texts of section [Statistiques] of a language file; a key left out keeps its
    // built-in text.
    void Lire(const platform::IniFile& langue);
};

class TStatistiquesWindow : public QDialog {
public:
    // nomGenre gives the name of a kind of player as the menus show it.
    TStatistiquesWindow(QWidget* parent, const TTextesStatistiques& textes,
                        std::function<QString(TTypeJoueur)> nomGenre);

    // Shows these figures.
    void Afficher(const TStatistiques& stats);
    // Asked when the player confirms "Effacer les statistiques": clears the record and
    // gives the new figures.
    std::function<TStatistiques()> SurEffacer;

    QTableWidget* Tableau = nullptr;
    QLabel* L_Classement = nullptr;
    QLabel* L_Enigmes = nullptr;
    QLabel* L_Serie = nullptr;
    QLabel* L_Force = nullptr;
    QLabel* L_Assistees = nullptr;
    TCourbe* C_Classement = nullptr;
    TCourbe* C_Jeu = nullptr;
    TCourbe* C_Force = nullptr;
    QPushButton* B_Effacer = nullptr;
    QPushButton* B_Fermer = nullptr;

private:
    void CreerTableau(QVBoxLayout* colonne);
    void CreerChiffres(QVBoxLayout* colonne);
    void CreerCourbes(QVBoxLayout* colonne);
    void CreerBoutons(QVBoxLayout* colonne);
    void B_EffacerClick();
    void AfficherCourbes(const TStatistiques& stats);

    TTextesStatistiques textes_;
    std::function<QString(TTypeJoueur)> nomGenre_;
};
