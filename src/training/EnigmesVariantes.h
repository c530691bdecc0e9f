// Puzzles under every rule: positions of any family in which the player to move has exactly
// one winning move, their rating by what makes a position of that family hard, and their
// generator, reproducible from a seed. Nim keeps its own generator and model
// (GenerateurEnigmes); the others are drawn here. Plain values; no widget.
#pragma once

#include "game/CodeVariante.h"
#include "game/JeuParfait.h"
#include "training/GenerateurEnigmes.h"

#include <cstdint>
#include <optional>
#include <vector>

// The winning moves of a position, moves that leave the same heaps in the same rows counted
// once (taking the left end of a run or its right end is one move): the first of each, in the
// order of AvantCoup. Nothing when the misère search would pass its bound.
std::optional<std::vector<TCoupVariante>> GagnantsDistincts(TJeuParfait& jeu,
                                                            const TPositionVariante& position);

// What makes a puzzle of any family hard, as the rating model counts it.
struct TTraitsVariante {
    int Lignes = 0;         // rows holding pawns
    int Pions = 0;          // pawns in all
    int TasEnPlus = 0;      // heaps past one a row: rows already split
    int Colonnes = 0;       // columns to even out: bits of the values' nim-sum (heap games'
                            // normal rule), columns whose 1s are not a multiple of k + 1 (Moore)
    int Trompeurs = 0;      // heaps whose value differs from their size
    bool VideTas = false;   // the winning move takes a whole heap
    bool Coupe = false;     // the winning move splits a heap in two
    int LignesCoup = 1;     // rows the winning move takes from (Moore)
    bool FinMisere = false; // misère by a rule (Nim, Moore): the move leaves no row of 2 or more
    bool MisereCherchee = false; // misère of a game with no simple rule (searched)
    int Pieges = 0;              // losing moves of one row after which the sizes' nim-sum is 0 or
                                 // one bit: what Nim's rule, applied to the sizes, would play
};

// The traits of a position with at least one pawn, solution being its winning move.
TTraitsVariante TraitsVariante(TJeuParfait& jeu, const TPositionVariante& position,
                               const TCoupVariante& solution);
// The rating of a puzzle of these traits: today's model for what Nim shares, plus the
// traits the other families add. See docs/puzzles.md.
double CoteVariante(const TTraitsVariante& traits);

struct TEnigmeVariante {
    TPositionRegle Position;
    TCoupVariante Solution; // the one winning move (the first of those it stands for)
    double Cote = 0;
};

// True when two puzzles are one: the same rule and, row order set aside, the same rows'
// heaps (Nim and subtraction sets: the same counts; Moore: the same counts too).
bool MemeEnigmeVariante(const TPositionRegle& a, const TPositionRegle& b);

// A puzzle of n rows (NbLignesMin to NbLignesJeu) under jeu's rule (its misère rule only where
// MisereJouable): exactly one winning move (GagnantsDistincts), at least two rows holding
// pawns, its rating within FenetreCote of cote when one is found, none of vues when it can.
// Nim's come from GenererEnigme. The same arguments give the same puzzle; nothing only when
// the misère search would pass its bound.
std::optional<TEnigmeVariante> GenererEnigmeVariante(TJeuParfait& jeu, int n, std::uint64_t graine,
                                                     double cote,
                                                     const std::vector<TPositionRegle>& vues);
// The puzzle of a position under a rule, or nothing when it has not exactly one winning move.
std::optional<TEnigmeVariante> EnigmeVarianteDe(TJeuParfait& jeu, const TPositionVariante& p);
