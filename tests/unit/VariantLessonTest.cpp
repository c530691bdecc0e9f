// The teaching view's lesson under every rule: a heap's value and its reason (its moves, the
// values they leave, the mex) against the published sequences of Kayles and Dawson's Kayles
// and a subtraction set worked out by hand; the sentence, the nim-sum and the position where
// the normal rule's advice loses against a search that knows only the moves, on every
// position of three rows; the heap explained, Moore's columns modulo k + 1 and its misère
// end game; and Nim's lesson, the one the Nim view shows.
#include "Comptes.h"
#include "Regles.h"
#include "game/LeconVariante.h"
#include "game/MotsRegle.h"
#include "game/RechercheNaive.h"

#include <gtest/gtest.h>

namespace {

TPositionVariante Rangees(std::vector<const char*> images) {
    TPositionVariante p;
    p.NbLignes = int(images.size());
    for (std::size_t i = 0; i < images.size(); ++i)
        p.Places[i + 1] = Places(images[i]);
    return p;
}

// OEIS A002186 (Kayles) and A002187 shifted by one (Dawson's Kayles), heaps of 0 to 17.
const std::vector<int> Kayles18 = {0, 1, 2, 3, 1, 4, 3, 2, 1, 4, 2, 6, 4, 1, 2, 7, 1, 4};
const std::vector<int> Dawson18 = {0, 0, 1, 1, 2, 0, 3, 1, 1, 0, 3, 3, 2, 2, 4, 0, 5, 2};

TEST(VariantLesson, AHeapsReasonEndsInItsPublishedValue) {
    struct Cas {
        TRegle regle;
        std::vector<int> valeurs;
    } cas[] = {
        {Kayles(), Kayles18},
        {DawsonKayles(), Dawson18},
        {Soustraction({2, 5}), {0, 0, 1, 1, 0, 2, 1, 0, 0, 1, 1, 0, 2, 1, 0, 0, 1, 1}},
    };
    for (Cas& c : cas) {
        TTableGrundy table(c.regle);
        for (int n = 0; n < int(c.valeurs.size()); ++n) {
            const TRaisonValeur r = ExpliquerValeur(table, n);
            EXPECT_EQ(r.Mex, c.valeurs[std::size_t(n)]) << MotsRegle(c.regle).toStdString() << n;
            // Every value the options leave is listed once, in order, and the mex is missing.
            EXPECT_TRUE(std::is_sorted(r.Valeurs.begin(), r.Valeurs.end()));
            EXPECT_EQ(std::adjacent_find(r.Valeurs.begin(), r.Valeurs.end()), r.Valeurs.end());
            EXPECT_EQ(std::count(r.Valeurs.begin(), r.Valeurs.end(), r.Mex), 0);
            for (const TOptionLecon& o : r.Options) {
                EXPECT_EQ(o.Prises + o.Gauche + o.Droite, n);
                EXPECT_EQ(o.Valeur,
                          c.valeurs[std::size_t(o.Gauche)] ^ c.valeurs[std::size_t(o.Droite)]);
            }
        }
    }
}

TEST(VariantLesson, AHeapsMovesWorkedOutByHand) {
    using O = TOptionLecon;
    struct Cas {
        TRegle regle;
        int taille;
        std::vector<O> options;
        std::vector<int> valeurs;
        int mex;
    } cas[] = {
        // Kayles, 4 pawns: one from the end (3) or next to it (2 + 1), two from the end (2)
        // or the middle (1 + 1): the values 3, 3, 2, 0 miss 1.
        {Kayles(), 4, {{1, 3, 0, 3}, {1, 2, 1, 3}, {2, 2, 0, 2}, {2, 1, 1, 0}}, {0, 2, 3}, 1},
        // Dawson's Kayles, 5 pawns: two from the end (3) or inside (2 + 1), both worth 1.
        {DawsonKayles(), 5, {{2, 3, 0, 1}, {2, 2, 1, 1}}, {1}, 0},
        {Soustraction({2, 5}), 7, {{2, 5, 0, 2}, {5, 2, 0, 1}}, {1, 2}, 0},
        {Soustraction({2, 5}), 1, {}, {}, 0},
        {TRegle{}, 2, {{1, 1, 0, 1}, {2, 0, 0, 0}}, {0, 1}, 2},
    };
    for (Cas& c : cas) {
        TTableGrundy table(c.regle);
        const TRaisonValeur r = ExpliquerValeur(table, c.taille);
        EXPECT_EQ(r.Options, c.options) << c.taille;
        EXPECT_EQ(r.Valeurs, c.valeurs) << c.taille;
        EXPECT_EQ(r.Mex, c.mex) << c.taille;
    }
}

// Every layout of pawns and gaps on three rows (every count for the rules that play rows).
template <typename F> void ChaquePosition(const TRegle& regle, F f) {
    for (std::uint32_t bits = 0; bits < (1u << 9); ++bits) {
        TPositionVariante p;
        p.NbLignes = 3;
        p.Places[1] = bits & 1;
        p.Places[2] = bits >> 1 & 7;
        p.Places[3] = bits >> 4 & 31;
        if (regle.Famille != TFamille::Octal && !(p == PositionDeComptes(3, ComptesVariante(p))))
            continue;
        f(p);
    }
}

std::vector<TRegle> ReglesTestees() {
    std::vector<TRegle> regles;
    for (const TRegle& r :
         {Soustraction({1, 3, 4}), Soustraction({2, 5}), Kayles(), DawsonKayles(), Moore(2)}) {
        regles.push_back(r);
        regles.push_back(Misere(r));
    }
    return regles;
}

TEST(VariantLesson, SentenceAgreesWithASearchThatKnowsOnlyTheMoves) {
    for (const TRegle& regle : ReglesTestees()) {
        SCOPED_TRACE(MotsRegle(regle).toStdString());
        TJeuParfait jeu(regle);
        TRechercheNaive naive(regle);
        ChaquePosition(regle, [&](const TPositionVariante& p) {
            const TLeconVariante l = CalculerLeconVariante(jeu, p, std::nullopt);
            const std::vector<TCoupVariante> coups = CoupsLegaux(regle, p);
            if (coups.empty()) {
                EXPECT_EQ(l.Phrase, TPhraseLecon::FinPartie);
                return;
            }
            const bool perdante = naive.Perdante(p);
            EXPECT_EQ(l.Phrase,
                      perdante ? TPhraseLecon::AucunCoupGagnant : TPhraseLecon::CoupGagnant);
            if (!perdante) {
                EXPECT_TRUE(naive.Perdante(Appliquer(p, *l.Coup)));
            }
            if (JeuDeTas(regle) && !regle.Misere) {
                EXPECT_EQ(l.SommeNim == 0, perdante);
            }
            // Each move selected: whether it wins, from what it leaves.
            for (const TCoupVariante& coup : coups) {
                const TLeconVariante s = CalculerLeconVariante(jeu, p, coup);
                EXPECT_EQ(s.Phrase, naive.Perdante(Appliquer(p, coup))
                                        ? TPhraseLecon::SelectionGagnante
                                        : TPhraseLecon::SelectionPerdante);
                EXPECT_EQ(s.Comptes, ComptesVariante(Appliquer(p, coup)));
            }
        });
    }
}

TEST(VariantLesson, TheNormalRulesLosingAdviceUnderMisereIsFoundWhereverItExists) {
    for (const TRegle& regle : {Soustraction({1, 3, 4}), Kayles(), DawsonKayles()}) {
        SCOPED_TRACE(MotsRegle(regle).toStdString());
        TJeuParfait jeu(Misere(regle));
        TRechercheNaive normale(regle);
        TRechercheNaive misere(Misere(regle));
        // Whether some move that the normal rule advises from p loses under misère.
        const auto conseilPerdant = [&](const TPositionVariante& p) {
            for (const TCoupVariante& c : CoupsLegaux(regle, p))
                if (normale.Perdante(Appliquer(p, c)) && !misere.Perdante(Appliquer(p, c)))
                    return true;
            return false;
        };
        int trouves = 0;
        ChaquePosition(regle, [&](const TPositionVariante& p) {
            const TLeconVariante l = CalculerLeconVariante(jeu, p, std::nullopt);
            EXPECT_EQ(l.Genre, TGenreLecon::MisereCherchee);
            bool existe = conseilPerdant(p);
            for (const TCoupVariante& c : CoupsLegaux(regle, p))
                existe = existe || conseilPerdant(Appliquer(p, c));
            ASSERT_EQ(l.ContreExemple.has_value(), existe);
            if (!existe)
                return;
            ++trouves;
            const TPositionVariante la =
                l.ContreExemple->Avant ? Appliquer(p, *l.ContreExemple->Avant) : p;
            const TPositionVariante apres = Appliquer(la, l.ContreExemple->Conseil);
            EXPECT_TRUE(normale.Perdante(apres));
            EXPECT_FALSE(misere.Perdante(apres));
        });
        EXPECT_GT(trouves, 0);
    }
    // One pawn: the normal rule takes it, and under misère whoever takes it loses.
    TJeuParfait kayles(Misere(Kayles()));
    const TLeconVariante l = CalculerLeconVariante(kayles, Rangees({"", "", "..o.."}), {});
    ASSERT_TRUE(l.ContreExemple);
    EXPECT_FALSE(l.ContreExemple->Avant);
    EXPECT_EQ(l.ContreExemple->Conseil, (TCoupVariante{{{3, 1, 3}}}));
}

TEST(VariantLesson, TheHeapExplainedIsSelectedPointedPlayedOrTheLargest) {
    const TPositionVariante p = Rangees({"o", "ooo", "oo.oo"});
    using T = TTasLecon;
    struct Cas {
        const char* quoi;
        TRegle regle;
        std::optional<TCoupVariante> selection;
        TPointLecon pointe;
        T explique;
        int option; // in the reason's list
    } cas[] = {
        // Kayles: one pawn from the middle of row 2 leaves 1 + 1, the option worth 0.
        {"selected", Kayles(), TCoupVariante{{{2, 1, 2}}}, {3, 5}, {2, 1, 3, 3}, 1},
        {"pointed", Kayles(), std::nullopt, {3, 5}, {3, 4, 2, 2}, -1},
        // Heaps 1, 3, 2, 2 are worth 1 ^ 3 ^ 2 ^ 2 = 2: two pawns of row 2 leave 1.
        {"the winning move's", Kayles(), std::nullopt, {}, {2, 1, 3, 3}, -1},
        {"a gap points at none", Kayles(), std::nullopt, {3, 3}, {2, 1, 3, 3}, -1},
        // A subtraction set plays rows: the pointed place is any of the row's.
        {"a row", Soustraction({1, 3, 4}), TCoupVariante{{{3, 3, 0}}}, {}, {3, 1, 4, 2}, 1},
    };
    for (const Cas& c : cas) {
        TJeuParfait jeu(c.regle);
        const TLeconVariante l = CalculerLeconVariante(jeu, p, c.selection, c.pointe);
        ASSERT_TRUE(l.Explique) << c.quoi;
        EXPECT_EQ(*l.Explique, c.explique) << c.quoi;
        EXPECT_EQ(l.Raison.Taille, c.explique.Taille) << c.quoi;
        EXPECT_EQ(l.OptionChoisie, c.option) << c.quoi;
    }
    // The heaps shown are what the selection leaves: row 2's pawn taken from the middle.
    TJeuParfait kayles(Kayles());
    const TLeconVariante l = CalculerLeconVariante(kayles, p, TCoupVariante{{{2, 1, 2}}});
    EXPECT_EQ(l.Tas, (std::vector<T>{
                         {1, 1, 1, 1}, {2, 1, 1, 1}, {2, 3, 1, 1}, {3, 1, 2, 2}, {3, 4, 2, 2}}));
    EXPECT_EQ(l.SommeNim, 1);
    // Every row keeps a line, an empty one worth 0; the columns fit the board's largest value.
    const TLeconVariante vide = CalculerLeconVariante(kayles, Rangees({"", "ooo", ""}), {});
    EXPECT_EQ(vide.Tas, (std::vector<T>{{1, 1, 0, 0}, {2, 1, 3, 3}, {3, 1, 0, 0}}));
    EXPECT_EQ(vide.NbColonnes, 3); // Kayles' heap of 5 is worth 4
}

TEST(VariantLesson, MooresColumnsModuloKPlusOneAndItsMisereEnd) {
    TJeuParfait moore(Moore(2));
    // 1, 3, 5 and 6: three 1s in the column of 1, two in those of 2 and 4.
    const TLeconVariante l =
        CalculerLeconVariante(moore, PositionDeComptes(4, comptes({1, 3, 5, 6})), {});
    EXPECT_EQ(l.Genre, TGenreLecon::Moore);
    EXPECT_EQ(l.NbColonnes, 3);
    const int uns[] = {3, 2, 2};
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(l.UnsDansColonne(b), uns[b]) << b;
        EXPECT_EQ(l.Reste(b), uns[b] % 3) << b;
    }
    EXPECT_EQ(l.Phrase, TPhraseLecon::CoupGagnant);

