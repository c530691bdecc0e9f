// "PC à ta mesure" grows with its player: the strength after tables of results, the games
// that move it (finished, without help, a human against it), and a simulated player whom it
// brings to win about half the games.
#include "game/Adaptatif.h"
#include "training/ForceAdaptatif.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

TPartieJouee Partie(TTypeJoueur j1, TTypeJoueur j2, int gagnant, bool assistee = false) {
    TPartieJouee p;
    p.Depart.NbLignes = 3;
    p.Depart.Comptes = {0, 1, 3, 5};
    p.Genres = {tjHumain, j1, j2};
    p.Gagnant = gagnant;
    p.Assistee = assistee;
    return p;
}

// 'G' a human win, 'P' a loss against it, as player 1.
double ForceApresSuite(const std::string& resultats) {
    TProgres progres;
    for (char r : resultats)
        NoterPartie(progres, Partie(tjHumain, tjPCAdaptatif, r == 'G' ? 1 : 2));
    return progres.ForceAdaptatif();
}

TEST(Adaptive, StrengthAfterTablesOfResults) {
    const struct {
        std::string resultats;
        double force;
    } cas[] = {
        {"", 0.5},
        {"G", 0.7},
        {"P", 0.3},
        {"GG", 0.7 + 0.2 / std::sqrt(2.0)},
        {"GGG", 0.7 + 0.2 / std::sqrt(2.0) + 0.2 / std::sqrt(3.0)},
        {"GGGG", 1.0}, // bounded above
        {"PPPP", 0.0}, // and below
        {"GP", 0.7 - 0.2 / std::sqrt(2.0)},
        {std::string(40, 'G') + "P", 1.0 - 0.04}, // the smallest step
    };
    for (const auto& c : cas)
        EXPECT_NEAR(ForceApresSuite(c.resultats), c.force, 1e-9) << c.resultats;
    EXPECT_DOUBLE_EQ(PasAdaptatif(0), 0.2);
    EXPECT_DOUBLE_EQ(PasAdaptatif(3), 0.1);
    EXPECT_DOUBLE_EQ(PasAdaptatif(1000), 0.04);
}

TEST(Adaptive, OnlyAFinishedUnhelpedGameOfAHumanAgainstItMovesTheStrength) {
    const struct {
        const char* quoi;
        TPartieJouee partie;
        double force;
    } cas[] = {
        {"won as player 2", Partie(tjPCAdaptatif, tjHumain, 2), 0.7},
        {"lost as player 2", Partie(tjPCAdaptatif, tjHumain, 1), 0.3},
        {"given up", Partie(tjHumain, tjPCAdaptatif, 0), 0.5},
        {"assisted", Partie(tjHumain, tjPCAdaptatif, 1, true), 0.5},
        {"another opponent", Partie(tjHumain, tjPCExpert, 1), 0.5},
        {"two humans", Partie(tjHumain, tjHumain, 1), 0.5},
        {"two adaptive players", Partie(tjPCAdaptatif, tjPCAdaptatif, 1), 0.5},
    };
    for (const auto& c : cas) {
        TProgres progres;
        NoterPartie(progres, c.partie);
        EXPECT_DOUBLE_EQ(progres.ForceAdaptatif(), c.force) << c.quoi;
        EXPECT_EQ(progres.Parties().size(), 1u) << c.quoi << ": every game is filed";
    }
}

// A player who beats a perfect opponent with chance 0.2 and a random one with chance 0.9
// wins against strength f with chance 0.9 - 0.7 f: half the games at f = 4/7.
TEST(Adaptive, APlayerEndsUpWinningAboutHalfTheGames) {
    std::mt19937 hasard(7);
    std::uniform_real_distribution<double> tirage(0, 1);
    TProgres progres;
    int gagnees = 0;
    const int parties = 2000;
    for (int i = 0; i < parties; ++i) {
        const bool gagne = tirage(hasard) < 0.9 - 0.7 * progres.ForceAdaptatif();
        if (i >= parties / 2)
            gagnees += gagne;
        NoterPartie(progres, Partie(tjHumain, tjPCAdaptatif, gagne ? 1 : 2));
    }
    EXPECT_NEAR(double(gagnees) / (parties / 2), 0.5, 0.05);
    EXPECT_NEAR(progres.ForceAdaptatif(), 4.0 / 7, 0.15);
}

} // namespace
