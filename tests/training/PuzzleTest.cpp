// Puzzles and their rating: Glicko-2 gives the published worked example; the difficulty
// model rises with each thing it counts; every puzzle of a long seeded run, on every size
// and under both rules, has exactly one winning move by an analysis that knows only the
// rules; the generator is reproducible, avoids the puzzles seen and keeps near the rating.
#include "Comptes.h"
#include "TablePerdantes.h"
#include "game/Position.h"
#include "training/GenerateurEnigmes.h"
#include "training/Glicko.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <unordered_map>

namespace {

TEST(Glicko, PublishedExample) {
    const TClassement apres =
        Glicko2(TClassement{1500, 200, 0.06}, {{1400, 30, 1}, {1550, 100, 0}, {1700, 300, 0}});
    EXPECT_NEAR(apres.Cote, 1464.06, 0.015); // the paper rounds its steps
    EXPECT_NEAR(apres.Ecart, 151.52, 0.01);
    EXPECT_NEAR(apres.Volatilite, 0.05999, 0.00001);
}

// Step 6 of the paper for each whole day without an answer: the deviation grows as that
// many periods without a game make it grow, never past a new player's; the days count in
// UTC, from the last rated answer.
TEST(Glicko, EachDayWithoutAnAnswerIsAPeriodWithoutAGame) {
    const TClassement joueur{1620, 60, 0.06};
    TClassement pasAPas = joueur;
    for (int n = 0; n <= 400; ++n) {
        SCOPED_TRACE(n);
        const TClassement d = SansPartie(joueur, n);
        EXPECT_NEAR(d.Ecart, pasAPas.Ecart, 1e-9);
        EXPECT_EQ(d.Cote, joueur.Cote);
        EXPECT_EQ(d.Volatilite, joueur.Volatilite);
        EXPECT_LE(d.Ecart, EcartMax);
        pasAPas = Glicko2(pasAPas, {});
    }
    const QDateTime midi(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    const struct {
        QDateTime derniere, date;
        int periodes;
    } cas[] = {
        {QDateTime(), midi, 0},
        {midi, midi.addSecs(3600), 0},
        {midi, midi.addDays(1), 0},
        {QDateTime(QDate(2026, 3, 1), QTime(23, 59), Qt::UTC),
         QDateTime(QDate(2026, 3, 3), QTime(0, 1), Qt::UTC), 1},
        {midi, midi.addDays(3), 2},
        {midi, midi.addDays(365), 364},
        {midi, midi.addDays(-2), 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(PeriodesSansReponse(c.derniere, c.date), c.periodes)
            << c.derniere.toString(Qt::ISODate).toStdString() << " "
            << c.date.toString(Qt::ISODate).toStdString();
    // Back after a long time, one answer moves the rating further.
    EXPECT_GT(NoterReponse(joueur, 1700, true, 200).Cote - joueur.Cote,
              NoterReponse(joueur, 1700, true, 0).Cote - joueur.Cote);
}

TEST(Glicko, OnePeriodPerAnswer) {
    const TClassement debut;
    EXPECT_EQ(debut.Cote, 1500);
    EXPECT_EQ(debut.Ecart, 350);
    // Solved: up, more for a harder puzzle; missed: down, more for an easier one. Either
    // way the deviation shrinks.
    const TClassement facileReussie = NoterReponse(debut, 1200, true);
    const TClassement dureReussie = NoterReponse(debut, 1800, true);
    const TClassement facileRatee = NoterReponse(debut, 1200, false);
    const TClassement dureRatee = NoterReponse(debut, 1800, false);
    EXPECT_GT(facileReussie.Cote, 1500);
    EXPECT_GT(dureReussie.Cote, facileReussie.Cote);
    EXPECT_LT(dureRatee.Cote, 1500);
    EXPECT_LT(facileRatee.Cote, dureRatee.Cote);
    for (const TClassement& c : {facileReussie, dureReussie, facileRatee, dureRatee})
        EXPECT_LT(c.Ecart, 350);
    // A period without a game only widens the deviation, never past a new player's.
    const TClassement sansPartie = Glicko2(TClassement{1600, 100, 0.06}, {});
    EXPECT_EQ(sansPartie.Cote, 1600);
    EXPECT_GT(sansPartie.Ecart, 100);
    EXPECT_EQ(Glicko2(debut, {}).Ecart, 350);
}

TEST(PuzzleModel, RisesWithEachTrait) {
    // Each trait on its own, the others fixed, along a range of values: rows, pawns,
    // bits, traps; a move that empties its row is easier, the misère end game harder.
    for (int v = 0; v < 20; ++v) {
        SCOPED_TRACE(v);
        EXPECT_LT(CoteEnigme({2 + v % 8, 12, 2, false, false, 2}),
                  CoteEnigme({3 + v % 8, 12, 2, false, false, 2}));
        EXPECT_LT(CoteEnigme({4, v, 2, false, false, 2}),
                  CoteEnigme({4, v + 1, 2, false, false, 2}));
        EXPECT_LT(CoteEnigme({4, 12, 1 + v % 5, false, false, 2}),
                  CoteEnigme({4, 12, 2 + v % 5, false, false, 2}));
        EXPECT_LT(CoteEnigme({4, 12, 2, false, false, v}),
                  CoteEnigme({4, 12, 2, false, false, v + 1}));
        EXPECT_LT(CoteEnigme({4, v, 2, true, false, 2}), CoteEnigme({4, v, 2, false, false, 2}));
        EXPECT_LT(CoteEnigme({4, v, 2, false, false, 2}), CoteEnigme({4, v, 2, false, true, 2}));
    }
}

TEST(PuzzleModel, TraitsOfPositions) {
    struct Cas {
        std::vector<int> rows;
        bool misere;
        TTraitsEnigme attendus;
    };
    const Cas cas[] = {
        // 1 ^ 2 = 3: taking 1 from the row of 2 wins; leaving 0, 2 or 1, 0 (one odd
        // column each) loses.
        {{1, 2, 0}, false, {2, 3, 2, false, false, 2}},
        // Misère: the end game, taking the whole row of 2 leaves one pawn; leaving 1, 1
        // (every column even) loses, and so does leaving 0, 2.
        {{1, 2, 0}, true, {2, 3, 2, true, true, 2}},
        // 3 ^ 5 = 6: take 2 from the row of 5 and the rows are equal; leaving 1, 5 or 3, 2
        // or 3, 1 is one column off.
        {{0, 3, 5}, false, {2, 8, 2, false, false, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.rows) + (c.misere ? " misere" : ""));
        const TTraitsEnigme t = TraitsEnigme(comptes(c.rows), 3, c.misere);
        EXPECT_EQ(t.Lignes, c.attendus.Lignes);
        EXPECT_EQ(t.Pions, c.attendus.Pions);
        EXPECT_EQ(t.BitsSomme, c.attendus.BitsSomme);
        EXPECT_EQ(t.VideLigne, c.attendus.VideLigne);
        EXPECT_EQ(t.FinMisere, c.attendus.FinMisere);
        EXPECT_EQ(t.Pieges, c.attendus.Pieges);
    }
}

// Won and lost by the rules alone for boards past the retrograde table's seven rows: a
// search over the rows' counts taken as a sorted list (the order of rows does not matter
// to who wins), remembered across the puzzles.
class Analyse {
public:
    explicit Analyse(bool misere) : misere_(misere) {}
    bool perdue(std::vector<int> rows) {
        std::sort(rows.begin(), rows.end());
        std::uint64_t cle = 0;
        for (int r : rows)
            cle = cle * 32 + std::uint64_t(r);
        const auto trouvee = memo_.find(cle);
        if (trouvee != memo_.end())
            return trouvee->second;
        bool gagnante = false;
        bool vide = true;
        for (std::size_t i = 0; i < rows.size() && !gagnante; ++i) {
            vide = vide && rows[i] == 0;
            for (int k = 1; k <= rows[i] && !gagnante; ++k) {
                std::vector<int> apres = rows;
                apres[i] -= k;
                gagnante = perdue(apres);
            }
        }
        // With no pawn left the previous player took the last one.
        const bool resultat = vide ? !misere_ : !gagnante;
        memo_.emplace(cle, resultat);
        return resultat;
    }

private:
    bool misere_;
    std::unordered_map<std::uint64_t, bool> memo_;
};

// The winning moves of a position by the table (up to seven rows) or the search.
int GagnantsParLesRegles(const TComptes& c, int n, bool misere, Analyse& analyse) {
    int gagnants = 0;
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= c[i]; ++k) {
            TComptes apres = c;
            apres[i] -= k;
            const bool perdue =
                n <= table_perdantes::LignesBalayees
                    ? table_perdantes::Perdue(apres, misere)
                    : analyse.perdue(std::vector<int>(apres.begin() + 1, apres.begin() + n + 1));
            gagnants += perdue;
        }
    return gagnants;
}

TEST(PuzzleGenerator, EveryPuzzleHasOneWinningMove) {
    for (const bool misere : {false, true}) {
        Analyse analyse(misere);
        for (int n = NbLignesMin; n <= NbLignesJeu; ++n) {
            for (std::uint64_t graine = 1; graine <= 150; ++graine) {
                const double cote = 600 + double(graine % 20) * 100;
                const TEnigme e =
                    GenererEnigme(n, misere, graine * 7919 + std::uint64_t(n), cote, {});
                const TComptes& c = e.Position.Comptes;
                SCOPED_TRACE(
                    ::testing::PrintToString(std::vector<int>(c.begin() + 1, c.begin() + n + 1)) +
                    (misere ? " misere" : ""));
                ASSERT_EQ(e.Position.NbLignes, n);
                ASSERT_EQ(e.Position.Misere, misere);
                ASSERT_TRUE(PositionValide(n, c));
                ASSERT_GE(std::count_if(c.begin() + 1, c.end(), [](int x) { return x > 0; }), 2);
                ASSERT_EQ(GagnantsParLesRegles(c, n, misere, analyse), 1);
                TComptes apres = c;
                apres[e.Solution.Ligne] -= e.Solution.Nombre;
                ASSERT_GE(apres[e.Solution.Ligne], 0);
                ASSERT_TRUE(PositionPerdante(apres, n, misere));
                EXPECT_EQ(e.Cote, CoteEnigme(TraitsEnigme(c, n, misere)));
            }
        }
    }
}

TEST(PuzzleGenerator, ReproducibleNearTheRatingAndNeverSeenLately) {
    // The same seed gives the same puzzle; the next seeds give others.
    const TEnigme a = GenererEnigme(7, false, 42, 1500, {});
    EXPECT_TRUE(a.Position == GenererEnigme(7, false, 42, 1500, {}).Position);
    int autres = 0;
    for (std::uint64_t g = 43; g < 53; ++g)
        autres += !(GenererEnigme(7, false, g, 1500, {}).Position == a.Position);
    EXPECT_GE(autres, 8);
    // Within the window wherever the board has puzzles of that rating.
    for (const double cote : {900.0, 1300.0, 1700.0, 2100.0})
        for (std::uint64_t g = 1; g <= 20; ++g)
            EXPECT_LE(std::fabs(GenererEnigme(9, g % 2 == 0, g, cote, {}).Cote - cote), FenetreCote)
                << cote << " seed " << g;
    // A run of 100 puzzles that each avoid the 100 before: never one seen, the rows moved
    // about included.
    std::vector<TPosition> vues;
    const auto vue = [&](const TPosition& p) {
        return std::any_of(vues.begin(), vues.end(),
                           [&](const TPosition& v) { return MemeEnigme(v, p); });
    };
    for (std::uint64_t g = 1; g <= 300; ++g) {
        const TEnigme e = GenererEnigme(5, true, g, 1200, vues);
        ASSERT_FALSE(vue(e.Position)) << g;
        vues.push_back(e.Position);
        if (vues.size() > 100)
            vues.erase(vues.begin());
    }
}

TEST(PuzzleGenerator, EverySmallPuzzleSeen) {
    // Three rows hold few puzzles: once all were seen, the one seen first comes back.
    std::vector<TPosition> vues;
    for (std::uint64_t g = 1; g <= 2000 && vues.size() < 100; ++g) {
        const TEnigme e = GenererEnigme(3, false, g, 1000, vues);
        if (std::any_of(vues.begin(), vues.end(),
                        [&](const TPosition& v) { return MemeEnigme(v, e.Position); })) {
            EXPECT_TRUE(MemeEnigme(e.Position, vues.front()));
            return;
        }
        vues.push_back(e.Position);
    }
    FAIL() << "the three rows never ran out of puzzles";
}

// One puzzle whatever rows hold it: the same pattern under the same rule.
TEST(PuzzleGenerator, APuzzleIsItsPatternAndRule) {
    const TPosition a{5, comptes({0, 1, 2, 0, 4}), false};
    const TPosition b{5, comptes({1, 0, 0, 2, 4}), false};
    const TPosition c{5, comptes({0, 1, 2, 0, 4}), true};
    const TPosition d{7, comptes({0, 0, 0, 1, 2, 4, 0}), false};
    const TPosition e{5, comptes({1, 1, 1, 0, 2}), false};
    const TPosition f{5, comptes({1, 0, 1, 1, 2}), false};
    EXPECT_EQ(MotifEnigme(b.Comptes, 5), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(MemeEnigme(a, b));
    EXPECT_TRUE(MemeEnigme(a, d));
    EXPECT_TRUE(MemeEnigme(e, f));
    EXPECT_FALSE(MemeEnigme(a, c));
    EXPECT_FALSE(MemeEnigme(a, e));
}

// Variety: of 200 seeded puzzles of each size and rule, drawn for a learner whose rating
// follows the answers (here, a walk over the model's range) and avoiding the last 100 as
// the puzzle mode does, the share of distinct patterns. Three rows have few puzzles at all.
TEST(PuzzleGenerator, PuzzlesDifferInSubstance) {
    for (const bool misere : {false, true})
        for (int n = NbLignesMin; n <= NbLignesJeu; ++n) {
            std::vector<TPosition> vues;
            std::vector<std::vector<int>> motifs;
            int premiereLigne = 0;
            for (std::uint64_t g = 1; g <= 200; ++g) {
                const double cote = 900 + double((g * 37) % 900);
                const TEnigme e =
                    GenererEnigme(n, misere, g * 104729 + std::uint64_t(n), cote, vues);
                vues.push_back(e.Position);
                if (vues.size() > 100)
                    vues.erase(vues.begin());
                motifs.push_back(MotifEnigme(e.Position.Comptes, n));
                premiereLigne += e.Position.Comptes[1] > 0;
            }
            std::sort(motifs.begin(), motifs.end());
            const double part =
                double(std::unique(motifs.begin(), motifs.end()) - motifs.begin()) / 200;
            std::printf("[ variety  ] %d rows%s: %.0f %% distinct patterns, row 1 used in %d %%\n",
                        n, misere ? " misere" : "", part * 100, premiereLigne / 2);
            EXPECT_GE(part, n == 3 ? 0.05 : n == 4 ? 0.3 : 0.5) << n << (misere ? " misere" : "");
        }
}

} // namespace
