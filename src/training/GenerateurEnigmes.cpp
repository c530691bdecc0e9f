#include "training/GenerateurEnigmes.h"

#include "game/Position.h"

#include <algorithm>
#include <cmath>
#include <functional>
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

std::vector<int> MotifEnigme(const TComptes& comptes, int n) {
    std::vector<int> motif;
    for (int i = 1; i <= n; ++i)
        if (comptes[i] > 0)
            motif.push_back(comptes[i]);
    std::sort(motif.begin(), motif.end());
    return motif;
}

bool MemeEnigme(const TPosition& a, const TPosition& b) {
    return a.Misere == b.Misere &&
           MotifEnigme(a.Comptes, a.NbLignes) == MotifEnigme(b.Comptes, b.NbLignes);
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

int NombreDeBits(int x) {
    int bits = 0;
    for (; x != 0; x &= x - 1)
        ++bits;
    return bits;
}

namespace {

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
    t.BitsSomme = NombreDeBits(SommeNim(comptes, n));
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

// The pattern of a puzzle of n rows, at least two rows holding pawns: how many rows, then
// their counts in one of a few shapes, so that small and large positions, even and uneven
// ones, all come up often. Each count bounded so that the pattern fits the pyramid: the
// j-th largest (from 0) in one of the rows n - j and below.
std::vector<int> TirerMotif(TSplitMix& hasard, int n) {
    const int plein = 2 * n - 1;
    std::vector<int> motif(std::size_t(2 + hasard.Tirer(n - 1)));
    const int forme = hasard.Tirer(4);
    for (std::size_t i = 0; i < motif.size(); ++i) {
        switch (forme) {
        case 0: // small rows, as at the end of a game
            motif[i] = 1 + hasard.Tirer(std::max(2, n / 2 + 1));
            break;
        case 1: // anything the board holds
            motif[i] = 1 + hasard.Tirer(plein);
            break;
        case 2: // large rows
            motif[i] = 1 + n / 2 + hasard.Tirer(plein - n / 2);
            break;
        default: // rows that nearly match two by two, which the nim-sum nearly cancels
            motif[i] = i % 2 == 0 ? 1 + hasard.Tirer(plein)
                                  : std::max(1, motif[i - 1] + hasard.Tirer(3) - 1);
            break;
        }
    }
    std::sort(motif.begin(), motif.end(), std::greater<>());
    for (std::size_t j = 0; j < motif.size(); ++j)
        motif[j] = std::min(motif[j], 2 * (n - int(j)) - 1);
    return motif;
}

// The pattern placed on the pyramid, from its largest count: each in a row drawn among
// the empty ones that hold it. There always is one, the pattern being bounded.
TComptes PlacerMotif(TSplitMix& hasard, int n, const std::vector<int>& motif) {
    TComptes c{};
    for (const int compte : motif) {
        int libres = 0;
        for (int i = 1; i <= n; ++i)
            libres += c[i] == 0 && 2 * i - 1 >= compte;
        int choix = hasard.Tirer(std::max(libres, 1));
        for (int i = 1; i <= n; ++i)
            if (c[i] == 0 && 2 * i - 1 >= compte && choix-- == 0) {
                c[i] = compte;
                break;
            }
    }
    return c;
}

TComptes TirerPosition(TSplitMix& hasard, int n) {
    return PlacerMotif(hasard, n, TirerMotif(hasard, n));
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
            const auto vue = std::find_if(vues.begin(), vues.end(), [&](const TPosition& p) {
                return MemeEnigme(p, enigme.Position);
            });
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
