// The review of a game: each move judged by perfect play under the rule in force, each
// player's first thrown-away win, and, once the game is over, where it was decided.
// Plain values, no widget.
#pragma once

#include "game/Historique.h"
#include "game/JeuParfait.h"
#include "game/Types.h"

#include <QString>
#include <cstdint>
#include <vector>

// What a move did, seen from the position its player faced.
enum class TVerdict : std::uint8_t {
    Gagne,      // it left the opponent a lost position
    LaisseGain, // a winning move existed, and this was not one
    SansGain,   // the position was already lost: no move wins against perfect play
};

struct TCoupJuge {
    int Numero = 0; // the move's number
    int Joueur = 0;
    TTypeJoueur Genre = tjHumain;
    int Ligne = 0;
    int Nombre = 0;
    TVerdict Verdict = TVerdict::Gagne;
    // LaisseGain only: the perfect player's winning move from the same position.
    int LigneGagnante = 0;
    int NombreGagnant = 0;
    // Under another rule than Nim's: the move, and for LaisseGain the perfect player's
    // winning move (Ligne, Nombre and their winning pair are then 0).
    TCoupVariante Coup;
    TCoupVariante Gagnant;
    // The first win this player threw away in the game.
    bool Premiere = false;
    // A person's comments on the move, from the record it was opened from.
    QString Commentaire;

    bool operator==(const TCoupJuge& autre) const;
};

// Where a finished game was decided.
struct TDecision {
    enum class Nature : std::uint8_t {
        Aucune,  // the game goes on, or no move was played
        Laissee, // Joueur held the win from move Depuis and threw it away with move Coup
        Tenue,   // no move threw a win away: Joueur held it from move Depuis to the end
    };
    Nature Sorte = Nature::Aucune;
    int Joueur = 0;
    int Depuis = 0;
    int Coup = -1; // Laissee: the index of the decisive move in the review's moves

    bool operator==(const TDecision& autre) const;
};

struct TRevue {
    std::vector<TCoupJuge> Coups; // in the order played
    TDecision Decision;

    bool operator==(const TRevue& autre) const;
};

// The review of the moves played (oldest first) that led to the rows 1 to n in fin, the
// pawns still selected counted as left. The game is over when no pawn is left.
TRevue Revoir(const TComptes& fin, int n, const std::vector<TCoup>& joues, bool misere);

// A move of a game of any rule, as the review needs it.
struct TCoupRevue {
    TCoupVariante Coup;
    int Joueur = 0;
    int Tour = 0;
    TTypeJoueur Genre = tjHumain;
};

// The review of the moves played (oldest first) from depart under the perfect player's rule,
// each judged by perfect play under it; the game is over when no move is left after them.
// A position the misère search cannot know counts as one where no move wins.
TRevue RevoirVariante(TJeuParfait& jeu, const TPositionVariante& depart,
                      const std::vector<TCoupRevue>& joues);
