// The texts of the review of a game, as the language gives them (section Enseignement,
// the kinds of players from section AccueilNim), and the lines and the sentence they
// make: one line per move, and where a finished game was decided.
#pragma once

#include "game/Revue.h"

#include <QString>
#include <array>

namespace platform {
class IniFile;
}

struct TTextesRevue {
    QString Titre = QStringLiteral("Les coups de la partie");
    QString Coup = QStringLiteral("%d. Joueur %d");       // move, player
    QString Prise = QStringLiteral("ligne %d, prend %d"); // row, count
    QString Gagne = QStringLiteral("coup gagnant");
    QString LaisseGain = QStringLiteral("laisse la victoire : il fallait ligne %d, prendre %d");
    QString SansGain = QStringLiteral("aucun coup gagnant n'existait");
    QString Premiere = QStringLiteral("première victoire laissée");
    // Player, held from move, thrown away at move, row, count, winning row, winning count.
    QString FinLaissee = QStringLiteral(
        "Joueur %d tenait la victoire depuis le coup %d et l'a laissée au coup %d (ligne %d, "
        "prendre %d ; il fallait ligne %d, prendre %d).");
    // The same when the win was thrown away on the move it came.
    QString FinLaisseeAussitot =
        QStringLiteral("Joueur %0:d a laissé au coup %2:d la victoire qu'il tenait (ligne %d, "
                       "prendre %d ; il fallait ligne %d, prendre %d).");
    // Player, from move.
    QString FinTenue = QStringLiteral(
        "Joueur %d a tenu la victoire du coup %d jusqu'à la fin : aucun coup ne l'a laissée.");
    // The kinds of players, by TTypeJoueur.
    std::array<QString, 4> Genres;

    TTextesRevue();
};

TTextesRevue LireTextesRevue(const platform::IniFile& langue);

// "5. Joueur 1 (Humain) — ligne 3, prend 1 — laisse la victoire : il fallait ligne 3,
// prendre 2 (première victoire laissée)".
QString TexteCoupJuge(const TTextesRevue& textes, const TCoupJuge& coup);
// Where the game was decided; empty when it was not.
QString TexteDecision(const TTextesRevue& textes, const TRevue& revue);
