// The game without widgets: moves and their outcome under both rules, the selection, undo
// and redo across the end of a game and over a computer's answer, a new game, and the one
// notification every change sends.
#include "game/Partie.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using Genre = IssueCoup::Genre;
using C = Partie::Changement;

// A move: the row and the pawns selected there.
struct Coup {
    int ligne;
    std::vector<int> pions;
};

IssueCoup jouer(Partie& p, const Coup& c, int couleur = 2) {
    for (int i : c.pions)
        p.Selectionner(c.ligne, i);
    return p.Jouer(couleur);
}

std::vector<int> comptes(const Partie& p) {
    std::vector<int> out;
    for (int l = 1; l <= p.NbLignes(); ++l)
        out.push_back(p.NbRestants(l));
    return out;
}

// A game of n rows, player 1 to move at move 1.
struct Nouvelle {
    explicit Nouvelle(int n, bool misere = false) {
        p.ChangerRegle(misere);
        p.Commencer(n);
    }
    Partie p;
};

TEST(Game, MovesAndTheirOutcomeUnderBothRules) {
    struct Cas {
        int n;
        bool misere;
        std::vector<Coup> coups;
        std::vector<IssueCoup> issues; // one per move
        std::vector<int> restants;
        int tour, joueur;
    };
    const Cas cas[] = {
        {3,
         false,
         {{1, {1}}, {2, {1, 2, 3}}, {3, {1, 2, 3, 4, 5}}},
         {{Genre::Suivant, 2}, {Genre::Suivant, 1}, {Genre::Gagne, 1}},
         {0, 0, 0},
         3,
         1},
        // The same moves: whoever takes the last pawn loses.
        {3,
         true,
         {{1, {1}}, {2, {1, 2, 3}}, {3, {1, 2, 3, 4, 5}}},
         {{Genre::Suivant, 2}, {Genre::Suivant, 1}, {Genre::Gagne, 2}},
         {0, 0, 0},
         3,
         1},
        // Player 2 takes the last pawn at move 4.
        {2,
         false,
         {{2, {1}}, {2, {3}}, {1, {1}}, {2, {2}}},
         {{Genre::Suivant, 2}, {Genre::Suivant, 1}, {Genre::Suivant, 2}, {Genre::Gagne, 2}},
         {0, 0},
         4,
         2},
        {2,
         true,
         {{2, {1}}, {2, {3}}, {1, {1}}, {2, {2}}},
         {{Genre::Suivant, 2}, {Genre::Suivant, 1}, {Genre::Suivant, 2}, {Genre::Gagne, 1}},
         {0, 0},
         4,
         2},
        // A move with nothing selected is refused and the same player goes on.
        {3, false, {{2, {}}}, {{Genre::Refuse, 0}}, {1, 3, 5}, 1, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.n << " rows, misère " << c.misere);
        Nouvelle g(c.n, c.misere);
        for (size_t i = 0; i < c.coups.size(); ++i)
            EXPECT_EQ(jouer(g.p, c.coups[i]), c.issues[i]) << "move " << i + 1;
        EXPECT_EQ(comptes(g.p), c.restants);
        EXPECT_EQ(g.p.Tour(), c.tour);
        EXPECT_EQ(g.p.Joueur(), c.joueur);
        const IssueCoup issue = c.issues.back();
        EXPECT_EQ(g.p.Issue(),
                  (issue.genre == Genre::Refuse ? IssueCoup{Genre::Suivant, 1} : issue));
    }
}