    struct Cas {
        std::vector<int> counts;
        TPhraseLecon phrase;
        bool exception;
        TLecon::FinMisere fin;
    } cas[] = {
        {{1, 0, 0}, TPhraseLecon::AucunCoupGagnant, false, TLecon::FinMisere::DernierPion},
        // Four single pawns, one more than a multiple of 3: every move leaves 3 or 2.
        {{1, 1, 1, 1}, TPhraseLecon::AucunCoupGagnant, false, TLecon::FinMisere::UnsImpairs},
        {{1, 1, 1}, TPhraseLecon::CoupGagnant, true, TLecon::FinMisere::Aucune},
        // Every winning move of 1, 3, 5 leaves single pawns; 3, 3, 3 is lost as under the
        // normal rule.
        {{1, 3, 5}, TPhraseLecon::CoupGagnant, true, TLecon::FinMisere::Aucune},
        {{0, 3, 3, 3}, TPhraseLecon::AucunCoupGagnant, false, TLecon::FinMisere::Aucune},
    };
    TJeuParfait misere(Moore(2, true));
    for (const Cas& c : cas) {
        const int n = int(c.counts.size());
        const TLeconVariante m =
            CalculerLeconVariante(misere, PositionDeComptes(n, comptes(c.counts)), {});
        const auto quoi = testing::PrintToString(c.counts);
        EXPECT_EQ(m.Phrase, c.phrase) << quoi;
        EXPECT_EQ(m.ExceptionMisere, c.exception) << quoi;
        EXPECT_EQ(m.Fin, c.fin) << quoi;
    }
}

