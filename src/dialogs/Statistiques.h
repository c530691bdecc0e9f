// The statistics window: per opponent and rule, the games and how they ended; the puzzle
// rating, the puzzles and the best series; the adaptive player's strength; two charts, the
// puzzle rating over time and how well the player played game after game, whose figures a
// screen reader reads in each chart's description. All of it from CalculerStatistiques.
#pragma once

#include "training/CalculStatistiques.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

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

// A line chart of values in order, drawn with QPainter; its accessible description lists
// the values.
class TCourbe : public QWidget {
public:
    TCourbe(QWidget* parent, const QString& nom);
    void Afficher(const std::vector<double>& valeurs, double min, double max, int decimales,
                  const QString& aucune);
    const std::vector<double>& Valeurs() const { return valeurs_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString nom_;
    std::vector<double> valeurs_;
    double min_ = 0;
    double max_ = 1;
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
    TCourbe* C_Classement = nullptr;
    TCourbe* C_Jeu = nullptr;
    QPushButton* B_Effacer = nullptr;
    QPushButton* B_Fermer = nullptr;

private:
    void B_EffacerClick();

    TTextesStatistiques textes_;
    std::function<QString(TTypeJoueur)> nomGenre_;
};
