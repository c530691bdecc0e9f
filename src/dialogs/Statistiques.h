// The statistics window: per opponent and rule, the games and how they ended, and what
// makes a game assisted; the puzzle rating and its last change, the puzzles and the best
// series; the adaptive player's strength; three charts, the puzzle rating over the answers,
// how well the player played game after game, and the adaptive player's strength over the
// games against it, whose figures a screen reader reads in each chart's description. All
// of it from CalculerStatistiques.
#pragma once

#include "dialogs/Courbe.h"
#include "game/Statistiques.h"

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
    QString Caption = QStringLiteral("Statistiques");
    QString Adversaire = QStringLiteral("Adversaire");
    QString Regle = QStringLiteral("Règle");
    QString Normale = QStringLiteral("normale");
    QString Misere = QStringLiteral("misère");
    QString Parties = QStringLiteral("Parties");
    QString Gagnees = QStringLiteral("Gagnées");
    QString Perdues = QStringLiteral("Perdues");
    QString Abandonnees = QStringLiteral("Abandonnées");
    QString Assistees = QStringLiteral("Aidées");
    QString Serie = QStringLiteral("Série");
    QString MeilleureSerie = QStringLiteral("Record");
    QString Classement = QStringLiteral("Classement : %1 (%3), incertitude ± %2");
    QString Enigmes = QStringLiteral("Énigmes réussies : %1 sur %2");
    QString SerieEnigmes = QStringLiteral("Meilleure série d'énigmes : %1");
    QString Force = QStringLiteral("Force de « PC à ta mesure » : %1 %");
    QString CourbeClassement = QStringLiteral("Classement des énigmes");
    QString CourbeJeu = QStringLiteral("Coups gagnants gardés, partie après partie (%)");
    QString CourbeForce = QStringLiteral("Force de « PC à ta mesure » (%)");
    QString AxeEnigmes = QStringLiteral("énigmes classées");
    QString AxeParties = QStringLiteral("parties");
    QString NoteAssistees = QStringLiteral(
        "Une partie est aidée quand un coup a été annulé, l'indice demandé ou la vue "
        "d'apprentissage ouverte : elle ne compte ni dans les séries ni pour « PC à ta mesure ».");
    QString Aucune = QStringLiteral("aucune donnée");
    QString Effacer = QStringLiteral("&Effacer les statistiques");
    QString Question = QStringLiteral(
        "Effacer toutes les statistiques, le classement et la force de « PC à ta mesure » ?");
    QString Fermer = QStringLiteral("&Fermer");

    // The texts of section [Statistiques] of a language file; a key left out keeps its text.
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
    void B_EffacerClick();
    void AfficherCourbes(const TStatistiques& stats);

    TTextesStatistiques textes_;
    std::function<QString(TTypeJoueur)> nomGenre_;
};
