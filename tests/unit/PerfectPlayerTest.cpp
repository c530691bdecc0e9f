// The perfect player is perfect: on every position of every pyramid of 1 to 7 rows, under
// both rules, PositionPerdante agrees with a table of won and lost positions computed here
// from the rules of the game alone, and CoupParfait's move is legal, leaves a lost position
// whenever one can be reached, and otherwise takes one pawn from a fullest row. Then, in
// whole games, it beats a random player from any start its opponent cannot win.
#include "TablePerdantes.h"
#include "game/Strategie.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using table_perdantes::Codage;
using table_perdantes::LignesBalayees;
using table_perdantes::Perdantes;
using table_perdantes::Suivante;

// One kind of fault: how many positions show it, and the first of them.
struct Defaut {
    long nombre = 0;
    std::string premier;

    void noter(const TComptes& c, int n, const TCoupChoisi* coup = nullptr) {
        if (nombre++ > 0)
            return;
        std::ostringstream texte;
        texte << "rows";
        for (int i = 1; i <= n; ++i)
            texte << ' ' << c[i];
        if (coup)
            texte << ": move " << coup->Nombre << " from row " << coup->Ligne;
        premier = texte.str();
    }
};

TEST(PerfectPlayer, EveryPositionOfUpToSevenRows) {
    const Codage codage;
    ASSERT_EQ(codage.positions(LignesBalayees), 645120); // the empty board included
    for (const bool misere : {false, true}) {
        SCOPED_TRACE(misere ? "misere" : "normal");
        const std::vector<std::uint8_t>& perdante = Perdantes(misere);
        Defaut verdict, illegal, pasGagnant, pasUnPion;
        for (int n = 1; n <= LignesBalayees; ++n) {
            // Rows beyond n and index 0 hold pawns that the functions must not look at.
            TComptes c;
            c.fill(3);
            std::fill(c.begin() + 1, c.begin() + n + 1, 0);
            for (long code = 0; code < codage.positions(n); ++code) {
                if (code > 0)
                    Suivante(c);
                const bool perdu = perdante[std::size_t(code)];
                if (PositionPerdante(c, n, misere) != perdu)
                    verdict.noter(c, n);
                if (code == 0)
                    continue;
                const TCoupChoisi coup = CoupParfait(c, n, misere);
                if (coup.Ligne < 1 || coup.Ligne > n || coup.Nombre < 1 ||
                    coup.Nombre > c[coup.Ligne]) {
                    illegal.noter(c, n, &coup);
                    continue;
                }
                if (!perdu && !perdante[std::size_t(code - coup.Nombre * codage.poids[coup.Ligne])])
                    pasGagnant.noter(c, n, &coup);
                if (perdu && (coup.Nombre != 1 ||
                              c[coup.Ligne] != *std::max_element(c.begin() + 1, c.begin() + n + 1)))
                    pasUnPion.noter(c, n, &coup);
            }
        }
        EXPECT_EQ(verdict.nombre, 0) << "PositionPerdante wrong, first on " << verdict.premier;
        EXPECT_EQ(illegal.nombre, 0) << "illegal move, first on " << illegal.premier;
        EXPECT_EQ(pasGagnant.nombre, 0)
            << "a won position not left lost, first on " << pasGagnant.premier;
        EXPECT_EQ(pasUnPion.nombre, 0)
            << "a lost position where one pawn of a fullest row is not taken, first on "
            << pasUnPion.premier;
    }
}

