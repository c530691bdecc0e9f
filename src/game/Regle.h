// A rule as one value: the family of the game, its parameters and its ending. Every family
// is played on the rows of the pyramid; what a move may take from them is the family's.
#pragma once

#include <cstdint>
#include <vector>

enum class TFamille : std::uint8_t {
    Nim,          // any number of pawns from one row
    Soustraction, // a number of pawns in a set from one row
    Octal,        // take-and-break: pawns taken from a run of adjacent pawns, by an octal code
    Moore,        // any number of pawns from each of up to k rows at once
};

// The bounds of the parameters, which come from files, codes and settings.
constexpr int SoustractionMaxNombres = 20; // numbers in a subtraction set
constexpr int SoustractionMaxValeur = 1000;
constexpr int OctalMaxChiffres = 32; // digits after the point
constexpr int MooreKMin = 2;
constexpr int MooreKMax = 9;

struct TRegle {
    TFamille Famille = TFamille::Nim;
    // Soustraction: the numbers that may be taken, ascending, distinct, from 1.
    std::vector<int> Ensemble;
    // Octal: Chiffres[k - 1] is the digit d_k for taking k pawns (bit 1: the run emptied,
    // 2: one run left, 4: two runs left); the last digit is not 0.
    std::vector<std::uint8_t> Chiffres;
    // Moore: the most rows one move may take from.
    int K = MooreKMin;
    bool Misere = false;

    bool operator==(const TRegle& autre) const {
        return Famille == autre.Famille && Ensemble == autre.Ensemble &&
               Chiffres == autre.Chiffres && K == autre.K && Misere == autre.Misere;
    }
    bool operator!=(const TRegle& autre) const { return !(*this == autre); }
};

// Nim, Subtraction and Octal are played heap by heap: a position is worth the nim-sum of
// its heaps' values under the normal rule.
bool JeuDeTas(const TRegle& regle);

// The rules whose every move takes a number of pawns from one row, wherever they stand in
// it: Nim and subtraction sets. The pyramid's board and records play these as they play Nim.
bool CoupsDUneLigne(const TRegle& regle);
// Whether taking nombre pawns from one row is a move of such a rule.
bool NombrePermis(const TRegle& regle, int nombre);

// The octal games the literature names, by their digits.
TRegle Kayles();       // 0.77: one or two adjacent pawns
TRegle DawsonKayles(); // 0.07: exactly two adjacent pawns
TRegle DawsonEchecs(); // 0.137: Dawson's chess as a take-away game
