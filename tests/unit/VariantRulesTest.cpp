// The pure rules of the variants: the heaps of a row and the moves a rule allows on them,
// the mex, the Grundy values of Kayles and Dawson's Kayles against the published sequences
// (OEIS A002186, A002187) with their periods, subtraction sets computed by hand, the
// Guy-Smith test's reach, and the misère search's bound.
#include "Regles.h"
#include "game/JeuParfait.h"
#include "game/SelectionVariante.h"
#include "game/Tas.h"
#include "game/Variante.h"

#include <gtest/gtest.h>

namespace {

TEST(VariantRules, HeapsOfARowAreItsRunsOfPawns) {
    EXPECT_EQ(TasLigne(Places("o.oo.oo")), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(DebutsTas(Places("o.oo.oo")), (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(TasLigne(Places("..ooooooooooooooo")), (std::vector<int>{15}));
    EXPECT_EQ(DebutsTas(Places("..ooooooooooooooo")), (std::vector<int>{3}));
    EXPECT_TRUE(TasLigne(0).empty());
    // Nim, a subtraction set and Moore play a row as one heap, gaps or not.
    TPositionVariante p;
    p.NbLignes = 4;
    p.Places[4] = Places("o.oo.oo");
    EXPECT_EQ(TasPosition(Kayles(), p), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(TasPosition(Soustraction({1, 3}), p), (std::vector<int>{5}));
}

TEST(VariantRules, LegalMovesOfEachFamily) {
    TPositionVariante p;
    p.NbLignes = 4;
    p.Places[3] = Places("ooo.o");
    p.Places[4] = Places("ooooooo");
    struct Cas {
        TRegle regle;
        TCoupVariante coup;
        bool legal;
    } cas[] = {
        {TRegle{}, {{{4, 7, 0}}}, true},
        {TRegle{}, {{{4, 8, 0}}}, false},            // more than the row holds
        {TRegle{}, {{{4, 2, 3}}}, false},            // Nim takes counts, not places
        {TRegle{}, {{{3, 1, 0}, {4, 1, 0}}}, false}, // one row only
        {Soustraction({1, 3, 4}), {{{4, 3, 0}}}, true},
        {Soustraction({1, 3, 4}), {{{4, 2, 0}}}, false},
        {Kayles(), {{{4, 2, 3}}}, true},  // from the middle: leaves 2 and 3
        {Kayles(), {{{4, 3, 3}}}, false}, // three pawns
        {Kayles(), {{{3, 2, 3}}}, false}, // across the gap
        {Kayles(), {{{3, 1, 5}}}, true},  // the lone pawn
        {Kayles(), {{{4, 1, 0}}}, false},
        {Kayles(), {{{4, 32, 1}}}, false},      // past the row, as a file may say
        {Kayles(), {{{4, 1, 40}}}, false},      // an octal taking names its place
        {DawsonKayles(), {{{4, 1, 1}}}, false}, // exactly two
        {DawsonKayles(), {{{3, 2, 2}}}, true},  // the run of three, leaving one
        {DawsonEchecs(), {{{4, 1, 1}}}, false}, // one pawn only when it is a whole heap
        {DawsonEchecs(), {{{3, 1, 5}}}, true},
        {Moore(2), {{{3, 1, 0}, {4, 7, 0}}}, true},
        {Moore(2), {{{4, 1, 0}, {3, 1, 0}}}, false},            // rows ascending
        {Moore(2), {{{2, 1, 0}, {3, 1, 0}, {4, 1, 0}}}, false}, // k + 1 rows
        {Moore(2), {{{2, 1, 0}}}, false},                       // an empty row
        {Moore(2), {}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.regle.Famille) << " row "
                                        << (c.coup.Prises.empty() ? 0 : c.coup.Prises[0].Ligne));
        EXPECT_EQ(CoupLegal(c.regle, p, c.coup), c.legal);
        if (c.legal) {
            const auto coups = CoupsLegaux(c.regle, p);
            EXPECT_NE(std::find(coups.begin(), coups.end(), c.coup), coups.end());
        }
    }
    // Every move CoupsLegaux lists is legal.
    for (const TRegle& r : {TRegle{}, Soustraction({2, 5}), Kayles(), DawsonEchecs(), Moore(3)})
        for (const TCoupVariante& coup : CoupsLegaux(r, p))
            EXPECT_TRUE(CoupLegal(r, p, coup));
}

TEST(VariantRules, ASelectionIsOneLegalMoveOrSaysWhyNot) {
    TPositionVariante p;
    p.NbLignes = 4;
    p.Places[2] = Places("ooo");
    p.Places[3] = Places("ooo.o");
    p.Places[4] = Places("ooooooo");
    using R = TRefusSelection;
    struct Cas {
        TRegle regle;
        const char* ligne3;
        const char* ligne4;
        R refus;
        TCoupVariante coup;
    } cas[] = {
        {TRegle{}, "", "", R::Vide, {}},
        {TRegle{}, "", "o.o.o", R::Aucun, {{{4, 3, 0}}}}, // Nim: any pawns of one row
        {TRegle{}, "o", "o", R::PlusieursLignes, {}},
        {TRegle{}, "...o", "", R::PionAbsent, {}},
        {Soustraction({1, 3}), "", "oo", R::HorsEnsemble, {}},
        {Soustraction({1, 3}), "", "o.oo", R::Aucun, {{{4, 3, 0}}}},
        {Kayles(), "", "..oo", R::Aucun, {{{4, 2, 3}}}},
        {Kayles(), "", "o.o", R::NonAdjacents, {}},
        {Kayles(), "", "ooo", R::CoupInterdit, {}},
        {Kayles(), "..o.o", "", R::NonAdjacents, {}}, // across the gap
        {DawsonKayles(), "....o", "", R::CoupInterdit, {}},
        {Moore(2), "o", "oooo", R::Aucun, {{{3, 1, 0}, {4, 4, 0}}}},
        {Moore(2), "o..", "o", R::Aucun, {{{3, 1, 0}, {4, 1, 0}}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.ligne3 << " / " << c.ligne4);
        TPositionVariante selection;
        selection.NbLignes = 4;
        selection.Places[3] = Places(c.ligne3);
        selection.Places[4] = Places(c.ligne4);
        const TJugementSelection j = JugerSelection(c.regle, p, selection);
        EXPECT_EQ(j.Refus, c.refus);
        EXPECT_EQ(j.Coup.has_value(), c.refus == R::Aucun);
        if (j.Coup) {
            EXPECT_EQ(*j.Coup, c.coup);
            EXPECT_TRUE(CoupLegal(c.regle, p, *j.Coup));
        }
    }
    TPositionVariante trois;
    trois.NbLignes = 4;
    trois.Places[2] = Places("o");
    trois.Places[3] = Places("o");
    trois.Places[4] = Places("o");
    EXPECT_EQ(JugerSelection(Moore(2), p, trois).Refus, R::TropDeLignes);
}

TEST(VariantRules, AMoveFromTheMiddleLeavesAGap) {
    TPositionVariante p = PyramideVariante(4);
    p = Appliquer(p, {{{4, 2, 3}}});
    EXPECT_EQ(p.Places[4], Places("oo..ooo"));
    EXPECT_EQ(TasPosition(Kayles(), p), (std::vector<int>{1, 3, 5, 2, 3}));
    // Without a place, the leftmost pawns go, wherever they are.
    p = Appliquer(p, {{{4, 3, 0}}});
    EXPECT_EQ(p.Places[4], Places(".....oo"));
    EXPECT_EQ(ComptesVariante(p), (TComptes{0, 1, 3, 5, 2}));
}

TEST(VariantRules, TheEndIsWhenNoMoveIsLeft) {
    TComptes uns{0, 1, 1, 1};
    EXPECT_FALSE(PartieFinie(TRegle{}, PositionDeComptes(3, uns)));
    EXPECT_TRUE(PartieFinie(DawsonKayles(), PositionDeComptes(3, uns)));
    EXPECT_TRUE(PartieFinie(Soustraction({2, 5}), PositionDeComptes(3, uns)));
    EXPECT_TRUE(PartieFinie(Moore(2), PositionDeComptes(3, TComptes{})));
}

TEST(VariantRules, Mex) {
    EXPECT_EQ(Mex({}), 0);
    EXPECT_EQ(Mex({0, 1, 3}), 2);
    EXPECT_EQ(Mex({1, 2}), 0);
    EXPECT_EQ(Mex({2, 0, 0, 1, 1}), 3);
}

// OEIS A002186, Kayles (0.77), heaps of 0 to 104 pawns.
const std::vector<int> A002186 = {0, 1, 2, 3, 1, 4, 3, 2, 1, 4, 2, 6, 4, 1, 2, 7, 1, 4, 3, 2, 1,
                                  4, 6, 7, 4, 1, 2, 8, 5, 4, 7, 2, 1, 8, 6, 7, 4, 1, 2, 3, 1, 4,
                                  7, 2, 1, 8, 2, 7, 4, 1, 2, 8, 1, 4, 7, 2, 1, 4, 2, 7, 4, 1, 2,
                                  8, 1, 4, 7, 2, 1, 8, 6, 7, 4, 1, 2, 8, 1, 4, 7, 2, 1, 8, 2, 7,
                                  4, 1, 2, 8, 1, 4, 7, 2, 1, 8, 2, 7, 4, 1, 2, 8, 1, 4, 7, 2, 1};
// OEIS A002187, Dawson's chess (0.137), heaps of 0 to 131; Dawson's Kayles (0.07) has
// a(n - 1).
const std::vector<int> A002187 = {0, 1, 1, 2, 0, 3, 1, 1, 0, 3, 3, 2, 2, 4, 0, 5, 2, 2, 3, 3, 0, 1,
                                  1, 3, 0, 2, 1, 1, 0, 4, 5, 2, 7, 4, 0, 1, 1, 2, 0, 3, 1, 1, 0, 3,
                                  3, 2, 2, 4, 4, 5, 5, 2, 3, 3, 0, 1, 1, 3, 0, 2, 1, 1, 0, 4, 5, 3,
                                  7, 4, 8, 1, 1, 2, 0, 3, 1, 1, 0, 3, 3, 2, 2, 4, 4, 5, 5, 9, 3, 3,
                                  0, 1, 1, 3, 0, 2, 1, 1, 0, 4, 5, 3, 7, 4, 8, 1, 1, 2, 0, 3, 1, 1,
                                  0, 3, 3, 2, 2, 4, 4, 5, 5, 9, 3, 3, 0, 1, 1, 3, 0, 2, 1, 1, 0, 4};

TEST(VariantRules, OctalValuesMatchThePublishedSequences) {
    TTableGrundy kayles(Kayles());
    EXPECT_EQ(kayles.Valeurs(104), A002186);

    TTableGrundy echecs(DawsonEchecs());
    EXPECT_EQ(echecs.Valeurs(131), A002187);

    TTableGrundy dawson(DawsonKayles());
    std::vector<int> decale = {0};
    decale.insert(decale.end(), A002187.begin(), A002187.end() - 1);
    EXPECT_EQ(dawson.Valeurs(131), decale);
}

TEST(VariantRules, OctalPeriodsByTheGuySmithTest) {
    // Published: Kayles has period 12, its last exception at 70; Dawson's chess period 34,
    // its last at 51, and Dawson's Kayles the same one heap later.
    struct Cas {
        TRegle regle;
        TPeriode periode;
    } cas[] = {{Kayles(), {12, 71}}, {DawsonEchecs(), {34, 52}}, {DawsonKayles(), {34, 53}}};
    for (const Cas& c : cas) {
        TTableGrundy table(c.regle);
        // The test compares n0 <= n < 2 n0 + p + t (t = 2 or 3), each with n + p.
        const int t = int(c.regle.Chiffres.size());
        const int besoin = 2 * c.periode.Debut + 2 * c.periode.Periode + t - 1;
        EXPECT_EQ(PeriodeProuvee(c.regle, table.Valeurs(besoin)), c.periode);
        std::vector<int> court = table.Valeurs(besoin);
        court.pop_back();
        EXPECT_EQ(PeriodeProuvee(c.regle, court), std::nullopt) << "proven too early";
    }
}

TEST(VariantRules, SubtractionSetsComputedByHand) {
    // g(n) = mex of g(n - s) for s in the set, s <= n, worked out on paper.
    struct Cas {
        std::vector<int> ensemble;
        std::vector<int> valeurs; // heaps of 0 to 14
        TPeriode periode;
    } cas[] = {
        {{1, 2, 3}, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2}, {4, 0}},
        {{1, 3, 4}, {0, 1, 0, 1, 2, 3, 2, 0, 1, 0, 1, 2, 3, 2, 0}, {7, 0}},
        {{2, 5}, {0, 0, 1, 1, 0, 2, 1, 0, 0, 1, 1, 0, 2, 1, 0}, {7, 0}},
    };
    for (const Cas& c : cas) {
        TTableGrundy table(Soustraction(c.ensemble));
        EXPECT_EQ(table.Valeurs(14), c.valeurs);
        EXPECT_EQ(PeriodeProuvee(table.Regle(), table.Valeurs(14)), c.periode);
    }
    // Nim's values are the heaps themselves, never periodic.
    TTableGrundy nim{TRegle{}};
    EXPECT_EQ(nim.Valeurs(5), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(PeriodeProuvee(TRegle{}, nim.Valeurs(100)), std::nullopt);
}

TEST(VariantRules, MisereSearchKeepsToItsBound) {
    TRegle kayles = Kayles();
    kayles.Misere = true;
    TRechercheMisere petite(kayles, 100);
    EXPECT_EQ(petite.Perdante({17, 15, 13}), std::nullopt);
    EXPECT_LE(petite.Taille(), 100u);
    EXPECT_EQ(petite.Perdante({18}), std::nullopt); // past the largest row

    TRechercheMisere recherche(kayles);
    // One pawn: taking it loses. Two apart: the second player takes the last.
    EXPECT_EQ(recherche.Perdante({1}), true);
    EXPECT_EQ(recherche.Perdante({1, 1}), false);
    EXPECT_EQ(recherche.Perdante({}), false);

    EXPECT_TRUE(MisereJouable(kayles, 5));
    EXPECT_FALSE(MisereJouable(kayles, 9));
    EXPECT_TRUE(MisereJouable(TRegle{}, 9));
    EXPECT_TRUE(MisereJouable(Moore(3), 9));
}

} // namespace
