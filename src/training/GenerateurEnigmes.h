// Puzzles: positions of the pyramid in which the player to move has exactly one winning
// move, their rating from what makes a position hard, and their generator, reproducible
// from a seed. Plain values; no widget.
#pragma once

#include "game/Position.h"
#include "game/Strategie.h"

#include <cstdint>
#include <vector>

// The random source of the generator: splitmix64, so that a seed gives the same puzzles on
// every machine and every run, whatever the program's own generator does.
class TSplitMix {
public:
    explicit TSplitMix(std::uint64_t graine) : etat_(graine) {}
    std::uint64_t Suivant();
    // A draw x with 0 <= x < k (k > 0).
    int Tirer(int k);

private:
    std::uint64_t etat_;
};

// The pattern of a position: the counts of its rows that hold pawns, from the smallest.
// The order of the rows changes nothing in Nim: two positions of one pattern under one
// rule are one puzzle, whichever rows hold it.
std::vector<int> MotifEnigme(const TComptes& comptes, int n);
bool MemeEnigme(const TPosition& a, const TPosition& b);

// The moves from rows 1 to n that leave the opponent a losing position, in the order of
// the rows and then of the counts.
std::vector<TCoupChoisi> CoupsGagnants(const TComptes& comptes, int n, bool misere);

// The bits set in x (x >= 0): the columns of a nim-sum that hold an odd count of ones.
int NombreDeBits(int x);

// What makes a puzzle hard, as the rating model counts it.
struct TTraitsEnigme {
    int Lignes = 0;         // rows holding pawns
    int Pions = 0;          // pawns in all
    int BitsSomme = 0;      // bits set in the nim-sum: the columns the move must even out
    bool VideLigne = false; // the winning move takes a whole row
    bool FinMisere = false; // misère: the winning move leaves no row of two pawns or more
    int Pieges = 0;         // losing moves that leave a position that looks balanced
};

// The traits of a position with at least one pawn; the winning move is the first one.
TTraitsEnigme TraitsEnigme(const TComptes& comptes, int n, bool misere);
// The rating of a puzzle of these traits: higher for more rows, pawns, bits and traps, a
// winning move that leaves pawns in its row, and the misère end game. See docs/puzzles.md.
double CoteEnigme(const TTraitsEnigme& traits);

struct TEnigme {
    TPosition Position;
    TCoupChoisi Solution; // the one winning move
    double Cote = 0;
};

// The range of the model's ratings that the series climbs, from its easiest puzzle.
constexpr double CoteSerieDepart = 800;
constexpr double PasSerie = 100;
// The window around the wanted rating, and how far it widens each time none is found.
constexpr double FenetreCote = 300;

// A puzzle of n rows (NbLignesMin to NbLignesJeu) under the rule: exactly one winning move
// and at least two rows holding pawns, its rating within FenetreCote of cote when one is
// found (the window widens otherwise), and none of vues (MemeEnigme): its pattern is drawn
// first, then placed on the pyramid. The same arguments give the same puzzle. When every
// puzzle the draws found is among vues, it is the one earliest in vues.
TEnigme GenererEnigme(int n, bool misere, std::uint64_t graine, double cote,
                      const std::vector<TPosition>& vues);
