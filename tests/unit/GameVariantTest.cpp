// The game without widgets under every rule: the rule held and told, a start from places with
// gaps, a selection over several rows under Moore's rule and a run of pawns under an octal
// rule, only legal moves played, the end when no move is left, and undo and redo of moves
// over several rows and from the middle of a run.
#include "Regles.h"
#include "game/MotsRegle.h"
#include "game/Partie.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Genre = IssueCoup::Genre;

// The places of rows 1 to n, as bits (place p is bit p - 1).
TPositionVariante Places(std::vector<std::uint32_t> lignes) {
    TPositionVariante p;
    p.NbLignes = int(lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i)
        p.Places[i + 1] = lignes[i];
    return p;
}

// Selects the pawns given as {row, pawn} and plays them.
IssueCoup Jouer(Partie& p, const std::vector<std::pair<int, int>>& pions) {
    for (const auto& [ligne, pion] : pions)
        p.Selectionner(ligne, pion);
    return p.Jouer(2);
}

} // namespace

TEST(GameVariant, TheRuleIsHeldToldAndKeptBySaves) {
    Partie p;
    int regles = 0;
    QObject contexte;
    p.Ecouter(&contexte,
              [&](Partie::Changements c) { regles += c.testFlag(Partie::Changement::Regle); });
    p.ChangerRegle(Kayles());
    p.ChangerRegle(Kayles());
    EXPECT_EQ(regles, 1);
    // The ending alone keeps the family.
    p.ChangerRegle(true);
    EXPECT_EQ(p.Regle().Famille, TFamille::Octal);
    EXPECT_TRUE(p.Misere());
    EXPECT_EQ(regles, 2);
    p.Commencer(3);
    const Partie::Sauvegarde s = p.Sauver();
    p.ChangerRegle(Moore(2));
    p.Reprendre(s);
    TRegle attendue = Kayles();
    attendue.Misere = true;
    EXPECT_EQ(p.Regle(), attendue);
}

// A start from places keeps its gaps; places outside a row, or no pawn at all, are refused.
TEST(GameVariant, StartFromPlaces) {
    struct Cas {
        int n;
        std::vector<std::uint32_t> lignes;
        bool valide;
    };
    const Cas cas[] = {
        {3, {0b1, 0b101, 0b11011}, true},
        {4, {0, 0, 0, 0b1000001}, true},
        {3, {0b11, 0b111, 0b11111}, false}, // row 1 has one place
        {3, {0, 0, 0}, false},
        {3, {1, 1}, false}, // fewer rows than said
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lignes.size());
        Partie p;
        p.Commencer(5);
        const TPositionVariante places = Places(c.lignes);
        EXPECT_EQ(p.Commencer(c.n, places), c.valide);
        if (!c.valide) {
            EXPECT_EQ(p.PositionVariante(), PyramideVariante(5));
            continue;
        }
        EXPECT_EQ(p.PositionVariante(), places);
        for (int l = 1; l <= c.n; ++l)
            EXPECT_EQ(p.NbAllum(l), 2 * l - 1);
        EXPECT_EQ(p.Etat(3, 3), c.lignes[2] & 0b100 ? eaLibre : eaRetire);
    }
}

