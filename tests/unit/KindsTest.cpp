// The kinds of players as one table: a computer's move is a function of the position, the
// rule and a random source alone, which is reseeded before each random choice and may stop
// the random player's search between two draws; a human has no move.
#include "game/Adaptatif.h"
#include "game/CodeVariante.h"
#include "game/GenresJoueurs.h"

#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A kind's move under Nim on rows 1 to n, as a row and a count.
std::optional<TCoupChoisi> Choisi(TCoupGenre genre, const TComptes& comptes, int n, bool misere,
                                  THasard& hasard, double force = ForceAdaptatifDepart) {
    TRegle regle;
    regle.Misere = misere;
    const TPositionVariante position = PositionDeComptes(n, comptes);
    TJeuParfait parfait(regle);
    const std::optional<TCoupVariante> coup =
        genre(TSituationCoup{regle, position, parfait, force}, hasard);
    if (!coup)
        return std::nullopt;
    EXPECT_EQ(coup->Prises.size(), 1U);
    return TCoupChoisi{coup->Prises.at(0).Ligne, coup->Prises.at(0).Nombre};
}

// A fixed sequence of draws that writes down what the move asked of it: S a reseed, T a
// draw, P a wait between two draws of a search.
class Suite : public THasard {
public:
    Suite(std::deque<int> tirages, int attentes)
        : tirages_(std::move(tirages)), attentes_(attentes) {}
    void Semer() override { journal += 'S'; }
    int Tirer(int k) override {
        journal += 'T';
        if (tirages_.empty()) {
            ADD_FAILURE() << "one draw too many";
            return 0;
        }
        const int x = tirages_.front();
        tirages_.pop_front();
        EXPECT_LT(x, k);
        return x;
    }
    bool TraiterEvenements() override {
        journal += 'P';
        return attentes_-- > 0;
    }
    std::string journal;

private:
    std::deque<int> tirages_;
    int attentes_;
};

TEST(Kinds, AComputerMoveIsAFunctionOfPositionRuleAndDraws) {
    struct Cas {
        const char* quoi;
        TTypeJoueur type;
        std::vector<int> lignes; // rows 1 to n
        bool misere;
        std::deque<int> tirages;
        int attentes;
        std::optional<TCoupChoisi> coup;
        std::string journal;
    };
    const Cas cas[] = {
        {"PC: the nim-sum's count, no draw", tjPC, {1, 3, 5}, false, {}, 0, TCoupChoisi{3, 2}, ""},
        {"PC: a nim-sum of 0 draws the count",
         tjPC,
         {1, 2, 3},
         false,
         {2},
         0,
         TCoupChoisi{3, 3},
         "ST"},
        {"PC under misère leaves an odd number of single pawns",
         tjPC,
         {1, 1, 3},
         true,
         {},
         0,
         TCoupChoisi{3, 2},
         ""},
        {"random: empty rows drawn again, waiting between draws",
         tjPCBete,
         {0, 3, 0, 5},
         false,
         {0, 2, 3, 4},
         2,
         TCoupChoisi{4, 5},
         "STTPTPST"},
        {"random: the first row drawn with pawns",
         tjPCBete,
         {2, 0},
         true,
         {0, 1},
         0,
         TCoupChoisi{1, 2},
         "STST"},
        {"random: stopped during the search",
         tjPCBete,
         {0, 3, 0, 5},
         false,
         {0, 2, 3},
         1,
         std::nullopt,
         "STTPTP"},
        {"expert: the perfect move, no draw",
         tjPCExpert,
         {1, 3, 5},
         false,
         {},
         0,
         TCoupChoisi{3, 3},
         ""},
        {"expert in a lost position: one pawn of the fullest row",
         tjPCExpert,
         {1, 2, 3},
         false,
         {},
         0,
         TCoupChoisi{3, 1},
         ""},
    };
    for (const Cas& c : cas) {
        TComptes comptes{};
        for (std::size_t i = 0; i < c.lignes.size(); ++i)
            comptes[i + 1] = c.lignes[i];
        Suite hasard(c.tirages, c.attentes);
        const TGenreJoueur& genre = GenreJoueur(c.type);
        ASSERT_NE(genre.Coup, nullptr) << c.quoi;
        const std::optional<TCoupChoisi> coup =
            Choisi(genre.Coup, comptes, int(c.lignes.size()), c.misere, hasard);
        EXPECT_EQ(coup.has_value(), c.coup.has_value()) << c.quoi;
        if (coup && c.coup) {
            EXPECT_EQ(*coup, *c.coup) << c.quoi << ": " << coup->Ligne << ", " << coup->Nombre;
        }
        EXPECT_EQ(hasard.journal, c.journal) << c.quoi;
    }
}

