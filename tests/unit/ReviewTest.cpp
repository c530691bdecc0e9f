// The review of a game: every move's verdict agrees with the retrograde table of won and
// lost positions under both rules, the winning move it names wins, each player's first
// thrown-away win is marked, and a finished game is decided where its loser last let the
// win go, or held by the winner from the start. Under the variants the same against a
// search that knows only the moves, the moves written in the record's notation.
#include "TablePerdantes.h"
#include "board/TextesRevue.h"
#include "game/CodeVariante.h"
#include "game/RechercheNaive.h"
#include "game/Revue.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using table_perdantes::Perdue;

TComptes Pyramide(int n) {
    TComptes c{};
    for (int i = 1; i <= n; ++i)
        c[i] = 2 * i - 1;
    return c;
}

// A move of count pawns from a row, as the history keeps it: the pawns' numbers do not
// matter to the review, only how many.
TCoup Coup(int tour, int joueur, int ligne, int nombre) {
    TCoup coup;
    coup.Tour = tour;
    coup.Joueur = joueur;
    coup.Genre = joueur == 1 ? tjHumain : tjPCExpert;
    coup.Ligne = ligne;
    for (int i = 1; i <= nombre; ++i)
        coup.Pions.push_back(i);
    return coup;
}

// The moves {row, count} played in turn from a full pyramid, player 1 first; the rows left.
struct PartieJouee {
    std::vector<TCoup> joues;
    TComptes fin;
};
PartieJouee Jouer(int n, const std::vector<std::pair<int, int>>& coups) {
    PartieJouee p{{}, Pyramide(n)};
    for (const auto& [ligne, nombre] : coups) {
        const int tour = int(p.joues.size()) + 1;
        p.joues.push_back(Coup(tour, tour % 2 == 1 ? 1 : 2, ligne, nombre));
        p.fin[ligne] -= nombre;
    }
    return p;
}

// Each verdict as a letter (G wins, L throws the win away, S no winning move), a star
// after a first thrown-away win.
std::string Lettres(const TRevue& revue) {
    std::string s;
    for (const TCoupJuge& c : revue.Coups) {
        s += c.Verdict == TVerdict::Gagne ? 'G' : c.Verdict == TVerdict::LaisseGain ? 'L' : 'S';
        if (c.Premiere)
            s += '*';
    }
    return s;
}

TEST(Review, VerdictsMarksAndDecisionOfKnownGames) {
    using N = TDecision::Nature;
    struct Cas {
        int n;
        std::vector<std::pair<int, int>> coups;
        bool misere;
        const char* lettres;
        TDecision decision;
    };
    // 1 3 5 7 9: take the 9 (wins), 7; 1 3 5: take 3, 2; 1 1 2: taking one leaves 1 1 1,
    // a loss under the normal rule (take the 2) and the win under misère.
    const std::vector<std::pair<int, int>> uneErreur = {{5, 9}, {4, 7}, {3, 3}, {2, 2},
                                                        {3, 1}, {1, 1}, {2, 1}, {3, 1}};
    const Cas cas[] = {
        {5, uneErreur, false, "GSGSL*GSG", {N::Laissee, 1, 1, 4}},
        {5, uneErreur, true, "GSGSGSGS", {N::Tenue, 1, 1, -1}},
        // Both throw the win away in turn; player 2 is the last to, at once.
        {3, {{3, 1}, {2, 3}, {3, 3}, {1, 1}, {3, 1}}, false, "L*L*GSG", {N::Laissee, 2, 2, 1}},
        // The first move loses at once: player 2 holds the win from move 2.
        {4,
         {{4, 1}, {1, 1}, {3, 5}, {4, 3}, {2, 3}, {4, 3}},
         false,
         "SGSGSG",
         {N::Tenue, 2, 2, -1}},
        // Not over: no decision yet.
        {5, {{5, 9}, {4, 7}}, false, "GS", {}},
    };
    for (const Cas& c : cas) {
        const PartieJouee p = Jouer(c.n, c.coups);
        const TRevue revue = Revoir(p.fin, c.n, p.joues, c.misere);
        SCOPED_TRACE(c.lettres);
        EXPECT_EQ(Lettres(revue), c.lettres);
        EXPECT_EQ(revue.Decision, c.decision);
    }
    // The line of a thrown-away win names the winning move, and carries the move's player
    // and kind.
    const PartieJouee p = Jouer(5, uneErreur);
    const TRevue revue = Revoir(p.fin, 5, p.joues, false);
    const TCoupJuge& cinq = revue.Coups[4];
    EXPECT_EQ(cinq.Numero, 5);
    EXPECT_EQ(cinq.Joueur, 1);
    EXPECT_EQ(cinq.Genre, tjHumain);
    EXPECT_EQ(std::make_pair(cinq.Ligne, cinq.Nombre), std::make_pair(3, 1));
    EXPECT_EQ(std::make_pair(cinq.LigneGagnante, cinq.NombreGagnant), std::make_pair(3, 2));
}

