/*
 * Lists the moves from one heap, computes Grundy values and looks for a proven period in them.
 * TTableGrundy keeps the values in a table that grows on demand, smallest heap first, because each
 * value is the mex of values already in it. PeriodeProuvee works apart from the table, on whatever
 * sequence it is handed.
 */
#include "game/Tas.h"

#include <algorithm>

namespace {

// Digit k, stored at index k - 1, governs taking k pawns: bit 1 allows it when nothing is left,
// bit 2 when one heap is left, bit 4 when two are. A single remaining heap is listed on either
// side, since the taking may come from either end of the run.
void OptionsOctales(const std::vector<std::uint8_t>& chiffres, int n,
                    std::vector<TOptionTas>& options) {
    for (int k = 1; k <= int(chiffres.size()) && k <= n; ++k) {
        const int d = chiffres[std::size_t(k - 1)];
        const int reste = n - k;
        if (reste == 0 && (d & 1))
            options.push_back({k, 0, 0});
        if (reste > 0 && (d & 2)) {
            options.push_back({k, reste, 0});
            options.push_back({k, 0, reste});
        }
        if (d & 4)
            for (int gauche = 1; gauche < reste; ++gauche)
                options.push_back({k, gauche, reste - gauche});
    }
}

} // namespace

std::vector<TOptionTas> OptionsTas(const TRegle& regle, int n) {
    std::vector<TOptionTas> options;
    switch (regle.Famille) {
    case TFamille::Nim:
    case TFamille::Moore:
        for (int k = 1; k <= n; ++k)
            options.push_back({k, n - k, 0});
        break;
    case TFamille::Soustraction:
        for (int k : regle.Ensemble)
            if (k <= n)
                options.push_back({k, n - k, 0});
        break;
    case TFamille::Octal:
        OptionsOctales(regle.Chiffres, n, options);
        break;
    }
    return options;
}

int Mex(const std::vector<int>& valeurs) {
    // One slot more than there are values means at least one stays unmarked, so the search cannot
    // run off the end: 0, 1, 3 fill three of four slots and give 2.
    std::vector<bool> vu(valeurs.size() + 1, false);
    for (int v : valeurs)
        if (v >= 0 && v < int(vu.size()))
            vu[std::size_t(v)] = true;
    return int(std::find(vu.begin(), vu.end(), false) - vu.begin());
}

TTableGrundy::TTableGrundy(TRegle regle) : regle_(std::move(regle)) {}

int TTableGrundy::Valeur(int n) {
    return Valeurs(n)[std::size_t(n)];
}

const std::vector<int>& TTableGrundy::Valeurs(int n) {
    if (n >= int(valeurs_.size())) {
        valeurs_.reserve(std::size_t(n) + 1);
        // Calculer reads the values of smaller heaps, so the table must grow one heap at a time,
        // in ascending order.
        while (int(valeurs_.size()) <= n)
            valeurs_.push_back(Calculer(int(valeurs_.size())));
    }
    return valeurs_;
}

int TTableGrundy::Calculer(int n) {
    // Any count may be taken from such a heap, so its options are worth 0 to n - 1 and the mex is
    // n itself.
    if (regle_.Famille == TFamille::Nim || regle_.Famille == TFamille::Moore)
        return n;
    // Each option's value is marked with n, so that the marks need no clearing between heaps.
    auto marquer = [&](int v) {
        if (v >= int(vus_.size()))
            vus_.resize(std::size_t(v) + 1, -1);
        vus_[std::size_t(v)] = n;
    };
    const std::vector<int>& g = valeurs_;
    if (regle_.Famille == TFamille::Soustraction) {
        for (int k : regle_.Ensemble)
            if (k <= n)
                marquer(g[std::size_t(n - k)]);
    } else {
        for (int k = 1; k <= int(regle_.Chiffres.size()) && k <= n; ++k) {
            const int d = regle_.Chiffres[std::size_t(k - 1)];
            const int reste = n - k;
            if (reste == 0 && (d & 1))
                marquer(0);
            if (reste > 0 && (d & 2))
                marquer(g[std::size_t(reste)]);
            // Xor is symmetric, so half the splits are enough here, whereas OptionsOctales lists
            // both orders.
            if (d & 4)
                for (int gauche = 1; 2 * gauche <= reste; ++gauche)
                    if (gauche < reste)
                        marquer(g[std::size_t(gauche)] ^ g[std::size_t(reste - gauche)]);
        }
    }
    int mex = 0;
    while (mex < int(vus_.size()) && vus_[std::size_t(mex)] == n)
        ++mex;
    return mex;
}

namespace {

// The start of the run of values that repeat with period p up to the end, or -1 when even
// the last pair differs.
int DebutPeriode(const std::vector<int>& v, int p) {
    int n = int(v.size()) - 1 - p;
    if (n < 0)
        return -1;
    // Walking back from the last pair, the loop stops at the latest mismatch; the run starts just
    // above it, or at 0 when every pair matches.
    while (n >= 0 && v[std::size_t(n)] == v[std::size_t(n + p)])
        --n;
    return n + 1;
}

} // namespace

std::optional<TPeriode> PeriodeProuvee(const TRegle& regle, const std::vector<int>& valeurs) {
    if (regle.Famille != TFamille::Soustraction && regle.Famille != TFamille::Octal)
        return std::nullopt;
    const int dernier = int(valeurs.size()) - 1;
    const int t =
        regle.Famille == TFamille::Octal ? int(regle.Chiffres.size()) : regle.Ensemble.back();
    for (int p = 1; 2 * p <= dernier + 1; ++p) {
        const int n0 = DebutPeriode(valeurs, p);
        if (n0 < 0)
            continue;
        // The last heap the test compares, n + p for the largest n it needs.
        const int besoin =
            regle.Famille == TFamille::Octal ? 2 * n0 + p + t - 1 + p : n0 + t - 1 + p;
        // A period counts only when the values reach the last heap compared. For the set 1, 2 and
        // the values 0 1 2 0 1 2, p = 3 starts at 0 and needs heap 0 + 2 - 1 + 3 = 4, which is
        // within 5; p = 1 and p = 2 both need heap 7 and are passed over.
        if (besoin <= dernier)
            return TPeriode{p, n0};
    }
    return std::nullopt;
}
