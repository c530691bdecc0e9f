// The computer's strategy on plain values: the nim-sum, the choice of row and count on the
// positions that matter, in normal and misère play, and the pawns a count takes.
#include "Comptes.h"
#include "game/Strategie.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The counts of rows 1 to counts.size().

TEST(Strategy, SommeNim) {
    TComptes c{0, 1, 3, 5, 7};
    EXPECT_EQ(SommeNim(c, 3), 7);
    EXPECT_EQ(SommeNim(c, 4), 0);
    EXPECT_EQ(SommeNim(c, 0), 0);
    EXPECT_EQ(c, (TComptes{0, 1, 3, 5, 7})); // the caller's table is unchanged
    TComptes full{0, 1, 3, 5, 7, 9, 11, 13, 15, 17};
    EXPECT_EQ(SommeNim(full, 9), 17);
}

TEST(Strategy, ChoiceOfRowAndCount) {
    struct Cas {
        std::vector<int> counts;
        int ligne, nombre;
    };
    const Cas cas[] = {
        {{1, 3, 5}, 3, 2},
        {{1, 3, 5, 7}, 4, 0},
        {{1, 3, 5, 7, 9}, 5, 9},
        {{1, 3, 5, 7, 9, 11}, 6, 2},
        {{1, 3, 5, 7, 9, 11, 13}, 7, 2},
        {{1, 3, 5, 7, 9, 11, 13, 15}, 8, 0},
        {{1, 3, 5, 7, 9, 11, 13, 15, 17}, 9, 17},
        {{1, 2, 4}, 3, 3}, // nim-sum 7 above the fullest 4
        {{0, 3, 5}, 3, 1}, // nim-sum 6 above 5
        {{1, 3, 3}, 2, 1}, // tie: the lower row
        {{1, 2, 0}, 2, 1}, // nim-sum 3 above 2
        {{0, 0, 4}, 3, 4}, // one row left: all of it
        {{0, 1, 1}, 2, 0}, // nim-sum 0: random count
        {{0, 0, 0}, 1, 0}, // no pawn left
    };
    for (const Cas& c : cas) {
        const TCoupChoisi coup = ChoisirCoup(comptes(c.counts), int(c.counts.size()), false);
        EXPECT_EQ(coup, (TCoupChoisi{c.ligne, c.nombre})) << ::testing::PrintToString(c.counts);
    }
}

TEST(Strategy, MisereChoiceOfRowAndCount) {
    struct Cas {
        std::vector<int> counts;
        int ligne, nombre;
    };
    const Cas cas[] = {
        // The normal move leaves a row of two pawns or more: the same move.
        {{1, 3, 5}, 3, 2},
        {{1, 3, 5, 7, 9}, 5, 9},
        {{1, 2, 4}, 3, 3},
        {{1, 3, 3}, 2, 1},
        {{0, 1, 1}, 2, 0}, // random count, as in normal play
        {{0, 0, 0}, 1, 0},
        // The normal move leaves only rows of one pawn, an even number: one pawn more.
        {{1, 2, 0}, 2, 2},
        {{0, 1, 3}, 3, 3},
        {{1, 0, 5, 0}, 3, 5},
        {{1, 1, 1, 2}, 4, 2},
        // ...or one pawn less.
        {{1, 1, 5}, 3, 4},
        {{0, 0, 4}, 3, 3},
        {{1, 1, 3}, 3, 2},
        // Only single pawns: one is taken, whatever the parity.
        {{0, 0, 1}, 3, 1},
        {{1, 1, 1}, 1, 1},
    };
    for (const Cas& c : cas) {
        const TCoupChoisi coup = ChoisirCoup(comptes(c.counts), int(c.counts.size()), true);
        EXPECT_EQ(coup, (TCoupChoisi{c.ligne, c.nombre})) << ::testing::PrintToString(c.counts);
    }
}

TEST(Strategy, MisereMoveOnEveryPositionOfFourRows) {
    // Every position of a four-row board: the move is legal, it is the normal move
    // unless that leaves only single pawns, and then it leaves an odd number of them
    // whenever a row of two or more is there to choose from.
    for (int a = 0; a <= 1; ++a)
        for (int b = 0; b <= 3; ++b)
            for (int c = 0; c <= 5; ++c)
                for (int d = 0; d <= 7; ++d) {
                    const TComptes comptes{0, a, b, c, d};
                    const std::string cas = ::testing::PrintToString(std::vector<int>{a, b, c, d});
                    const auto [ln, nn] = CoupNormal(comptes, 4);
                    const auto [lm, nm] = CoupMisere(comptes, 4);
                    ASSERT_EQ(lm, ln) << cas;
                    ASSERT_LE(nm, comptes[lm]) << cas;
                    if (nn <= 0) {
                        EXPECT_EQ(nm, nn) << cas;
                        continue;
                    }
                    ASSERT_GE(nm, 1) << cas;
                    TComptes apres = comptes, normal = comptes;
                    apres[lm] -= nm;
                    normal[ln] -= nn;
                    const auto seulementDesUns = [](const TComptes& t) {
                        return std::all_of(t.begin(), t.end(), [](int x) { return x <= 1; });
                    };
                    if (!seulementDesUns(normal)) {
                        EXPECT_EQ(nm, nn) << cas;
                        continue;
                    }
                    const bool grande =
                        std::any_of(comptes.begin(), comptes.end(), [](int x) { return x >= 2; });
                    if (grande) {
                        EXPECT_EQ(std::count(apres.begin(), apres.end(), 1) % 2, 1) << cas;
                    }
                }
}

TEST(Strategy, PawnsToTakeSkipTakenOnesAndCountSelectedOnes) {
    const auto L = eaLibre, R = eaRetire, S = eaSelectionne;
    struct Cas {
        std::vector<TEtatAllum> etats;
        int count;
        std::vector<int> pions;
    };
    const Cas cas[] = {
        {{L, L, L, L, L}, 2, {1, 2}},
        {{R, L, R, L, L, L, L}, 3, {2, 4, 5}},
        {{L, L, L, S, S}, 4, {1, 2, 3, 4}}, // a pending selection counts among them
        {{S, S, L, L, L}, 2, {1, 2}},
        {{R, R, L}, 5, {3}}, // more than are left: the row's end bounds the walk
        {{R, R, R}, 1, {}},
        {{L, L}, 0, {}},
        {{}, 3, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PionsAPrendre(c.etats, c.count), c.pions)
            << ::testing::PrintToString(c.etats) << " " << c.count;
}

} // namespace