// "PC à ta mesure": a draw of 1000 below its strength × 1000 plays the perfect move; any
// other draws one more among every legal move, row after row and count after count.
TEST(Kinds, TheAdaptivePlayerPlaysPerfectlyWithTheProbabilityOfItsStrength) {
    const struct {
        const char* quoi;
        double force;
        std::deque<int> tirages;
        TCoupChoisi coup;
        std::string journal;
    } cas[] = {
        {"below the strength: perfect", 0.7, {699}, {3, 3}, "ST"},
        {"at the strength: a drawn move", 0.7, {700, 4}, {3, 1}, "STT"},
        {"the last legal move", 0.7, {999, 8}, {3, 5}, "STT"},
        {"the first legal move", 0.7, {999, 0}, {1, 1}, "STT"},
        {"strength 0: never perfect", 0.0, {0, 2}, {2, 2}, "STT"},
        {"strength 1: always perfect", 1.0, {999}, {3, 3}, "ST"},
    };
    TComptes comptes{0, 1, 3, 5};
    for (const auto& c : cas) {
        Suite hasard(c.tirages, 0);
        const auto coup =
            Choisi(GenreJoueur(tjPCAdaptatif).Coup, comptes, 3, false, hasard, c.force);
        ASSERT_TRUE(coup) << c.quoi;
        EXPECT_EQ(*coup, c.coup) << c.quoi << ": " << coup->Ligne << ", " << coup->Nombre;
        EXPECT_EQ(hasard.journal, c.journal) << c.quoi;
    }
}

// Under another rule: the expert plays the perfect player's move, "PC" ends the game when
// that wins and otherwise draws among the moves that do not end it, the random player and
// the adaptive one below its strength draw among every move alike.
TEST(Kinds, UnderAnotherRuleEachKindPlaysTheRulesMoves) {
    TRegle moore;
    moore.Famille = TFamille::Moore;
    moore.K = 2;
    TRegle kaylesMisere = Kayles();
    kaylesMisere.Misere = true;
    const struct {
        const char* quoi;
        TTypeJoueur type;
        TRegle regle;
        std::vector<std::uint32_t> lignes; // places of rows 1 to n
        std::deque<int> tirages;
        double force;
        TCoupVariante coup;
    } cas[] = {
        // Kayles on 1, 3: the perfect moves take two of the three, leaving 1 and 1.
        {"expert, Kayles", tjPCExpert, Kayles(), {0b1, 0b111, 0}, {}, 0.5, {{{2, 2, 2}}}},
        {"PC wins at once under Moore",
         tjPC,
         moore,
         {0b1, 0b11, 0},
         {},
         0.5,
         {{{1, 1, 0}, {2, 2, 0}}}},
        // Under misère Kayles on a pair, taking it whole would end the game and lose: one of
        // the two single pawns is drawn.
        {"PC avoids the last move under misère",
         tjPC,
         kaylesMisere,
         {0, 0b11, 0},
         {0},
         0.5,
         {{{2, 1, 2}}}},
        {"random, Kayles: the third move",
         tjPCBete,
         Kayles(),
         {0b1, 0b11, 0},
         {2},
         0.5,
         {{{2, 1, 1}}}},
        {"adaptive below its strength",
         tjPCAdaptatif,
         Kayles(),
         {0b1, 0b111, 0},
         {0},
         0.5,
         {{{2, 2, 2}}}},
        {"adaptive at its strength: a drawn move",
         tjPCAdaptatif,
         Kayles(),
         {0b1, 0b111, 0},
         {500, 0},
         0.5,
         {{{1, 1, 1}}}},
    };
    for (const auto& c : cas) {
        TPositionVariante position;
        position.NbLignes = int(c.lignes.size());
        for (std::size_t i = 0; i < c.lignes.size(); ++i)
            position.Places[i + 1] = c.lignes[i];
        TJeuParfait parfait(c.regle);
        Suite hasard(c.tirages, 0);
        const auto coup =
            GenreJoueur(c.type).Coup(TSituationCoup{c.regle, position, parfait, c.force}, hasard);
        ASSERT_TRUE(coup) << c.quoi;
        EXPECT_EQ(*coup, c.coup) << c.quoi << ": " << TexteCoupVariante(*coup).toStdString();
        EXPECT_TRUE(CoupLegal(c.regle, position, *coup)) << c.quoi;
    }
}

TEST(Kinds, RowIIsKindIAndAnUnknownKindReadsAsAHuman) {
    for (std::size_t i = 0; i < GenresJoueurs.size(); ++i)
        EXPECT_EQ(&GenreJoueur(TTypeJoueur(i)), &GenresJoueurs[i]);
    EXPECT_EQ(GenreJoueur(tjHumain).Coup, nullptr);
    EXPECT_EQ(&GenreJoueur(TTypeJoueur(GenresJoueurs.size())), &GenresJoueurs[tjHumain]);
}

} // namespace