// A whole game from a full pyramid of 3 to 7 rows between a random player and a perfect
// one that follows the table, or two random players, as the seed says.
struct PartieHasard {
    int n = 0;
    std::vector<TCoup> joues;
    int dernier = 0; // who took the last pawn
};
PartieHasard JouerAuHasard(unsigned graine, bool misere) {
    std::mt19937 hasard(graine);
    PartieHasard p;
    p.n = 3 + int(graine % 5);
    const bool parfait[3] = {false, graine % 3 == 0, graine % 3 == 1};
    TComptes c = Pyramide(p.n);
    for (int tour = 1, joueur = 1, reste = p.n * p.n; reste > 0; ++tour, joueur = 3 - joueur) {
        std::pair<int, int> coup{0, 0}; // row, count
        for (int i = 1; parfait[joueur] && i <= p.n && coup.second == 0; ++i)
            for (int k = 1; k <= c[i] && coup.second == 0; ++k) {
                TComptes apres = c;
                apres[i] -= k;
                if (Perdue(apres, misere))
                    coup = {i, k};
            }
        if (coup.second == 0) {
            std::vector<int> lignes;
            for (int i = 1; i <= p.n; ++i)
                if (c[i] > 0)
                    lignes.push_back(i);
            coup.first = lignes[hasard() % lignes.size()];
            coup.second = 1 + int(hasard() % unsigned(c[coup.first]));
        }
        p.joues.push_back(Coup(tour, joueur, coup.first, coup.second));
        c[coup.first] -= coup.second;
        reste -= coup.second;
        p.dernier = joueur;
    }
    return p;
}

// Each verdict is the table's, the named move wins by the table, the marks fall on each
// player's first thrown-away win, and the decision names the loser when a win was thrown
// away, else the winner.
TEST(Review, WholeGamesAgainstTheRetrogradeTable) {
    for (const bool misere : {false, true}) {
        SCOPED_TRACE(misere ? "misere" : "normal");
        for (unsigned graine = 1; graine <= 300; ++graine) {
            const PartieHasard p = JouerAuHasard(graine, misere);
            const TRevue revue = Revoir(TComptes{}, p.n, p.joues, misere);
            ASSERT_EQ(revue.Coups.size(), p.joues.size());
            TComptes avant = Pyramide(p.n);
            bool marque[3] = {false, false, false};
            int derniereErreur = -1;
            for (std::size_t k = 0; k < p.joues.size(); ++k) {
                const TCoupJuge& j = revue.Coups[k];
                TComptes apres = avant;
                apres[j.Ligne] -= j.Nombre;
                const TVerdict attendu = Perdue(avant, misere)   ? TVerdict::SansGain
                                         : Perdue(apres, misere) ? TVerdict::Gagne
                                                                 : TVerdict::LaisseGain;
                ASSERT_EQ(j.Verdict, attendu) << "seed " << graine << " move " << k + 1;
                if (j.Verdict == TVerdict::LaisseGain) {
                    TComptes gagnant = avant;
                    ASSERT_TRUE(j.NombreGagnant >= 1 && j.NombreGagnant <= avant[j.LigneGagnante]);
                    gagnant[j.LigneGagnante] -= j.NombreGagnant;
                    EXPECT_TRUE(Perdue(gagnant, misere)) << "seed " << graine;
                    EXPECT_EQ(j.Premiere, !marque[j.Joueur]) << "seed " << graine;
                    marque[j.Joueur] = true;
                    derniereErreur = int(k);
                } else {
                    EXPECT_FALSE(j.Premiere);
                }
                avant = apres;
            }
            // Whoever took the last pawn wins, or loses under misère.
            const int gagnant = misere ? 3 - p.dernier : p.dernier;
            const TDecision& d = revue.Decision;
            if (derniereErreur >= 0) {
                EXPECT_EQ(d.Sorte, TDecision::Nature::Laissee);
                EXPECT_EQ(d.Joueur, 3 - gagnant) << "seed " << graine;
                EXPECT_EQ(d.Coup, derniereErreur);
                EXPECT_LE(d.Depuis, revue.Coups[std::size_t(derniereErreur)].Numero);
            } else {
                EXPECT_EQ(d.Sorte, TDecision::Nature::Tenue);
                EXPECT_EQ(d.Joueur, gagnant) << "seed " << graine;
            }
        }
    }
}

