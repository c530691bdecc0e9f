// A position of any rule on the pyramid, as places: row i has 2i - 1 places, each holding a
// pawn or not. A heap is a run of adjacent pawns; taking pawns from the middle of a run
// leaves a gap. The legal moves of a rule, a move applied, and the end of the game.
#pragma once

#include "game/Regle.h"
#include "game/Types.h"

#include <array>
#include <cstdint>
#include <vector>

struct TPositionVariante {
    int NbLignes = 0;
    // Bit p - 1 of Places[i]: place p of row i holds a pawn. Index 0 is unused.
    std::array<std::uint32_t, NbLignesMax + 1> Places{};

    bool operator==(const TPositionVariante& autre) const {
        return NbLignes == autre.NbLignes && Places == autre.Places;
    }
};

// What one move takes from one row: Nombre pawns from Place on (from 1), or, with Place 0,
// the leftmost Nombre pawns of the row, wherever they are.
struct TPrise {
    int Ligne = 0;
    int Nombre = 0;
    int Place = 0;
    bool operator==(const TPrise& autre) const {
        return Ligne == autre.Ligne && Nombre == autre.Nombre && Place == autre.Place;
    }
};

// A move: one taking for every family but Moore's, up to k of them there, rows ascending.
struct TCoupVariante {
    std::vector<TPrise> Prises;
    bool operator==(const TCoupVariante& autre) const { return Prises == autre.Prises; }
};

// The order moves are listed in: by their takings' rows, then counts, then places.
bool AvantCoup(const TCoupVariante& a, const TCoupVariante& b);

// The places of row i.
constexpr int PlacesLigne(int i) {
    return 2 * i - 1;
}
// The pyramid of n rows, full; and rows holding counts[i] pawns each, from the left.
TPositionVariante PyramideVariante(int n);
TPositionVariante PositionDeComptes(int n, const TComptes& comptes);
TComptes ComptesVariante(const TPositionVariante& position);
// The runs of adjacent pawns of a row, left to right: their sizes, and their first places.
std::vector<int> TasLigne(std::uint32_t places);
std::vector<int> DebutsTas(std::uint32_t places);

// The heaps a heap game is played on: every run under an octal rule, every row's count
// otherwise; empty heaps left out.
std::vector<int> TasPosition(const TRegle& regle, const TPositionVariante& position);

bool CoupLegal(const TRegle& regle, const TPositionVariante& position, const TCoupVariante& coup);
// The position after a legal move.
TPositionVariante Appliquer(const TPositionVariante& position, const TCoupVariante& coup);
// Every legal move: by row, then count, then place (Moore's: every choice of counts on up to
// k rows, which grows fast; meant for small boards).
std::vector<TCoupVariante> CoupsLegaux(const TRegle& regle, const TPositionVariante& position);
// True when no move is left: the player to move has lost under the normal rule, won under
// the misère rule.
bool PartieFinie(const TRegle& regle, const TPositionVariante& position);
