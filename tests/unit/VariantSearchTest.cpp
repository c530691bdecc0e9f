// The perfect player of every family, under both endings, against a search that knows only
// the moves: on every position of up to 4 rows (every layout of pawns and gaps for the
// octal games, every count for the others, and 5 rows for Moore), its verdict, its move and
// its list of winning moves are the search's.
#include "game/JeuParfait.h"
#include "game/RechercheNaive.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <tuple>

namespace {

// The ending is left at the rule's default here, because the test sets Misere itself from its
// second parameter.
TRegle Famille(TFamille f, std::vector<int> ensemble, std::vector<std::uint8_t> chiffres, int k) {
    TRegle r;
    r.Famille = f;
    r.Ensemble = std::move(ensemble);
    r.Chiffres = std::move(chiffres);
    r.K = k;
    return r;
}

// Every position of n rows: every set of places for the octal games, every count otherwise.
void ChaquePosition(const TRegle& regle, int n,
                    const std::function<void(const TPositionVariante&)>& f) {
    // The places of all n rows are numbered in one run, so that a single integer can stand for a
    // whole layout. Rows hold 1, 3, 5 and 7 places, so 4 rows give 16 bits and 65536 layouts; the
    // sum has to stay below 32 for the shift to be defined.
    int places = 0;
    for (int i = 1; i <= n; ++i)
        places += PlacesLigne(i);
    if (regle.Famille == TFamille::Octal) {
        for (std::uint32_t bits = 0; bits < (std::uint32_t(1) << places); ++bits) {
            TPositionVariante p;
            p.NbLignes = n;
            int decalage = 0;
            for (int i = 1; i <= n; ++i) {
                // The shift binds before the mask: row 3 starts after 1 + 3 places, so it reads
                // bits >> 4 & 31.
                p.Places[std::size_t(i)] = bits >> decalage & ((1u << PlacesLigne(i)) - 1);
                decalage += PlacesLigne(i);
            }
            f(p);
        }
        return;
    }
    TComptes c{};
    // A std::function, since the lambda has to call itself by name. Each level sets one row's
    // count and the level past n hands over the position: 2 * 4 * 6 * 8 = 384 of them for 4 rows.
    std::function<void(int)> ligne = [&](int i) {
        if (i > n) {
            f(PositionDeComptes(n, c));
            return;
        }
        // The count is its own loop variable. It ends one past the row's size, but f never sees
        // that value, because the row restarts at 0 before a deeper level runs again.
        for (c[std::size_t(i)] = 0; c[std::size_t(i)] <= PlacesLigne(i); ++c[std::size_t(i)])
            ligne(i + 1);
    };
    ligne(1);
}

// The name becomes part of a test name, so it keeps to letters and digits.
struct FamilleTestee {
    const char* nom;
    TRegle regle;
    int lignes;
};

// Test names and failures show the family's name.
void PrintTo(const FamilleTestee& f, std::ostream* out) {
    *out << f.nom;
}

class VariantSearch : public testing::TestWithParam<std::tuple<FamilleTestee, bool>> {};

TEST_P(VariantSearch, PerfectPlayerAgreesWithTheSearch) {
    TRegle regle = std::get<0>(GetParam()).regle;
    regle.Misere = std::get<1>(GetParam());
    TRechercheNaive naive(regle);
    TJeuParfait parfait(regle);
    int fautes = 0;
    ChaquePosition(regle, std::get<0>(GetParam()).lignes, [&](const TPositionVariante& p) {
        // After six failures the remaining positions are passed over, which keeps a broken rule
        // from flooding the output.
        if (fautes > 5)
            return;
        const bool perdante = naive.Perdante(p);
        std::vector<TCoupVariante> attendus;
        for (const TCoupVariante& coup : CoupsLegaux(regle, p))
            if (naive.Perdante(Appliquer(p, coup)))
                attendus.push_back(coup);
        // Vectors compare element by element, so the expected moves must be in the order of the
        // player's list.
        std::sort(attendus.begin(), attendus.end(), AvantCoup);
        std::optional<std::vector<TCoupVariante>> gagnants = parfait.CoupsGagnants(p);
        // This leaves the lambda only, before the empty optional would be dereferenced below.
        ASSERT_TRUE(gagnants);
        const std::optional<TCoupVariante> coup = parfait.Coup(p);
        const bool finie = PartieFinie(regle, p);
        // From a lost position any legal move will do; from a won one it must leave a lost
        // position. A finished misère game is won without a move, hence the test on coup first.
        const bool bon = parfait.Perdante(p) == perdante && *gagnants == attendus &&
                         coup.has_value() == !finie &&
                         (!coup || (CoupLegal(regle, p, *coup) &&
                                    (perdante || naive.Perdante(Appliquer(p, *coup)))));
        if (!bon) {
            ++fautes;
            ADD_FAILURE() << "rows " << ComptesVariante(p)[1] << ' ' << ComptesVariante(p)[2] << ' '
                          << ComptesVariante(p)[3] << ' ' << ComptesVariante(p)[4] << " places "
                          << p.Places[3] << ' ' << p.Places[4];
        }
    });
}

// Each family runs under both endings, 24 tests in all. Moore gets a fifth row so that even with k
// = 4 a move cannot touch every row.
INSTANTIATE_TEST_SUITE_P(
    EveryFamily, VariantSearch,
    testing::Combine(
        testing::Values(
            FamilleTestee{"Nim", TRegle{}, 4},
            FamilleTestee{"Sub123", Famille(TFamille::Soustraction, {1, 2, 3}, {}, 2), 4},
            FamilleTestee{"Sub134", Famille(TFamille::Soustraction, {1, 3, 4}, {}, 2), 4},
            FamilleTestee{"Sub25", Famille(TFamille::Soustraction, {2, 5}, {}, 2), 4},
            FamilleTestee{"Kayles", Kayles(), 4}, FamilleTestee{"Dawson", DawsonKayles(), 4},
            FamilleTestee{"DawsonChess", DawsonEchecs(), 4},
            FamilleTestee{"Octal06", Famille(TFamille::Octal, {}, {6}, 2), 4},
            FamilleTestee{"Octal4", Famille(TFamille::Octal, {}, {4, 0, 3}, 2), 4},
            FamilleTestee{"Moore2", Famille(TFamille::Moore, {}, {}, 2), 5},
            FamilleTestee{"Moore3", Famille(TFamille::Moore, {}, {}, 3), 5},
            FamilleTestee{"Moore4", Famille(TFamille::Moore, {}, {}, 4), 5}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<FamilleTestee, bool>>& info) {
        return std::string(std::get<0>(info.param).nom) +
               (std::get<1>(info.param) ? "Misere" : "Normal");
    });

} // namespace
