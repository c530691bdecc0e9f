// A position of the pyramid: how many pawns each row holds, checked against the board.
#pragma once

#include "game/Types.h"

// The fewest and most rows a game is played on.
constexpr int NbLignesMin = 3;
constexpr int NbLignesJeu = 9;

// True when comptes holds a position of the pyramid of n rows (n from NbLignesMin to
// NbLignesJeu): row i holds from 0 to 2i - 1 pawns, rows past n none, and at least one pawn
// is left in all.
bool PositionValide(int n, const TComptes& comptes);

// True when no row of the n rows holds two pawns or more: where the misère game's end starts.
bool SeulementDesUns(const TComptes& comptes, int n);

// A position of the pyramid and the rule it is played under.
struct TPosition {
    int NbLignes = 0;
    TComptes Comptes{};
    bool Misere = false;

    bool operator==(const TPosition& autre) const {
        return NbLignes == autre.NbLignes && Comptes == autre.Comptes && Misere == autre.Misere;
    }
};
