// "PC à ta mesure" grows with its player: the strength after tables of results, the games
// that move it (finished, without help, a human against it), a simulated player whom it
// brings to win about half the games, a strength for each size and rule, and an older
// record's one strength kept.
#include "game/Adaptatif.h"
#include "training/CalculStatistiques.h"
#include "training/ForceAdaptatif.h"
#include "training/ProgresTexte.h"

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
    return ForcePour(progres, 3, false);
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
        EXPECT_DOUBLE_EQ(ForcePour(progres, 3, false), c.force) << c.quoi;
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
        const bool gagne = tirage(hasard) < 0.9 - 0.7 * ForcePour(progres, 3, false);
        if (i >= parties / 2)
            gagnees += gagne;
        NoterPartie(progres, Partie(tjHumain, tjPCAdaptatif, gagne ? 1 : 2));
    }
    EXPECT_NEAR(double(gagnees) / (parties / 2), 0.5, 0.05);
    EXPECT_NEAR(ForcePour(progres, 3, false), 4.0 / 7, 0.15);
}

// Games on 3 and 5 rows under Nim's normal and misère rules, filed in turn: each size and
// rule's strength moves with its own games only, by its own step, and goes through the text.
TEST(Adaptive, EachSizeAndRuleHasAStrengthOfItsOwn) {
    struct TJeu {
        int lignes;
        bool misere;
    };
    const TJeu jeux[] = {{3, false}, {5, false}, {3, true}, {5, true}};
    // Per game, the size and rule (an index in jeux) and whether the human won.
    const struct {
        int jeu;
        bool gagne;
    } suite[] = {{0, true}, {1, false}, {0, true}, {2, false}, {3, true}, {1, false}, {0, false}};
    TProgres progres;
    double attendues[4] = {0.5, 0.5, 0.5, 0.5};
    int comptes[4] = {};
    for (const auto& coup : suite) {
        TPartieJouee p = Partie(tjHumain, tjPCAdaptatif, coup.gagne ? 1 : 2);
        p.Depart = {jeux[coup.jeu].lignes, {0, 1, 3, 5, 7, 9}, jeux[coup.jeu].misere};
        NoterPartie(progres, p);
        attendues[coup.jeu] = ForceApres(attendues[coup.jeu], coup.gagne, comptes[coup.jeu]++);
        const TProgres relu = LireProgres(EcrireProgres(progres)).Progres;
        for (int j = 0; j < 4; ++j) {
            EXPECT_DOUBLE_EQ(ForcePour(progres, jeux[j].lignes, jeux[j].misere), attendues[j])
                << "game " << comptes[coup.jeu] << ", size and rule " << j;
            EXPECT_EQ(ForcePour(relu, jeux[j].lignes, jeux[j].misere), attendues[j]);
        }
    }
    EXPECT_DOUBLE_EQ(attendues[0], 0.7 + 0.2 / std::sqrt(2.0) - 0.2 / std::sqrt(3.0));
    EXPECT_EQ(ForcePour(progres, 7, false), ForceAdaptatifDepart) << "no game there";
}

// A record that keeps one strength for every game ("force" after the games it moved) gives
// that strength to each size and rule its games were played on, which later games there move
// on from; other sizes and rules start afresh.
TEST(Adaptive, AnOlderRecordsOneStrengthIsThatOfTheGamesItHeld) {
    // The strength kept is read, not replayed: 0.62 is no replay of these games.
    const QByteArray ancien = "pionnade-progres 1\n"
                              "partie 2026-12-01T10:00:00.000Z N 3 1.3.5 0 4 1 5 0 0/0 0/0;"
                              "force 0.69999999999999996\n"
                              "partie 2026-12-01T11:00:00.000Z M 5 1.3.5.7.9 0 4 1 9 0 0/0 0/0;"
                              "force 0.62\n";
    TProgres progres = LireProgres(ancien).Progres;
    ASSERT_EQ(progres.Parties().size(), 2u);
    const double ancienne = 0.62;
    EXPECT_EQ(ForcePour(progres, 3, false), ancienne);
    EXPECT_EQ(ForcePour(progres, 5, true), ancienne);
    EXPECT_EQ(ForcePour(progres, 5, false), ForceAdaptatifDepart);
    EXPECT_EQ(LireProgres(EcrireProgres(progres)).Progres, progres) << "written back whole";
    EXPECT_EQ(CalculerStatistiques(progres).ForceAdaptatif, ancienne) << "the figure shown";

    TPartieJouee p = Partie(tjHumain, tjPCAdaptatif, 1);
    p.Date = QDateTime(QDate(2026, 12, 2), QTime(9, 0), Qt::UTC);
    NoterPartie(progres, p);
    EXPECT_DOUBLE_EQ(ForcePour(progres, 3, false), ForceApres(ancienne, true, 1));
    EXPECT_EQ(ForcePour(progres, 5, true), ancienne);
    const TProgres relu = LireProgres(EcrireProgres(progres)).Progres;
    EXPECT_EQ(relu, progres);
    EXPECT_EQ(ForcePour(relu, 3, false), ForcePour(progres, 3, false));
    EXPECT_EQ(CalculerStatistiques(progres).ForceAdaptatif, ForcePour(progres, 3, false));
}

} // namespace
