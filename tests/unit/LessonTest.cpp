// The lesson of a position: the columns of bits a board needs, the nim-sum and its odd
// columns, the winning move or its absence, what a selection leaves and whether it wins,
// and the end game of the misère rule, on tables of positions.
#include "Comptes.h"
#include "game/Lecon.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(Lesson, ColumnsFollowTheBoardNotThePawnsLeft) {
    struct Cas {
        int n;
        int colonnes;
    };
    // 2n - 1 pawns in the last row: 5 needs 4, 2, 1; 9 needs 8; 17 needs 16.
    for (const Cas c : {Cas{3, 3}, Cas{4, 3}, Cas{5, 4}, Cas{8, 4}, Cas{9, 5}, Cas{10, 5}}) {
        TComptes un{};
        un[1] = 1;
        EXPECT_EQ(CalculerLecon(un, c.n, 0, 0, false).NbColonnes, c.colonnes) << c.n;
    }
    // A count beyond the board's own (never on a real board) still shows all its bits.
    EXPECT_EQ(CalculerLecon(comptes({40}), 3, 0, 0, false).NbColonnes, 6);
}

TEST(Lesson, NimSumAndOddColumns) {
    const TLecon l = CalculerLecon(comptes({1, 3, 5, 7, 8}), 5, 0, 0, false);
    EXPECT_EQ(l.SommeNim, 8);
    // Ones per column, from the column of 1 to that of 8.
    const int uns[] = {4, 2, 2, 1};
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(l.UnsDansColonne(b), uns[b]) << b;
        EXPECT_EQ(l.UnsDansColonne(b) % 2 == 1, BitLecon(l.SommeNim, b)) << b;
    }
}

TEST(Lesson, SentenceWithoutSelection) {
    struct Cas {
        std::vector<int> counts;
        bool misere;
        TPhraseLecon phrase;
        int ligne, nombre;
        bool exception;
    };
    const Cas cas[] = {
        // The full board of 5 rows: 9 alone makes the nim-sum; taking all 9 clears it.
        {{1, 3, 5, 7, 9}, false, TPhraseLecon::CoupGagnant, 5, 9, false},
        {{1, 3, 5, 7}, false, TPhraseLecon::AucunCoupGagnant, 0, 0, false},
        {{1, 3, 5, 7}, true, TPhraseLecon::AucunCoupGagnant, 0, 0, false},
        {{0, 0, 0}, false, TPhraseLecon::FinPartie, 0, 0, false},
        {{0, 0, 0}, true, TPhraseLecon::FinPartie, 0, 0, false},
        // One row of two or more left: normal play empties it, misère leaves an odd number
        // of single pawns.
        {{1, 1, 3}, false, TPhraseLecon::CoupGagnant, 3, 3, false},
        {{1, 1, 3}, true, TPhraseLecon::CoupGagnant, 3, 2, true},
        {{1, 0, 3}, true, TPhraseLecon::CoupGagnant, 3, 3, true},
        // Only single pawns: an even number wins under misère, an odd one under normal play.
        {{1, 1, 0}, true, TPhraseLecon::CoupGagnant, 1, 1, true},
        {{1, 1, 1}, true, TPhraseLecon::AucunCoupGagnant, 0, 0, false},
        {{1, 1, 1}, false, TPhraseLecon::CoupGagnant, 1, 1, false},
        // Misère away from the end game plays as normal play.
        {{1, 3, 5, 7, 9}, true, TPhraseLecon::CoupGagnant, 5, 9, false},
    };
    for (const Cas& c : cas) {
        const int n = int(c.counts.size());
        const TLecon l = CalculerLecon(comptes(c.counts), n, 0, 0, c.misere);
        const auto quoi = ::testing::PrintToString(c.counts) + (c.misere ? " misere" : "");
        EXPECT_EQ(l.Phrase, c.phrase) << quoi;
        EXPECT_EQ(l.Ligne, c.ligne) << quoi;
        EXPECT_EQ(l.Nombre, c.nombre) << quoi;
        EXPECT_EQ(l.ExceptionMisere, c.exception) << quoi;
        EXPECT_EQ(l.LigneSel, 0) << quoi;
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(l.Comptes[i], c.counts[i - 1]) << quoi;
    }
}