TEST(VariantLesson, NimShowsItsLessonAsItAlwaysWas) {
    struct Cas {
        std::vector<int> counts;
        int ligneSel, nombreSel;
        bool misere;
    } cas[] = {{{1, 3, 5, 7, 9}, 0, 0, false},
               {{1, 1, 3}, 0, 0, true},
               {{1, 1, 3}, 3, 2, true},
               {{1, 3, 5, 7}, 4, 2, false},
               {{0, 0, 0}, 0, 0, false}};
    for (const Cas& c : cas) {
        const int n = int(c.counts.size());
        TRegle nim;
        nim.Misere = c.misere;
        TJeuParfait jeu(nim);
        std::optional<TCoupVariante> selection;
        if (c.ligneSel > 0)
            selection = TCoupVariante{{{c.ligneSel, c.nombreSel, 0}}};
        const TLeconVariante l =
            CalculerLeconVariante(jeu, PositionDeComptes(n, comptes(c.counts)), selection);
        const TLecon attendue =
            CalculerLecon(comptes(c.counts), n, c.ligneSel, c.nombreSel, c.misere);
        EXPECT_EQ(l.Genre, TGenreLecon::Nim);
        EXPECT_EQ(l.Nim.Comptes, attendue.Comptes);
        EXPECT_EQ(l.Nim.Phrase, attendue.Phrase);
        EXPECT_EQ(l.Nim.Ligne, attendue.Ligne);
        EXPECT_EQ(l.Nim.Nombre, attendue.Nombre);
        EXPECT_EQ(l.Nim.ExceptionMisere, attendue.ExceptionMisere);
        EXPECT_EQ(l.Nim.Fin, attendue.Fin);
        EXPECT_EQ(l.Nim.SommeNim, attendue.SommeNim);
    }
}

} // namespace
