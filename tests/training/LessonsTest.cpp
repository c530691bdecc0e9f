// The lessons: each from its own position, the answer the lesson says is right is taken and a
// wrong one refused, the moves judged as a search that knows only the moves judges them and
// the values as the hand tables of the test give them; the ids stay put in the record.
#include "game/RechercheNaive.h"
#include "training/Lecons.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TCoupVariante Coup(const char* texte) {
    const std::optional<TCoupVariante> c = LireCoupVariante(QString::fromLatin1(texte));
    EXPECT_TRUE(c) << texte;
    return c.value_or(TCoupVariante{});
}

TEST(Lessons, EachAnswerFromItsOwnPosition) {
    // Per lesson: a right answer, a wrong one (a move, or a value), worked out by hand.
    const struct {
        const char* id;
        const char* juste;
        const char* faux;
    } cas[] = {
        {"soustraction", "5:1", "5:3"},      // 8 left is a multiple of 4; 6 is not
        {"periode", "4:4", "4:1"},           // 2 left is lost; 5 is worth 3
        {"valeur", "3", "7"},                // a row of 7 under {1, 2, 3} is worth 7 mod 4
        {"mex", "", ""},                     // the table, below
        {"somme", "4:2", "5:1"},             // 1 ^ 0 ^ 1 = 0; 1 ^ 2 ^ 0 = 3
        {"kayles", "5:1@5", "5:1@1"},        // 4 + 4; or 8, worth 1
        {"kayles-valeurs", "3", "0"},        // Kayles 4 and 7 are worth 1 and 2
        {"moore", "2:1+3:2", "3:3"},         // 1, 1, 1; or 1, 2, worth one 1 a column
        {"misere", "3:2", "3:3"},            // three single pawns; two lose under misère
        {"kayles-misere", "3:1@1", "4:1@1"}, // 1, 4, 4; 1, 5, 3 wins for the opponent
    };
    ASSERT_EQ(std::size(cas), Lecons().size());
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        const TFicheLecon& lecon = Lecons()[i];
        SCOPED_TRACE(lecon.Id);
        EXPECT_STREQ(lecon.Id, cas[i].id);
        const TPositionRegle p = PositionLecon(lecon);
        ASSERT_EQ(LireCodeVariante(QString::fromLatin1(lecon.Code)), p);
        TRechercheNaive naive(p.Regle);
        switch (lecon.Question) {
        case TQuestionLecon::Coup:
        case TQuestionLecon::Partie: {
            EXPECT_FALSE(naive.Perdante(p.Position)); // the learner can win from here
            EXPECT_STREQ(lecon.Exemple, cas[i].juste);
            const TCoupVariante juste = Coup(cas[i].juste), faux = Coup(cas[i].faux);
            EXPECT_TRUE(CoupJuste(lecon, juste));
            EXPECT_TRUE(naive.Perdante(Appliquer(p.Position, juste)));
            ASSERT_TRUE(CoupLegal(p.Regle, p.Position, faux));
            EXPECT_FALSE(CoupJuste(lecon, faux));
            EXPECT_FALSE(naive.Perdante(Appliquer(p.Position, faux)));
            break;
        }
        case TQuestionLecon::Valeur:
            EXPECT_STREQ(lecon.Exemple, cas[i].juste);
            EXPECT_EQ(ValeurAttendue(lecon), std::stoi(cas[i].juste));
            EXPECT_NE(ValeurAttendue(lecon), std::stoi(cas[i].faux));
            break;
        case TQuestionLecon::Table: {
            const int valeurs[] = {0, 1, 0, 1, 2, 3, 2, 0, 1, 0}; // {1, 3, 4} by hand
            ASSERT_EQ(lecon.TableJusqua + 1, int(std::size(valeurs)));
            for (int n = 0; n <= lecon.TableJusqua; ++n)
                EXPECT_EQ(ValeurCase(lecon, n), valeurs[n]) << n;
            EXPECT_NE(ValeurCase(lecon, 4), 0); // 4 - 4 = 0 is worth 0, so 4 is not
            break;
        }
        }
    }
}

// The ids are the record's words: distinct, found again, and an unknown one is none.
TEST(Lessons, IdsAreTheRecordsWords) {
    std::set<std::string> ids;
    for (std::size_t i = 0; i < Lecons().size(); ++i) {
        ids.insert(Lecons()[i].Id);
        EXPECT_EQ(IndexLecon(QString::fromLatin1(Lecons()[i].Id)), int(i));
    }
    EXPECT_EQ(ids.size(), Lecons().size());
    EXPECT_FALSE(IndexLecon(u"kayles2"));
    EXPECT_FALSE(IndexLecon(u""));
}

} // namespace
