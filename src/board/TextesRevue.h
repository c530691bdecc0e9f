// The texts of the review of a game, as the language gives them (section Enseignement,
// the kinds of players from section AccueilNim, as their menus read them), and the lines
// and the sentence they make: one line per move, and where a finished game was decided.
#pragma once

#include "game/GenresJoueurs.h"
#include "game/Revue.h"

#include <QString>
#include <vector>

namespace platform {
class IniFile;
}

struct TTextesRevue {
    TTextesRevue(); // the French texts

    QString Titre;
    QString Coup;  // move, player
    QString Prise; // row, count
    QString Gagne;
    QString LaisseGain; // the winning move's row, count
    QString SansGain;
    QString Premiere;
    // After a move taken back, that redo would play again.
    QString AVenir;
    // A person's comment on the move, in %1.
    QString Commentaire;
    // Player, held from move, thrown away at move, row, count, winning row, winning count.
    QString FinLaissee;
    // The same when the win was thrown away on the move it came.
    QString FinLaisseeAussitot;
    QString FinTenue; // player, from move
    // Under another rule than Nim's, the moves in the record's notation: the move in %1; the
    // winning move in %1; player, held from move, thrown away at move, and the move and the
    // winning one in %1 and %2; the same when thrown away on the move it came (player, move).
    QString Joue;
    QString LaisseGainVariante;
    QString FinLaisseeVariante;
    QString FinLaisseeAussitotVariante;
    // The kinds of players, one per row of GenresJoueurs, in its order.
    std::vector<QString> Genres;
};

TTextesRevue LireTextesRevue(const platform::IniFile& langue);

// The text of a kind of player: the language's (section AccueilNim, the key of its menu
// items), or without one the kind's own.
QString TexteGenre(const TGenreJoueur& genre, const platform::IniFile* langue);
// The texts of a table of kinds, in its order.
template <typename Table>
std::vector<QString> TextesGenres(const Table& genres, const platform::IniFile* langue) {
    std::vector<QString> textes;
    for (const TGenreJoueur& g : genres)
        textes.push_back(TexteGenre(g, langue));
    return textes;
}

// "5. Joueur 1 (Humain) — ligne 3, prend 1 — laisse la victoire : il fallait ligne 3,
// prendre 2 (première victoire laissée)".
QString TexteCoupJuge(const TTextesRevue& textes, const TCoupJuge& coup);
// Where the game was decided; empty when it was not.
QString TexteDecision(const TTextesRevue& textes, const TRevue& revue);