// The table itself, on positions whose fate a player can work out by hand.
TEST(PerfectPlayer, RetrogradeTableOnKnownPositions) {
    const Codage codage;
    struct Cas {
        std::vector<int> counts;
        bool perdueNormale, perdueMisere;
    };
    const Cas cas[] = {
        {{0}, true, false},         // the game is over
        {{1}, false, true},         // the last pawn: taken to win, or forced to lose
        {{1, 1}, true, false},      // two single pawns
        {{1, 1, 1}, false, true},   // three
        {{0, 2, 2}, true, true},    // two equal rows: copy the opponent
        {{0, 0, 2}, false, false},  // one row of two: all of it, or all but one
        {{1, 2, 3}, true, true},    // nim-sum 0
        {{1, 3, 5, 7}, true, true}, // the full board of 4 rows
        {{1, 3, 5}, false, false},  // the full board of 3 rows
    };
    for (const bool misere : {false, true}) {
        const std::vector<std::uint8_t>& perdante = Perdantes(misere);
        for (const Cas& c : cas) {
            long code = 0;
            for (std::size_t i = 0; i < c.counts.size(); ++i)
                code += c.counts[i] * codage.poids[i + 1];
            EXPECT_EQ(perdante[std::size_t(code)] != 0, misere ? c.perdueMisere : c.perdueNormale)
                << ::testing::PrintToString(c.counts) << (misere ? " misere" : " normal");
        }
    }
}

// Whole games from the functions alone: the perfect player against a player that draws a
// row with pawns left and a count uniformly, from starts that the random player cannot win
// against perfect play. Every seed gives one game; the perfect player wins every one.
TEST(PerfectPlayer, BeatsARandomPlayerFromEveryStartItShouldWin) {
    struct Cas {
        std::vector<int> counts;
        bool misere;
        bool parfaitCommence; // false: the random player moves first, on a lost position
    };
    const Cas cas[] = {
        {{1, 3, 5, 7}, false, false},
        {{1, 3, 5, 7}, true, false},
        {{1, 3, 5, 7, 9, 11, 13, 15}, false, false},
        {{1, 3, 5, 7, 9, 11, 13, 15}, true, false},
        {{1, 2, 3}, true, false},
        {{1, 1, 1}, true, false}, // single pawns only: the misère end game from the start
        {{1, 3, 5}, false, true},
        {{1, 3, 5}, true, true},
        {{1, 3, 5, 7, 9, 11, 13, 15, 17}, false, true},
        {{1, 3, 5, 7, 9, 11, 13, 15, 17}, true, true},
        {{0, 0, 0, 0, 9}, true, true}, // one big row: leave one pawn
    };
    constexpr unsigned Graines = 200;
    for (const Cas& c : cas) {
        const int n = int(c.counts.size());
        SCOPED_TRACE(::testing::PrintToString(c.counts) + (c.misere ? " misere" : " normal"));
        for (unsigned graine = 1; graine <= Graines; ++graine) {
            std::mt19937 hasard(graine);
            TComptes comptes{};
            std::copy(c.counts.begin(), c.counts.end(), comptes.begin() + 1);
            bool auParfait = c.parfaitCommence;
            bool dernierParfait = false;
            for (int reste = std::accumulate(c.counts.begin(), c.counts.end(), 0); reste > 0;) {
                TCoupChoisi coup;
                if (auParfait) {
                    coup = CoupParfait(comptes, n, c.misere);
                    ASSERT_TRUE(coup.Ligne >= 1 && coup.Ligne <= n && coup.Nombre >= 1 &&
                                coup.Nombre <= comptes[coup.Ligne])
                        << "seed " << graine;
                } else {
                    std::vector<int> lignes;
                    for (int i = 1; i <= n; ++i)
                        if (comptes[i] > 0)
                            lignes.push_back(i);
                    coup.Ligne = lignes[std::uniform_int_distribution<std::size_t>(
                        0, lignes.size() - 1)(hasard)];
                    coup.Nombre =
                        std::uniform_int_distribution<int>(1, comptes[coup.Ligne])(hasard);
                }
                comptes[coup.Ligne] -= coup.Nombre;
                reste -= coup.Nombre;
                dernierParfait = auParfait;
                auParfait = !auParfait;
            }
            // Normal rule: whoever takes the last pawn wins; misère: loses.
            EXPECT_EQ(dernierParfait, !c.misere) << "seed " << graine;
        }
    }
}

} // namespace
