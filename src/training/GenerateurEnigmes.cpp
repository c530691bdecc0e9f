#include "training/GenerateurEnigmes.h"

#include "game/Position.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::uint64_t TSplitMix::Suivant() {
    std::uint64_t z = (etat_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int TSplitMix::Tirer(int k) {
    // The top 32 bits scaled by k: no modulo bias worth naming for k below a thousand.
    return int(((Suivant() >> 32) * std::uint64_t(k)) >> 32);
}

std::vector<TCoupChoisi> CoupsGagnants(const TComptes& comptes, int n, bool misere) {
    std::vector<TCoupChoisi> coups;
    TComptes apres = comptes;
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= comptes[i]; ++k) {
            apres[i] = comptes[i] - k;
            if (PositionPerdante(apres, n, misere))
                coups.push_back({i, k});
        }
        apres[i] = comptes[i];
    }
    return coups;
}

namespace {

int Bits(int x) {
    int bits = 0;
    for (; x != 0; x &= x - 1)
        ++bits;
    return bits;
}

bool UnSeulBit(int x) {
    return x != 0 && (x & (x - 1)) == 0;
}

} // namespace

TTraitsEnigme TraitsEnigme(const TComptes& comptes, int n, bool misere) {
    TTraitsEnigme t;
    for (int i = 1; i <= n; ++i) {
        t.Lignes += comptes[i] > 0;
        t.Pions += comptes[i];
    }
    t.BitsSomme = Bits(SommeNim(comptes, n));
    const std::vector<TCoupChoisi> gagnants = CoupsGagnants(comptes, n, misere);
    if (!gagnants.empty()) {
        const TCoupChoisi& coup = gagnants.front();
        t.VideLigne = coup.Nombre == comptes[coup.Ligne];
        TComptes apres = comptes;
        apres[coup.Ligne] -= coup.Nombre;
        t.FinMisere = misere && SeulementDesUns(apres, n);
    }
    // A trap: a losing move after which every column of bits is even, or all but one.
    TComptes apres = comptes;
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= comptes[i]; ++k) {
            apres[i] = comptes[i] - k;
            const int somme = SommeNim(apres, n);
            if ((somme == 0 || UnSeulBit(somme)) && !PositionPerdante(apres, n, misere))
                ++t.Pieges;
        }
        apres[i] = comptes[i];
    }
    return t;
}

double CoteEnigme(const TTraitsEnigme& t) {
    return 600 + 90 * std::max(0, t.Lignes - 2) + 12 * t.Pions +
           110 * std::max(0, t.BitsSomme - 1) + (t.VideLigne ? 0 : 120) + (t.FinMisere ? 200 : 0) +
           35 * t.Pieges;
}

namespace {

// A position of rows 1 to n with at least two rows holding pawns: how many rows hold pawns,
// which ones, and how full each is are drawn in turn, so that small and large positions
// both come up often.
TComptes TirerPosition(TSplitMix& hasard, int n) {
    TComptes c{};
    const int lignes = 2 + hasard.Tirer(n - 1);
    const int remplissage = 1 + hasard.Tirer(4); // the rows hold up to a quarter .. all
    int placees = 0;
    for (int i = n; i >= 1 && placees < lignes; --i) {
        // Row i is taken with the chance that leaves exactly `lignes` rows in the end.
        if (hasard.Tirer(i) < lignes - placees) {
            const int max = std::max(1, (2 * i - 1) * remplissage / 4);
            c[i] = 1 + hasard.Tirer(max);
            ++placees;
        }
    }
    return c;
}

} // namespace

TEnigme GenererEnigme(int n, bool misere, std::uint64_t graine, double cote,
                      const std::vector<TPosition>& vues) {
    // Tries per window, and the windows: past the widest, every rating is accepted.
    constexpr int Essais = 400;
    constexpr int Fenetres = 12;
    TSplitMix hasard(graine);
    TEnigme repli;
    std::size_t rangRepli = std::numeric_limits<std::size_t>::max();
    bool trouvee = false;
    for (int f = 0; f < Fenetres; ++f) {
        const double fenetre = FenetreCote * (f + 1);
        for (int essai = 0; essai < Essais; ++essai) {
            const TComptes c = TirerPosition(hasard, n);
            const std::vector<TCoupChoisi> gagnants = CoupsGagnants(c, n, misere);
            if (gagnants.size() != 1)
                continue;
            const double coteTrouvee = CoteEnigme(TraitsEnigme(c, n, misere));
            if (std::fabs(coteTrouvee - cote) > fenetre && f + 1 < Fenetres)
                continue;
            TEnigme enigme{TPosition{n, c, misere}, gagnants.front(), coteTrouvee};
            const auto vue = std::find(vues.begin(), vues.end(), enigme.Position);
            if (vue == vues.end())
                return enigme;
            const std::size_t rang = std::size_t(vue - vues.begin());
            if (!trouvee || rang < rangRepli) {
                repli = enigme;
                rangRepli = rang;
                trouvee = true;
            }
        }
    }
    if (trouvee)
        return repli;
    // Every draw missed: the board is too small for chance (it never is from 3 rows up),
    // so walk its positions in order.
    TComptes c{};
    for (;;) {
        int i = 1;
        for (; i <= n && c[i] == 2 * i - 1; ++i)
            c[i] = 0;
        if (i > n)
            break;
        ++c[i];
        int lignes = 0;
        for (int j = 1; j <= n; ++j)
            lignes += c[j] > 0;
        const std::vector<TCoupChoisi> gagnants = CoupsGagnants(c, n, misere);
        if (lignes >= 2 && gagnants.size() == 1)
            return TEnigme{TPosition{n, c, misere}, gagnants.front(),
                           CoteEnigme(TraitsEnigme(c, n, misere))};
    }
    return repli;
}