// Moore's rule keeps a selection over up to k rows; a (k+1)th row starts it again there, as
// every other rule does with a second row.
TEST(GameVariant, SelectionOverSeveralRowsOnlyUnderMoore) {
    struct Cas {
        TRegle regle;
        std::vector<std::uint32_t> attendue; // rows 1 to 4 after selecting 1:1, 2:1, 3:1
    };
    const Cas cas[] = {
        {TRegle{}, {0, 0, 0b1, 0}},
        {Kayles(), {0, 0, 0b1, 0}},
        {Moore(2), {0, 0, 0b1, 0}},
        {Moore(3), {0b1, 0b1, 0b1, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(MotsRegle(c.regle).toStdString());
        Partie p;
        p.ChangerRegle(c.regle);
        p.Commencer(4);
        p.Selectionner(1, 1);
        p.Selectionner(2, 1);
        p.Selectionner(3, 1);
        EXPECT_EQ(p.SelectionVariante(), Places(c.attendue));
        EXPECT_EQ(p.LigneSel(), 3);
    }
}

// Only a legal move is played; a refused one changes nothing.
TEST(GameVariant, OnlyLegalMovesArePlayed) {
    struct Cas {
        TRegle regle;
        std::vector<std::pair<int, int>> pions;
        TRefusSelection refus;
    };
    const Cas cas[] = {
        {Kayles(), {{3, 1}, {3, 3}}, TRefusSelection::NonAdjacents},
        {Kayles(), {{3, 1}, {3, 2}, {3, 3}}, TRefusSelection::CoupInterdit},
        {DawsonKayles(), {{3, 2}}, TRefusSelection::CoupInterdit},
        {Soustraction({1, 3}), {{3, 1}, {3, 2}}, TRefusSelection::HorsEnsemble},
        {Moore(2), {{1, 1}, {2, 1}}, TRefusSelection::Aucun},
        {Soustraction({1, 3}), {{3, 1}, {3, 2}, {3, 5}}, TRefusSelection::Aucun},
        {Kayles(), {{3, 2}, {3, 3}}, TRefusSelection::Aucun},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.pions.size());
        Partie p;
        p.ChangerRegle(c.regle);
        p.Commencer(3);
        for (const auto& [ligne, pion] : c.pions)
            p.Selectionner(ligne, pion);
        EXPECT_EQ(p.JugementSelection().Refus, c.refus);
        const IssueCoup issue = p.Jouer(2);
        if (c.refus != TRefusSelection::Aucun) {
            EXPECT_EQ(issue.genre, Genre::Refuse);
            EXPECT_EQ(p.PositionVariante(), PyramideVariante(3));
            EXPECT_TRUE(p.Historique().Joues().empty());
        } else {
            EXPECT_EQ(issue, (IssueCoup{Genre::Suivant, 2}));
        }
    }
}

// A Kayles move from the middle of a run leaves a gap, and undo and redo put back and take
// again the very places; a Moore move over two rows likewise.
TEST(GameVariant, UndoAndRedoOfMovesOverPlacesAndRows) {
    Partie p;
    p.ChangerRegle(Kayles());
    p.Commencer(3);
    ASSERT_EQ(Jouer(p, {{3, 2}, {3, 3}}).genre, Genre::Suivant);
    const TPositionVariante apres = Places({0b1, 0b111, 0b11001});
    EXPECT_EQ(p.PositionVariante(), apres);
    const TCoupVariante kayles{{{3, 2, 2}}};
    EXPECT_EQ(CoupVariante(p.Historique().Joues().back(), p.Regle()), kayles);
    ASSERT_TRUE(p.Annuler());
    EXPECT_EQ(p.PositionVariante(), PyramideVariante(3));
    ASSERT_TRUE(p.Retablir());
    EXPECT_EQ(p.PositionVariante(), apres);

    p.ChangerRegle(Moore(2));
    p.Commencer(3);
    ASSERT_EQ(Jouer(p, {{1, 1}, {3, 4}, {3, 5}}).genre, Genre::Suivant);
    const TCoupVariante moore{{{1, 1, 0}, {3, 2, 0}}};
    EXPECT_EQ(CoupVariante(p.Historique().Joues().back(), p.Regle()), moore);
    EXPECT_EQ(p.PositionVariante(), Places({0, 0b111, 0b111}));
    ASSERT_TRUE(p.Annuler());
    EXPECT_EQ(p.PositionVariante(), PyramideVariante(3));
    ASSERT_TRUE(p.Retablir());
    EXPECT_EQ(p.PositionVariante(), Places({0, 0b111, 0b111}));
}

// The game ends when no move is left, pawns or not; the last mover wins, or loses under
// the misère rule.
TEST(GameVariant, TheEndIsWhenNoMoveIsLeft) {
    for (const bool misere : {false, true}) {
        SCOPED_TRACE(misere);
        TRegle dawson = DawsonKayles();
        dawson.Misere = misere;
        Partie p;
        p.ChangerRegle(dawson);
        // Two pawns apart in row 2 and a pair in row 3: one move is left.
        ASSERT_TRUE(p.Commencer(3, Places({0, 0b101, 0b11})));
        EXPECT_TRUE(p.EnCours());
        const IssueCoup issue = Jouer(p, {{3, 1}, {3, 2}});
        EXPECT_EQ(issue, (IssueCoup{Genre::Gagne, misere ? 2 : 1}));
        EXPECT_FALSE(p.EnCours());
        EXPECT_EQ(p.NbLignesRestantes(), 1); // row 2's pawns stay
        EXPECT_EQ(p.Tour(), 1);
        ASSERT_TRUE(p.Annuler());
        EXPECT_TRUE(p.EnCours());
        ASSERT_TRUE(p.Retablir());
        EXPECT_EQ(p.Issue(), issue);
    }
}
