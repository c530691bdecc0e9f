// Why an answer to a puzzle wins or loses: the position the move leaves, its nim-sum and
// the columns of bits that hold an odd count of ones, the reason in the rule's terms, and,
// after a losing move, the opponent's reply that wins from there. Plain values; no widget.
#pragma once

#include "game/Strategie.h"

#include <optional>
#include <vector>

enum class TRaison {
    SommeNulle,      // the move leaves a nim-sum of 0 (misère: a row of two pawns or more left)
    UnsImpairs,      // misère: only rows of one pawn left, an odd number of them
    SommeNonNulle,   // the move leaves a nim-sum other than 0
    UnsPairs,        // misère: only rows of one pawn left, an even number of them
    DernierPionPris, // misère: the move took the last pawn
};

struct TExplication {
    TComptes Apres{}; // the rows once the move is played
    int SommeNim = 0; // of Apres
    // The powers of two whose column holds an odd count of ones, the highest first.
    std::vector<int> ColonnesImpaires;
    TRaison Raison = TRaison::SommeNulle;
    // A losing move: the opponent's move that wins from Apres (none once the last pawn is
    // taken).
    std::optional<TCoupChoisi> Reponse;

    bool Gagnant() const { return Raison == TRaison::SommeNulle || Raison == TRaison::UnsImpairs; }
};

// The move (a row from 1 to n holding at least coup.Nombre pawns) played from the rows.
TExplication ExpliquerCoup(const TComptes& avant, int n, bool misere, TCoupChoisi coup);
