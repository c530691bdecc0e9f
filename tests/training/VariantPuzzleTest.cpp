// Puzzles under every rule: every puzzle of a seeded run, for each family and both endings,
// has exactly one winning move by a search that knows only the moves (moves that leave a
// row's heaps alike counted once); the rating counts what makes each family hard and gives
// Nim's puzzles today's ratings; the generator is reproducible and avoids the puzzles seen.
#include "game/MotsRegle.h"
#include "game/RechercheNaive.h"
#include "training/EnigmesVariantes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

TRegle Regle(const char* mots) {
    const std::optional<TRegle> r = LireMotsRegle(QString::fromLatin1(mots));
    EXPECT_TRUE(r) << mots;
    return r.value_or(TRegle{});
}

TPositionVariante Position(const char* code) {
    const std::optional<TPositionRegle> p = LireCodeVariante(QString::fromLatin1(code));
    EXPECT_TRUE(p) << code;
    return p ? p->Position : TPositionVariante{};
}

// The position with each row's heaps from the smallest, wherever they stood in the row.
std::vector<std::vector<int>> Rangee(const TPositionVariante& p) {
    std::vector<std::vector<int>> lignes;
    for (int i = 1; i <= p.NbLignes; ++i) {
        std::vector<int> tas = TasLigne(p.Places[std::size_t(i)]);
        std::sort(tas.begin(), tas.end());
        lignes.push_back(tas);
    }
    return lignes;
}

// Every seeded puzzle of 3 to 5 rows (4 for the octal games) has two rows holding pawns, and its
// solution is the search's only winning move up to the places of a row's heaps.
TEST(VariantPuzzles, OneWinningMoveByTheSearch) {
    const char* const regles[] = {"sub:1,2,3",        "sub:1,3,4",      "kayles",
                                  "dawson",           "octal:0.6",      "moore:2",
                                  "moore:3",          "kayles misere",  "dawson misere",
                                  "sub:1,3,4 misere", "moore:2 misere", "misere"};
    for (const char* mots : regles) {
        const TRegle regle = Regle(mots);
        TRechercheNaive naive(regle);
        TJeuParfait jeu(regle);
        // Octal games' positions hold every layout of their places: 4 rows keep the search short.
        for (int n = 3; n <= (regle.Famille == TFamille::Octal ? 4 : 5); ++n) {
            for (std::uint64_t graine = 0; graine < 12; ++graine) {
                SCOPED_TRACE(testing::Message() << mots << ", " << n << " rows, seed " << graine);
                const std::optional<TEnigmeVariante> e =
                    GenererEnigmeVariante(jeu, n, graine, 800 + 150 * double(graine), {});
                ASSERT_TRUE(e);
                const TPositionVariante& p = e->Position.Position;
                EXPECT_EQ(e->Position.Regle, regle);
                EXPECT_EQ(p.NbLignes, n);
                EXPECT_GE(std::count_if(p.Places.begin(), p.Places.end(),
                                        [](std::uint32_t l) { return l != 0; }),
                          2);
                ASSERT_TRUE(CoupLegal(regle, p, e->Solution));
                const auto attendue = Rangee(Appliquer(p, e->Solution));
                EXPECT_TRUE(naive.Perdante(Appliquer(p, e->Solution)));
                for (const TCoupVariante& coup : CoupsLegaux(regle, p)) {
                    const TPositionVariante apres = Appliquer(p, coup);
                    if (naive.Perdante(apres)) {
                        EXPECT_EQ(Rangee(apres), attendue) << TexteCoupVariante(coup).toStdString();
                    }
                }
            }
        }
    }
}

// Taking one pawn from either end of a Kayles run of 5 is one answer, not two.
TEST(VariantPuzzles, MirrorMovesCountOnce) {
    TJeuParfait jeu(Kayles());
    const TPositionVariante p = Position("1 0 5 kayles");
    ASSERT_EQ(jeu.CoupsGagnants(p)->size(), 2u);
    const auto distincts = GagnantsDistincts(jeu, p);
    ASSERT_EQ(distincts->size(), 1u);
    EXPECT_EQ(TexteCoupVariante(distincts->front()), QStringLiteral("3:1@1"));
    ASSERT_TRUE(EnigmeVarianteDe(jeu, p));
}