TEST(Lesson, SelectionShowsWhatTheMoveLeaves) {
    struct Cas {
        std::vector<int> counts;
        int ligneSel, nombreSel;
        bool misere;
        TPhraseLecon phrase;
        int sommeNim;
        bool exception;
    };
    const Cas cas[] = {
        {{1, 3, 5, 7, 9}, 5, 9, false, TPhraseLecon::SelectionGagnante, 0, false},
        {{1, 3, 5, 7, 9}, 5, 1, false, TPhraseLecon::SelectionPerdante, 8, false},
        {{1, 3, 5, 7}, 4, 2, false, TPhraseLecon::SelectionPerdante, 2, false},
        // The last pawn wins under normal play and loses under misère.
        {{0, 0, 1}, 3, 1, false, TPhraseLecon::SelectionGagnante, 0, false},
        {{0, 0, 1}, 3, 1, true, TPhraseLecon::SelectionPerdante, 0, true},
        // Misère end game: a nim-sum of 0 with two single pawns loses, one of 1 with three
        // wins.
        {{1, 1, 3}, 3, 3, true, TPhraseLecon::SelectionPerdante, 0, true},
        {{1, 1, 3}, 3, 2, true, TPhraseLecon::SelectionGagnante, 1, true},
        {{1, 1, 3}, 3, 3, false, TPhraseLecon::SelectionGagnante, 0, false},
        // A row of two left: no end game yet.
        {{1, 1, 3}, 3, 1, true, TPhraseLecon::SelectionPerdante, 2, false},
    };
    for (const Cas& c : cas) {
        const int n = int(c.counts.size());
        const TLecon l = CalculerLecon(comptes(c.counts), n, c.ligneSel, c.nombreSel, c.misere);
        const auto quoi = ::testing::PrintToString(c.counts) + " " + std::to_string(c.nombreSel) +
                          " from " + std::to_string(c.ligneSel) + (c.misere ? " misere" : "");
        EXPECT_EQ(l.Phrase, c.phrase) << quoi;
        EXPECT_EQ(l.Ligne, c.ligneSel) << quoi;
        EXPECT_EQ(l.Nombre, c.nombreSel) << quoi;
        EXPECT_EQ(l.LigneSel, c.ligneSel) << quoi;
        EXPECT_EQ(l.NombreSel, c.nombreSel) << quoi;
        EXPECT_EQ(l.Comptes[c.ligneSel], c.counts[c.ligneSel - 1] - c.nombreSel) << quoi;
        EXPECT_EQ(l.SommeNim, c.sommeNim) << quoi;
        EXPECT_EQ(l.ExceptionMisere, c.exception) << quoi;
    }
}

TEST(Lesson, SelectionOutsideTheBoardIsNone) {
    struct Cas {
        int ligneSel, nombreSel;
    };
    // Row 0, a row past n, no pawn, a negative count, an empty row.
    for (const Cas c : {Cas{0, 2}, Cas{4, 1}, Cas{2, 0}, Cas{2, -3}, Cas{3, 1}}) {
        const TLecon l = CalculerLecon(comptes({1, 3, 0, 7}), 3, c.ligneSel, c.nombreSel, false);
        EXPECT_EQ(l.LigneSel, 0) << c.ligneSel << "," << c.nombreSel;
        EXPECT_EQ(l.Phrase, TPhraseLecon::CoupGagnant) << c.ligneSel << "," << c.nombreSel;
        EXPECT_EQ(l.Comptes[4], 0) << "row 4 is past n";
    }
    // More than the row holds takes the whole row.
    const TLecon l = CalculerLecon(comptes({1, 3, 5}), 3, 2, 8, false);
    EXPECT_EQ(l.NombreSel, 3);
    EXPECT_EQ(l.Comptes[2], 0);
}

} // namespace