TEST(Game, SelectionFollowsOneRowAndCountsSelections) {
    Nouvelle g(4);
    Partie& p = g.p;
    EXPECT_EQ(p.LigneSel(), 0);
    p.Selectionner(4, 1);
    p.Selectionner(4, 2);
    p.Deselectionner(4, 2); // does not count down
    p.Selectionner(4, 3);
    EXPECT_EQ(p.LigneSel(), 4);
    EXPECT_EQ(p.NbClics(), 3);
    // Another row: the former one's pawns are free again.
    p.Selectionner(2, 1);
    EXPECT_EQ(p.LigneSel(), 2);
    EXPECT_EQ(p.NbClics(), 1);
    EXPECT_EQ(p.EtatsLigne(4), std::vector<TEtatAllum>(7, eaLibre));
    EXPECT_EQ(p.Etat(2, 1), eaSelectionne);
    // Selected pawns are still in play.
    EXPECT_EQ(comptes(p), (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(p.Jouer(1), (IssueCoup{Genre::Suivant, 2}));
    EXPECT_EQ(p.Etat(2, 1), eaRetire);
    EXPECT_EQ(p.Couleur(), 1);
    // The row stays the selection row; with nothing selected there the move is refused.
    EXPECT_EQ(p.LigneSel(), 2);
    EXPECT_EQ(p.Jouer(2).genre, Genre::Refuse);
    EXPECT_EQ(p.Tour(), 2);
    EXPECT_EQ(p.Couleur(), 1);
    // Taken pawns are neither unselected nor selected by a row's unselection.
    p.Selectionner(2, 2);
    p.DeselectionnerLigne(2);
    EXPECT_EQ(p.EtatsLigne(2), (std::vector<TEtatAllum>{eaRetire, eaLibre, eaLibre}));
    // Outside the board: nothing, read as taken.
    p.Selectionner(5, 1);
    p.Selectionner(2, 4);
    EXPECT_EQ(p.Etat(0, 1), eaRetire);
    EXPECT_EQ(p.Etat(2, 4), eaRetire);
    EXPECT_EQ(p.LigneSel(), 2);
    EXPECT_EQ(p.NbClics(), 2);
}

TEST(Game, UndoAndRedoAcrossTheEndOfAGame) {
    Nouvelle g(2, true);
    Partie& p = g.p;
    jouer(p, {2, {1, 2}}, 2);
    jouer(p, {1, {1}}, 1);
    p.Selectionner(2, 3);
    ASSERT_EQ(p.Jouer(2), (IssueCoup{Genre::Gagne, 2})); // player 1 took the last pawn
    ASSERT_EQ(p.Tour(), 3);

    ASSERT_TRUE(p.Annuler());
    EXPECT_EQ(comptes(p), (std::vector<int>{0, 1}));
    EXPECT_EQ(p.Issue(), (IssueCoup{Genre::Suivant, 1}));
    EXPECT_EQ(p.Tour(), 3);
    EXPECT_EQ(p.Couleur(), 1); // as the move before left it
    ASSERT_TRUE(p.Annuler());
    EXPECT_EQ(comptes(p), (std::vector<int>{1, 1}));
    EXPECT_EQ(p.Tour(), 2);
    EXPECT_EQ(p.Joueur(), 2);
    EXPECT_EQ(p.Couleur(), 2);

    ASSERT_TRUE(p.Retablir());
    EXPECT_EQ(p.Tour(), 3);
    EXPECT_EQ(p.Joueur(), 1);
    ASSERT_TRUE(p.Retablir());
    EXPECT_EQ(p.Issue(), (IssueCoup{Genre::Gagne, 2}));
    EXPECT_EQ(p.Tour(), 3); // the last move's number and mover, as when it was played
    EXPECT_EQ(p.Joueur(), 1);
    EXPECT_EQ(p.Couleur(), 2);
    EXPECT_FALSE(p.Retablir());

    // Undo drops a pending selection; a move played forgets the moves taken back.
    p.Annuler();
    p.Selectionner(2, 3);
    p.Annuler();
    EXPECT_EQ(p.LigneSel(), 0);
    EXPECT_EQ(p.NbClics(), 0);
    EXPECT_EQ(p.EtatsLigne(2), (std::vector<TEtatAllum>{eaRetire, eaRetire, eaLibre}));
    jouer(p, {2, {3}});
    EXPECT_FALSE(p.Retablir());
    EXPECT_EQ(p.Historique().Joues().size(), 2u);
}

TEST(Game, UndoTakesBackAComputersAnswerWithTheHumansMove) {
    Nouvelle g(3);
    Partie& p = g.p;
    p.ChangerTypeJoueur(2, tjPC);
    jouer(p, {3, {1}});
    jouer(p, {3, {2}}); // the computer's answer, as its pawns are selected and played
    ASSERT_EQ(p.Tour(), 3);
    ASSERT_TRUE(p.Annuler());
    EXPECT_EQ(comptes(p), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(p.Tour(), 1);
    EXPECT_EQ(p.Joueur(), 1);
    EXPECT_FALSE(p.Annuler()); // no human's turn further back
    ASSERT_TRUE(p.Retablir());
    EXPECT_EQ(comptes(p), (std::vector<int>{1, 3, 3}));
    EXPECT_EQ(p.Tour(), 3);
    EXPECT_EQ(p.Joueur(), 1);
    // Against two computers there is no human's turn to go back to.
    p.ChangerTypeJoueur(1, tjPCBete);
    EXPECT_FALSE(p.Annuler());
    p.ChangerTypeJoueur(3, tjPC); // no such player
    EXPECT_EQ(p.TypesJoueurs(), (std::array<TTypeJoueur, 3>{tjHumain, tjPCBete, tjPC}));
}

TEST(Game, NewGameSetsOutFullRowsAndKeepsKindsAndRule) {
    Nouvelle g(3, true);
    Partie& p = g.p;
    p.ChangerTypeJoueur(1, tjPC);
    jouer(p, {3, {1, 2}}, 1);
    p.Selectionner(2, 1);
    p.Commencer(5);
    EXPECT_EQ(comptes(p), (std::vector<int>{1, 3, 5, 7, 9}));
    EXPECT_EQ(p.NbAllum(5), 9);
    EXPECT_EQ(p.LigneSel(), 0);
    EXPECT_EQ(p.NbClics(), 0);
    EXPECT_EQ(p.Couleur(), 2);
    EXPECT_TRUE(p.Historique().Joues().empty());
    EXPECT_FALSE(p.Annuler());
    EXPECT_EQ(p.Tour(), 1);
    EXPECT_EQ(p.Joueur(), 1);
    EXPECT_EQ(p.TypesJoueurs()[1], tjPC);
    EXPECT_TRUE(p.Misere());
}

// A start from counts: valid positions are set out whole, leftmost pawns first, as one new
// game; anything else is refused and leaves the game as it was, untold.
TEST(Game, NewGameFromAPositionOfThePyramid) {
    struct Cas {
        int n;
        std::vector<int> rangs; // rows 1 to n, then anything past n
        bool valide;
    };
    const Cas cas[] = {
        {4, {1, 3, 5, 7}, true},
        {5, {0, 3, 5, 7, 9}, true},
        {3, {0, 0, 1}, true},
        {9, {1, 3, 5, 7, 9, 11, 13, 15, 17}, true},
        {3, {0, 0, 0}, false},    // no pawn left
        {3, {2, 0, 0}, false},    // row 1 holds one pawn at most
        {4, {1, 3, 5, 8}, false}, // row 4 holds seven
        {3, {1, -1, 1}, false},
        {3, {1, 3, 5, 1}, false}, // a pawn past the last row
        {2, {1, 3}, false},       // fewer rows than a game has
        {10, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.n);
        Nouvelle g(5);
        Partie& p = g.p;
        jouer(p, {5, {1, 2}}, 1);
        p.Selectionner(4, 1);
        TComptes t{};
        for (size_t i = 0; i < c.rangs.size(); ++i)
            t[i + 1] = c.rangs[i];
        int notifications = 0;
        Partie::Changements recu;
        QObject contexte;
        p.Ecouter(&contexte, [&](Partie::Changements ch) {
            ++notifications;
            recu = ch;
        });
        EXPECT_EQ(p.Commencer(c.n, t), c.valide);
        if (!c.valide) {
            EXPECT_EQ(notifications, 0);
            EXPECT_EQ(comptes(p), (std::vector<int>{1, 3, 5, 7, 7}));
            EXPECT_EQ(p.Tour(), 2);
            continue;
        }
        EXPECT_EQ(notifications, 1);
        EXPECT_EQ(recu, C::Position | C::Selection | C::Tour);
        EXPECT_EQ(comptes(p), std::vector<int>(c.rangs.begin(), c.rangs.begin() + c.n));
        for (int l = 1; l <= c.n; ++l) {
            EXPECT_EQ(p.NbAllum(l), 2 * l - 1);
            for (int i = 1; i <= p.NbAllum(l); ++i)
                EXPECT_EQ(p.Etat(l, i), i <= t[l] ? eaLibre : eaRetire);
        }
        EXPECT_EQ(p.LigneSel(), 0);
        EXPECT_TRUE(p.Historique().Joues().empty());
        EXPECT_EQ(p.Tour(), 1);
        EXPECT_EQ(p.Joueur(), 1);
        EXPECT_TRUE(p.EnCours());
    }
}

TEST(Game, SavedGameTakenUpAsItWas) {
    // A game of 5 rows two moves in, one taken back, player 2 a computer, misère.
    Nouvelle g(5, true);
    Partie& p = g.p;
    p.ChangerTypeJoueur(2, tjPCExpert);
    p.ChangerTypeJoueur(2, tjHumain);
    jouer(p, {5, {1, 2}}, 1);
    jouer(p, {3, {1}}, 2);
    p.Annuler();
    p.ChangerTypeJoueur(2, tjPC);
    p.Selectionner(4, 1);
    const Partie::Sauvegarde s = p.Sauver();
    // Anything else in between: another size, rule, kinds and history.
    p.ChangerRegle(false);
    p.ChangerTypeJoueur(1, tjPCBete);
    p.Commencer(3, TComptes{0, 1, 2, 0});
    jouer(p, {2, {1}});
    int notifications = 0;
    Partie::Changements recu;
    QObject contexte;
    p.Ecouter(&contexte, [&](Partie::Changements ch) {
        ++notifications;
        recu = ch;
    });
    p.Reprendre(s);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(recu, C::Position | C::Selection | C::Tour | C::Regle | C::Joueurs);
    EXPECT_EQ(comptes(p), (std::vector<int>{1, 3, 5, 7, 7}));
    EXPECT_EQ(p.Etat(4, 1), eaLibre); // the selection is dropped
    EXPECT_EQ(p.LigneSel(), 0);
    EXPECT_EQ(p.Tour(), 2);
    EXPECT_EQ(p.Joueur(), 2);
    EXPECT_EQ(p.Couleur(), 1);
    EXPECT_TRUE(p.Misere());
    EXPECT_EQ(p.TypesJoueurs()[1], tjHumain);
    EXPECT_EQ(p.TypesJoueurs()[2], tjPC);
    ASSERT_EQ(p.Historique().Joues().size(), 1U);
    ASSERT_EQ(p.Historique().Annules().size(), 1U);
    // The move taken back plays again.
    EXPECT_TRUE(p.Retablir());
    EXPECT_EQ(comptes(p), (std::vector<int>{1, 3, 4, 7, 7}));
}

TEST(Game, EveryChangeIsToldOnceWithWhatChanged) {
    Nouvelle g(3);
    Partie& p = g.p;
    std::vector<Partie::Changements> vus;
    QObject contexte;
    p.Ecouter(&contexte, [&](Partie::Changements c) { vus.push_back(c); });
    const auto apres = [&](auto&& operation) {
        vus.clear();
        operation();
        return vus;
    };
    using V = std::vector<Partie::Changements>;
    const Partie::Changements tout = C::Position | C::Selection | C::Tour;
    EXPECT_EQ(apres([&] { p.Selectionner(3, 1); }), V{C::Selection});
    EXPECT_EQ(apres([&] { p.Deselectionner(3, 1); }), V{C::Selection});
    EXPECT_EQ(apres([&] { p.Deselectionner(3, 1); }), V{}); // already free
    EXPECT_EQ(apres([&] { p.Jouer(2); }), V{});             // refused
    EXPECT_EQ(apres([&] { jouer(p, {3, {1}}); }), (V{C::Selection, tout}));
    EXPECT_EQ(apres([&] { p.ChangerTypeJoueur(2, tjPC); }), V{C::Joueurs});
    EXPECT_EQ(apres([&] { p.ChangerTypeJoueur(2, tjPC); }), V{});
    EXPECT_EQ(apres([&] { p.ChangerRegle(true); }), V{C::Regle});
    EXPECT_EQ(apres([&] { p.ChangerRegle(true); }), V{});
    EXPECT_EQ(apres([&] { p.Annuler(); }), V{tout});
    EXPECT_EQ(apres([&] { p.Retablir(); }), V{tout});
    EXPECT_EQ(apres([&] { p.JoueurSuivant(); }), V{C::Tour});
    // The last move tells of the turn too: the game is over, and who won is told with it.
    jouer(p, {1, {1}});
    jouer(p, {2, {1, 2, 3}});
    EXPECT_EQ(apres([&] {
                  jouer(p, {3, {2, 3, 4, 5}});
              }),
              (V{C::Selection, C::Selection, C::Selection, C::Selection, tout}));
    EXPECT_EQ(apres([&] { p.Commencer(3); }), V{tout});
}

TEST(Game, ListenersEndWithTheirContextAndAFailingOneStopsNoOther) {
    Partie p;
    p.Commencer(3);
    int premier = 0, dernier = 0;
    auto contexte = std::make_unique<QObject>();
    p.Ecouter(contexte.get(), [&](Partie::Changements) { ++premier; });
    QObject autre;
    p.Ecouter(&autre, [](Partie::Changements) { throw std::runtime_error("vue"); });
    p.Ecouter(&autre, [&](Partie::Changements) { ++dernier; });
    EXPECT_THROW(p.Selectionner(3, 1), std::runtime_error);
    EXPECT_EQ(premier, 1);
    EXPECT_EQ(dernier, 1);
    EXPECT_EQ(p.Etat(3, 1), eaSelectionne); // the change stands
    contexte.reset();
    EXPECT_THROW(p.Selectionner(3, 2), std::runtime_error);
    EXPECT_EQ(premier, 1);
    EXPECT_EQ(dernier, 2);
}

} // namespace