// What each family adds to Nim's traits, read from positions worked out by hand.
TEST(VariantPuzzles, TraitsOfEachFamily) {
    const struct {
        const char* code;
        const char* solution;
        int trompeurs, tasEnPlus, lignesCoup;
        bool coupe, videTas, misereCherchee;
    } cas[] = {
        // Values 1 and 6 % 4 = 2: the heap of 6 is worth 2, and one pawn from it leaves 5,
        // worth 1 like the single pawn.
        {"1 0 0 6 sub:1,2,3", "4:1", 1, 0, 1, false, false, false},
        // Kayles 3 is worth 3: only the middle pawn leaves 1+1, worth 0, against 1+1.
        {"0 1+1 3 kayles", "3:1@2", 0, 1, 1, true, false, false},
        // Kayles 5 is worth 4, 4 worth 1: one pawn from an end of the 5 leaves 4 against 4.
        {"0 0 5 0 4 kayles", "3:1@1", 2, 0, 1, false, false, false},
        // Moore k = 2: 1, 1, 1 has three 1s in its column; the move takes from two rows.
        {"1 2 3 moore:2", "2:1+3:2", 0, 0, 2, false, false, false},
        // Dawson's Kayles misère, searched: only 1+1 from the 4 wins against the 3.
        {"0 3 4 dawson misere", "3:2@2", 2, 0, 1, true, false, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        const std::optional<TPositionRegle> p = LireCodeVariante(QString::fromLatin1(c.code));
        ASSERT_TRUE(p);
        TJeuParfait jeu(p->Regle);
        const auto gagnants = GagnantsDistincts(jeu, p->Position);
        ASSERT_TRUE(gagnants);
        ASSERT_EQ(gagnants->size(), 1u);
        EXPECT_EQ(TexteCoupVariante(gagnants->front()), QString::fromLatin1(c.solution));
        const TTraitsVariante t = TraitsVariante(jeu, p->Position, gagnants->front());
        EXPECT_EQ(t.Trompeurs, c.trompeurs);
        EXPECT_EQ(t.TasEnPlus, c.tasEnPlus);
        EXPECT_EQ(t.LignesCoup, c.lignesCoup);
        EXPECT_EQ(t.Coupe, c.coupe);
        EXPECT_EQ(t.VideTas, c.videTas);
        EXPECT_EQ(t.MisereCherchee, c.misereCherchee);
    }
}

// Nim's puzzles keep today's ratings, and each trait the other families add raises one.
TEST(VariantPuzzles, RatingExtendsNimsModel) {
    TJeuParfait normal{TRegle{}};
    TRegle misere;
    misere.Misere = true;
    TJeuParfait jeuMisere{misere};
    for (std::uint64_t graine = 0; graine < 40; ++graine) {
        const int n = 3 + int(graine % 7);
        const TEnigme e = GenererEnigme(n, graine % 2 == 1, graine, 1200, {});
        TJeuParfait& jeu = e.Position.Misere ? jeuMisere : normal;
        const TCoupVariante solution{{{e.Solution.Ligne, e.Solution.Nombre, 0}}};
        EXPECT_DOUBLE_EQ(
            CoteVariante(TraitsVariante(jeu, PositionDeComptes(n, e.Position.Comptes), solution)),
            e.Cote)
            << graine;
    }
    const TTraitsVariante base{3, 12, 0, 1, 0, true, false, 1, false, false, 0};
    const double cote = CoteVariante(base);
    TTraitsVariante plus[5] = {base, base, base, base, base};
    plus[0].Trompeurs = 1;
    plus[1].TasEnPlus = 1;
    plus[2].Coupe = true;
    plus[3].LignesCoup = 2;
    plus[4].MisereCherchee = true;
    for (const TTraitsVariante& t : plus)
        EXPECT_GT(CoteVariante(t), cote);
}

// One seed, one puzzle; a run that passes on the puzzles seen never repeats one while the
// board holds others, and keeps near the wanted rating.
TEST(VariantPuzzles, ReproducibleAndNew) {
    for (const char* mots : {"kayles", "sub:1,3,4", "moore:2"}) {
        SCOPED_TRACE(mots);
        TJeuParfait jeu(Regle(mots));
        const auto a = GenererEnigmeVariante(jeu, 7, 42, 1400, {});
        const auto b = GenererEnigmeVariante(jeu, 7, 42, 1400, {});
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->Position, b->Position);
        std::vector<TPositionRegle> vues;
        int proches = 0;
        for (std::uint64_t graine = 0; graine < 30; ++graine) {
            const auto e = GenererEnigmeVariante(jeu, 7, graine, 1400, vues);
            ASSERT_TRUE(e);
            for (const TPositionRegle& v : vues)
                EXPECT_FALSE(MemeEnigmeVariante(v, e->Position));
            proches += std::abs(e->Cote - 1400) <= FenetreCote;
            vues.push_back(e->Position);
        }
        EXPECT_GE(proches, 25);
    }
}

TEST(VariantPuzzles, SamePuzzleWhateverTheRowsOrder) {
    const struct {
        const char *a, *b;
        bool meme;
    } cas[] = {
        {"1 3 0 sub:1,2", "0 3 1 sub:1,2", true},         {"1 3 0 sub:1,2", "1 3 0 sub:1,3", false},
        {"1 0 1+2 0 kayles", "0 0 0 2+1+1 kayles", true}, // the heaps, whatever their rows
        {"1 0 1+2 kayles", "1 0 3 kayles", false},        {"1 3 0 moore:2", "0 3 1 moore:2", true},
        {"1 3 0 moore:2", "1 3 0 moore:2 misere", false},
    };
    for (const auto& c : cas) {
        const auto a = LireCodeVariante(QString::fromLatin1(c.a));
        const auto b = LireCodeVariante(QString::fromLatin1(c.b));
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_EQ(MemeEnigmeVariante(*a, *b), c.meme) << c.a << " " << c.b;
    }
}

} // namespace
