// The explanation of an answer: the position a move leaves, its nim-sum and odd columns,
// the reason under each rule (the misère end game's exceptions included), and after a
// losing move a reply that wins, checked against the table of losing positions.
#include "TablePerdantes.h"
#include "game/Explication.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TComptes comptes(const std::vector<int>& counts) {
    TComptes c{};
    std::copy(counts.begin(), counts.end(), c.begin() + 1);
    return c;
}

struct Cas {
    std::vector<int> avant;
    bool misere;
    TCoupChoisi coup;
    std::vector<int> apres;
    int somme;
    std::vector<int> colonnes;
    TRaison raison;
};

TEST(Explanation, WhatAMoveLeavesAndWhy) {
    const Cas cas[] = {
        // The puzzle of the issue: 1, 2, 4, taking 1 from the 4 wins; from the 2, loses.
        {{0, 1, 2, 0, 4}, false, {5, 1}, {0, 1, 2, 0, 3}, 0, {}, TRaison::SommeNulle},
        {{0, 1, 2, 0, 4}, false, {3, 1}, {0, 1, 1, 0, 4}, 4, {4}, TRaison::SommeNonNulle},
        {{0, 1, 2, 0, 4}, false, {5, 4}, {0, 1, 2, 0, 0}, 3, {2, 1}, TRaison::SommeNonNulle},
        // A row of 16 or more: its column counts.
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 19},
         false,
         {10, 2},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 17},
         17,
         {16, 1},
         TRaison::SommeNonNulle},
        // Normal rule: taking the last pawn wins.
        {{0, 0, 3}, false, {3, 3}, {0, 0, 0}, 0, {}, TRaison::SommeNulle},
        // Misère: the end game's exceptions, whatever the nim-sum says.
        {{1, 0, 1, 0, 3}, true, {5, 3}, {1, 0, 1, 0, 0}, 0, {}, TRaison::UnsPairs},
        {{1, 0, 1, 0, 3}, true, {5, 2}, {1, 0, 1, 0, 1}, 1, {1}, TRaison::UnsImpairs},
        {{0, 0, 1}, true, {3, 1}, {0, 0, 0}, 0, {}, TRaison::DernierPionPris},
        {{0, 2, 3}, true, {3, 1}, {0, 2, 2}, 0, {}, TRaison::SommeNulle},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.avant) + (c.misere ? " misere" : ""));
        const int n = int(c.avant.size());
        const TExplication e = ExpliquerCoup(comptes(c.avant), n, c.misere, c.coup);
        EXPECT_EQ(e.Apres, comptes(c.apres));
        EXPECT_EQ(e.SommeNim, c.somme);
        EXPECT_EQ(e.ColonnesImpaires, c.colonnes);
        EXPECT_EQ(e.Raison, c.raison);
        // A reply after a loss only, and winning or not as the exhaustive search says.
        EXPECT_EQ(e.Reponse.has_value(), !e.Gagnant() && c.raison != TRaison::DernierPionPris);
        if (n <= table_perdantes::LignesBalayees) {
            EXPECT_EQ(e.Gagnant(), table_perdantes::Perdue(e.Apres, c.misere));
        }
    }
}

// Every losing move of every position of 4 rows, under both rules: the reply named wins,
// by the search that knows only the moves.
TEST(Explanation, TheReplyAfterEveryLosingMoveWins) {
    for (const bool misere : {false, true}) {
        TComptes c{};
        for (int code = 0; code < 2 * 4 * 6 * 8; ++code) {
            int reste = code;
            for (int i = 1; i <= 4; ++i) {
                c[i] = reste % (2 * i);
                reste /= 2 * i;
            }
            for (int l = 1; l <= 4; ++l)
                for (int k = 1; k <= c[l]; ++k) {
                    const TExplication e = ExpliquerCoup(c, 4, misere, {l, k});
                    if (!e.Reponse)
                        continue;
                    TComptes apres = e.Apres;
                    ASSERT_GE(apres[e.Reponse->Ligne], e.Reponse->Nombre);
                    ASSERT_GE(e.Reponse->Nombre, 1);
                    apres[e.Reponse->Ligne] -= e.Reponse->Nombre;
                    EXPECT_TRUE(table_perdantes::Perdue(apres, misere))
                        << code << ' ' << l << ' ' << k << ' ' << misere;
                }
        }
    }
}

} // namespace
