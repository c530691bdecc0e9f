// The computer's strategy over plain values: the nim-sum, the choice of a row and a count
// from the rows' counts, and the pawns a count takes from a row's pawn states. No widget.
#pragma once

#include "game/Types.h"

#include <vector>

// A chosen move: the row, from 1, and the count to take from it, 0 for a random count.
struct TCoupChoisi {
    int Ligne = 1;
    int Nombre = 0;
    bool operator==(const TCoupChoisi& autre) const {
        return Ligne == autre.Ligne && Nombre == autre.Nombre;
    }
};

// The nim-sum of counts 1 to n.
int SommeNim(TComptes comptes, int n);

// The move of the "PC" player on rows 1 to n: the fullest row (the first of equals) and the
// count to take from it, 0 for a random count.
TCoupChoisi CoupNormal(const TComptes& comptes, int n);
// The same when whoever takes the last pawn loses: the normal move, but a move that would
// leave only rows of one pawn leaves an odd number of them.
TCoupChoisi CoupMisere(const TComptes& comptes, int n);
TCoupChoisi ChoisirCoup(const TComptes& comptes, int n, bool misere);

// True when the player to move on rows 1 to n loses against perfect play. With no pawn
// left the game is over: under the normal rule the player to move has lost, under the
// misère rule won.
bool PositionPerdante(const TComptes& comptes, int n, bool misere);
// The perfect player's move on rows 1 to n, at least one pawn being left: a move that
// leaves the opponent a losing position when there is one (the first row that has one),
// otherwise one pawn from the fullest row (the first of equals). Its count is never 0.
TCoupChoisi CoupParfait(const TComptes& comptes, int n, bool misere);

// The pawns (numbers from 1, in order) to select so as to take count pawns from a row
// whose pawn i has state etats[i - 1]: the first count pawns not taken, selected ones
// included; fewer when fewer are left.
std::vector<int> PionsAPrendre(const std::vector<TEtatAllum>& etats, int count);