TEST(Review, VariantGamesJudgedByASearchThatKnowsOnlyTheMoves) {
    TRegle soustraction;
    soustraction.Famille = TFamille::Soustraction;
    soustraction.Ensemble = {1, 3, 4};
    soustraction.Misere = true;
    TRegle moore;
    moore.Famille = TFamille::Moore;
    TRegle dawson = DawsonKayles();
    dawson.Misere = true;
    for (const TRegle& regle : {Kayles(), soustraction, moore, dawson}) {
        TJeuParfait jeu(regle);
        TRechercheNaive naive(regle);
        for (unsigned graine = 1; graine <= 15; ++graine) {
            // A game of random moves on four rows, player 1 first.
            std::mt19937 hasard(graine);
            const TPositionVariante depart = PyramideVariante(4);
            TPositionVariante p = depart;
            std::vector<TCoupRevue> joues;
            for (std::vector<TCoupVariante> coups; !(coups = CoupsLegaux(regle, p)).empty();) {
                const TCoupVariante coup = coups[hasard() % coups.size()];
                const int tour = int(joues.size()) + 1;
                joues.push_back({coup, 2 - tour % 2, tour, tjHumain});
                p = Appliquer(p, coup);
            }
            const TRevue revue = RevoirVariante(jeu, depart, joues);
            ASSERT_EQ(revue.Coups.size(), joues.size());
            p = depart;
            bool marque[3] = {false, false, false};
            for (std::size_t k = 0; k < joues.size(); ++k) {
                const TCoupJuge& j = revue.Coups[k];
                const TPositionVariante apres = Appliquer(p, joues[k].Coup);
                const TVerdict attendu = naive.Perdante(p)       ? TVerdict::SansGain
                                         : naive.Perdante(apres) ? TVerdict::Gagne
                                                                 : TVerdict::LaisseGain;
                EXPECT_EQ(j.Verdict, attendu) << "seed " << graine << " move " << k;
                EXPECT_EQ(j.Coup, joues[k].Coup);
                if (j.Verdict == TVerdict::LaisseGain) {
                    ASSERT_TRUE(CoupLegal(regle, p, j.Gagnant));
                    EXPECT_TRUE(naive.Perdante(Appliquer(p, j.Gagnant))) << "seed " << graine;
                    EXPECT_EQ(j.Premiere, !marque[j.Joueur]);
                    marque[j.Joueur] = true;
                }
                p = apres;
            }
            EXPECT_NE(revue.Decision.Sorte, TDecision::Nature::Aucune);
        }
    }
}

TEST(Review, AVariantsMovesAreWrittenInTheRecordsNotation) {
    TJeuParfait jeu(Kayles());
    // Heaps 1, 3, 5: worth 1 ^ 3 ^ 4 = 6. Taking the lone pawn leaves 3 and 5, worth 7: the
    // win thrown away.
    const TRevue revue =
        RevoirVariante(jeu, PyramideVariante(3), {{{{{1, 1, 1}}}, 1, 1, tjHumain}});
    ASSERT_EQ(revue.Coups.size(), 1u);
    const TCoupJuge& c = revue.Coups.front();
    EXPECT_EQ(c.Verdict, TVerdict::LaisseGain);
    EXPECT_EQ(TexteCoupJuge(TTextesRevue{}, c),
              QString::fromUtf8("1. Joueur 1 (Humain) — joue 1:1@1 — laisse la victoire : il "
                                "fallait jouer %1 (première victoire laissée)")
                  .arg(TexteCoupVariante(c.Gagnant)));
    TRevue finie = revue;
    finie.Decision = {TDecision::Nature::Laissee, 1, 1, 0};
    EXPECT_EQ(TexteDecision(TTextesRevue{}, finie),
              QString::fromUtf8("Joueur 1 a laissé au coup 1 la victoire qu'il tenait (1:1@1 ; il "
                                "fallait jouer %1).")
                  .arg(TexteCoupVariante(c.Gagnant)));
}

} // namespace
