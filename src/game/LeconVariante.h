// What the teaching view shows of a position under any rule, as plain values: for a heap
// game, a line per heap with its Grundy value, why one heap has its value (its moves, what
// each leaves, the mex), and the nim-sum of the values; for Moore's Nim_k, each binary
// column's count of 1s modulo k + 1; under a misère rule with no known form, the search's
// verdict and a position on the board where the normal rule's advice loses. Nim keeps its
// own lesson (Lecon). No widget.
#pragma once

#include "game/JeuParfait.h"
#include "game/Lecon.h"

#include <cstdint>
#include <optional>
#include <vector>

// How the position is taught.
enum class TGenreLecon : std::uint8_t {
    Nim,            // rows' counts in binary and their nim-sum (CalculerLecon)
    Tas,            // heaps' Grundy values in binary and their nim-sum
    Moore,          // rows' counts in binary, each column's 1s modulo k + 1
    MisereCherchee, // a heap game under the misère rule: an exhaustive search, no formula
};

// A heap: a run of pawns of an octal game, a whole row otherwise.
struct TTasLecon {
    int Ligne = 0;
    int Debut = 1; // its first place in the row, from 1
    int Taille = 0;
    int Valeur = 0; // its Grundy value under the normal rule
    bool operator==(const TTasLecon& autre) const {
        return Ligne == autre.Ligne && Debut == autre.Debut && Taille == autre.Taille &&
               Valeur == autre.Valeur;
    }
};

// One move from a heap, told once however many places it can be played at: Prises pawns
// taken, leaving heaps of Gauche and Droite pawns (Gauche >= Droite; 0 for none), worth
// Valeur, the nim-sum of their values.
struct TOptionLecon {
    int Prises = 0;
    int Gauche = 0;
    int Droite = 0;
    int Valeur = 0;
    bool operator==(const TOptionLecon& autre) const {
        return Prises == autre.Prises && Gauche == autre.Gauche && Droite == autre.Droite &&
               Valeur == autre.Valeur;
    }
};

// Why a heap of Taille pawns is worth Mex: the values its moves leave, distinct and sorted,
// and the smallest value missing from them.
struct TRaisonValeur {
    int Taille = 0;
    std::vector<TOptionLecon> Options; // by the count taken, then the larger part left
    std::vector<int> Valeurs;
    int Mex = 0;
    // The values of heaps of 0 to Taille pawns, the parts' among them.
    std::vector<int> Table;
};

// The reason of one heap's value under a heap game's rule (the table's).
TRaisonValeur ExpliquerValeur(TTableGrundy& table, int taille);

// A position on the board (the current one, or one a move away) where a move the normal
// rule advises (it leaves a nim-sum of 0) loses under the misère rule.
struct TContreExemple {
    std::optional<TCoupVariante> Avant; // the move that leads there; none for the current one
    TCoupVariante Conseil;              // the normal rule's move, which loses there
};

struct TLeconVariante {
    TGenreLecon Genre = TGenreLecon::Nim;
    TLecon Nim; // Genre Nim: the Nim view's lesson, unchanged by the variants

    int NbLignes = 0;
    // The position shown: what the selection would leave, else the board.
    TComptes Comptes{};
    // Heap games: the heaps shown, by row then place, and the nim-sum of their values.
    std::vector<TTasLecon> Tas;
    int SommeNim = 0;
    // The bit columns the board needs: for its largest value (heap games) or count.
    int NbColonnes = 0;
    int K = 0; // Moore
    bool Misere = false;

    // Heap games: the heap explained (the one selected from, else the one pointed at, else
    // the one the sentence's move plays in, else the largest), in the position before the
    // selection, and the option of its reason the selection plays (-1 for none).
    std::optional<TTasLecon> Explique;
    TRaisonValeur Raison;
    int OptionChoisie = -1;

    TPhraseLecon Phrase = TPhraseLecon::FinPartie;
    // The move the sentence speaks of: the selection, or a winning move.
    std::optional<TCoupVariante> Coup;
    // Misère under Moore's rule: as TLecon's, with k + 1 in place of 2.
    bool ExceptionMisere = false;
    TLecon::FinMisere Fin = TLecon::FinMisere::Aucune;
    // MisereCherchee: false when the search would pass its bound (never on a size offered).
    bool Connue = true;
    // MisereCherchee, no selection: where the normal rule's advice loses, if anywhere.
    std::optional<TContreExemple> ContreExemple;

    // The number of 1s in column b of the heaps' values (heap games) or the rows' counts.
    int UnsDansColonne(int b) const;
    // Moore: the count modulo k + 1, which the winner leaves at 0 in every column.
    int Reste(int b) const { return UnsDansColonne(b) % (K + 1); }
};

// Where the player points on the board or in the view: a place of a row (0 for none).
struct TPointLecon {
    int Ligne = 0;
    int Place = 0;
};

// The lesson of a position under the perfect player's rule, with a selection that is one
// legal move (or none). The player keeps what it computed for the next positions.
TLeconVariante CalculerLeconVariante(TJeuParfait& jeu, const TPositionVariante& position,
                                     const std::optional<TCoupVariante>& selection,
                                     TPointLecon pointe = {});
