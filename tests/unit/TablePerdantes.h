// Won and lost positions of every pyramid of up to seven rows, computed from the rules of
// the game alone by retrograde analysis: the independent check of the perfect analysis.
#pragma once

#include "game/Types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace table_perdantes {

constexpr int LignesBalayees = 7;

// The positions of a pyramid of n rows, coded in mixed radix: row i holds 0 to 2i - 1
// pawns, so it is a digit of base 2i, row 1 the lowest. The positions of a board of n rows
// are then exactly the codes below Positions(n), with the rows beyond n empty.
struct Codage {
    std::array<long, LignesBalayees + 2> poids{}; // poids[i]: the value of one pawn of row i

    Codage() {
        poids[1] = 1;
        for (int i = 1; i <= LignesBalayees; ++i)
            poids[i + 1] = poids[i] * 2 * i;
    }
    long positions(int n) const { return poids[n + 1]; }
    long code(const TComptes& c) const {
        long code = 0;
        for (int i = 1; i <= LignesBalayees; ++i)
            code += c[i] * poids[i];
        return code;
    }
};

// The position of the next code, counted as an odometer: full rows go back to 0 and carry.
inline void Suivante(TComptes& c) {
    int i = 1;
    for (; c[i] == 2 * i - 1; ++i)
        c[i] = 0;
    ++c[i];
}

// Won and lost for the player to move, by retrograde analysis over every position of
// LignesBalayees rows. Taking pawns always lowers the code, so filling the table in
// increasing code finds every position's successors already decided.
inline std::vector<std::uint8_t> TablePerdantes(const Codage& codage, bool misere) {
    const long total = codage.positions(LignesBalayees);
    std::vector<std::uint8_t> perdante(std::size_t(total), 0);
    // With no pawn left the game is over: the previous player took the last pawn.
    perdante[0] = !misere;
    TComptes c{};
    for (long code = 1; code < total; ++code) {
        Suivante(c);
        bool gagnante = false;
        for (int i = 1; i <= LignesBalayees && !gagnante; ++i)
            for (int k = 1; k <= c[i] && !gagnante; ++k)
                gagnante = perdante[std::size_t(code - k * codage.poids[i])];
        perdante[std::size_t(code)] = !gagnante;
    }
    return perdante;
}

// The tables, computed once for the tests that read them.
inline const std::vector<std::uint8_t>& Perdantes(bool misere) {
    static const std::vector<std::uint8_t> tables[2] = {TablePerdantes(Codage(), false),
                                                        TablePerdantes(Codage(), true)};
    return tables[misere];
}

// Lost for the player to move on these rows (rows beyond LignesBalayees empty).
inline bool Perdue(const TComptes& c, bool misere) {
    return Perdantes(misere)[std::size_t(Codage().code(c))] != 0;
}

} // namespace table_perdantes
