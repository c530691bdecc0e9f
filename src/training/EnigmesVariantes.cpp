#include "training/EnigmesVariantes.h"

#include "game/Position.h"
#include "game/Strategie.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// What a move leaves in the rows it takes from: each row, then its heaps from the smallest.
// Two moves with one key leave positions that differ only by where a row's heaps stand.
std::vector<int> CleCoup(const TPositionVariante& apres, const TCoupVariante& coup) {
    std::vector<int> cle;
    for (const TPrise& p : coup.Prises) {
        cle.push_back(-p.Ligne);
        std::vector<int> tas = TasLigne(apres.Places[std::size_t(p.Ligne)]);
        std::sort(tas.begin(), tas.end());
        cle.insert(cle.end(), tas.begin(), tas.end());
    }
    return cle;
}

// Moore's columns that a winning move must even out: those whose 1s are not a multiple of
// k + 1.
int ColonnesMoore(const TComptes& comptes, int n, int k) {
    int colonnes = 0;
    for (int bit = 0; bit < 5; ++bit) {
        int uns = 0;
        for (int i = 1; i <= n; ++i)
            uns += comptes[std::size_t(i)] >> bit & 1;
        colonnes += uns % (k + 1) != 0;
    }
    return colonnes;
}

// The moves from one row alone: what Nim's rule looks at.
std::vector<TCoupVariante> CoupsDUneLigneSeule(const TRegle& regle, const TPositionVariante& p) {
    if (regle.Famille != TFamille::Moore)
        return CoupsLegaux(regle, p);
    std::vector<TCoupVariante> coups;
    const TComptes c = ComptesVariante(p);
    for (int i = 1; i <= p.NbLignes; ++i)
        for (int k = 1; k <= c[std::size_t(i)]; ++k)
            coups.push_back(TCoupVariante{{{i, k, 0}}});
    return coups;
}

// Losing moves of one row after which the sizes' nim-sum is 0 or a single bit, each kind of
// move once.
int Pieges(TJeuParfait& jeu, const TPositionVariante& p) {
    std::vector<std::vector<int>> vus;
    int pieges = 0;
    for (const TCoupVariante& coup : CoupsDUneLigneSeule(jeu.Regle(), p)) {
        const TPositionVariante apres = Appliquer(p, coup);
        const int somme = SommeNim(ComptesVariante(apres), p.NbLignes);
        if ((somme & (somme - 1)) != 0 || jeu.Perdante(apres) != false)
            continue;
        std::vector<int> cle = CleCoup(apres, coup);
        if (std::find(vus.begin(), vus.end(), cle) != vus.end())
            continue;
        vus.push_back(std::move(cle));
        ++pieges;
    }
    return pieges;
}

} // namespace

std::optional<std::vector<TCoupVariante>> GagnantsDistincts(TJeuParfait& jeu,
                                                            const TPositionVariante& position) {
    std::optional<std::vector<TCoupVariante>> gagnants = jeu.CoupsGagnants(position);
    if (!gagnants)
        return std::nullopt;
    std::vector<TCoupVariante> distincts;
    std::vector<std::vector<int>> cles;
    for (const TCoupVariante& coup : *gagnants) {
        std::vector<int> cle = CleCoup(Appliquer(position, coup), coup);
        if (std::find(cles.begin(), cles.end(), cle) != cles.end())
            continue;
        cles.push_back(std::move(cle));
        distincts.push_back(coup);
    }
    return distincts;
}

TTraitsVariante TraitsVariante(TJeuParfait& jeu, const TPositionVariante& p,
                               const TCoupVariante& solution) {
    const TRegle& regle = jeu.Regle();
    const int n = p.NbLignes;
    const TComptes comptes = ComptesVariante(p);
    const TPositionVariante apres = Appliquer(p, solution);
    TTraitsVariante t;
    for (int i = 1; i <= n; ++i) {
        const std::size_t l = std::size_t(i);
        t.Lignes += comptes[l] > 0;
        t.Pions += comptes[l];
        t.TasEnPlus += std::max(0, int(TasLigne(p.Places[l]).size()) - 1);
    }
    if (regle.Famille == TFamille::Moore) {
        t.Colonnes = ColonnesMoore(comptes, n, regle.K);
    } else {
        t.Colonnes = NombreDeBits(jeu.Valeur(p));
        if (regle.Famille != TFamille::Nim)
            for (const int tas : TasPosition(regle, p))
                t.Trompeurs += jeu.Grundy().Valeur(tas) != tas;
    }
    t.LignesCoup = int(solution.Prises.size());
    t.VideTas = true;
    for (const TPrise& prise : solution.Prises) {
        const std::size_t l = std::size_t(prise.Ligne);
        const int avant = int(TasLigne(p.Places[l]).size());
        const int reste = int(TasLigne(apres.Places[l]).size());
        if (regle.Famille == TFamille::Octal) {
            t.VideTas = t.VideTas && reste < avant;
            t.Coupe = t.Coupe || reste > avant;
        } else {
            t.VideTas = t.VideTas && apres.Places[l] == 0;
        }
    }
    const bool parRegle = regle.Famille == TFamille::Nim || regle.Famille == TFamille::Moore;
    t.FinMisere = regle.Misere && parRegle && SeulementDesUns(ComptesVariante(apres), n);
    t.MisereCherchee = regle.Misere && !parRegle;
    t.Pieges = Pieges(jeu, p);
    return t;
}

double CoteVariante(const TTraitsVariante& t) {
    // Nim's model, then what the other families add.
    return 600 + 90 * std::max(0, t.Lignes - 2) + 12 * t.Pions + 110 * std::max(0, t.Colonnes - 1) +
           (t.VideTas ? 0 : 120) + (t.FinMisere ? 200 : 0) + 35 * t.Pieges + 50 * t.TasEnPlus +
           60 * t.Trompeurs + (t.Coupe ? 150 : 0) + 150 * std::max(0, t.LignesCoup - 1) +
           (t.MisereCherchee ? 250 : 0);
}

bool MemeEnigmeVariante(const TPositionRegle& a, const TPositionRegle& b) {
    if (a.Regle != b.Regle)
        return false;
    const auto motif = [](const TPositionRegle& p) {
        std::vector<int> tas = p.Regle.Famille == TFamille::Moore
                                   ? MotifEnigme(ComptesVariante(p.Position), p.Position.NbLignes)
                                   : TasPosition(p.Regle, p.Position);
        std::sort(tas.begin(), tas.end());
        return tas;
    };
    return motif(a) == motif(b);
}

std::optional<TEnigmeVariante> EnigmeVarianteDe(TJeuParfait& jeu, const TPositionVariante& p) {
    int lignes = 0;
    for (int i = 1; i <= p.NbLignes; ++i)
        lignes += p.Places[std::size_t(i)] != 0;
    if (lignes < 2)
        return std::nullopt;
    const std::optional<std::vector<TCoupVariante>> gagnants = GagnantsDistincts(jeu, p);
    if (!gagnants || gagnants->size() != 1)
        return std::nullopt;
    const TCoupVariante& solution = gagnants->front();
    return TEnigmeVariante{TPositionRegle{p, jeu.Regle()}, solution,
                           CoteVariante(TraitsVariante(jeu, p, solution))};
}

namespace {

// A row of count pawns from the left; under an octal rule, now and then two heaps with one
// place between them, as the position codes lay them out.
std::uint32_t TirerLigne(TSplitMix& hasard, const TRegle& regle, int ligne, int compte) {
    const int places = PlacesLigne(ligne);
    if (regle.Famille == TFamille::Octal && compte >= 2 && compte < places &&
        hasard.Tirer(3) == 0) {
        const int gauche = 1 + hasard.Tirer(compte - 1);
        const std::uint32_t g = (std::uint32_t(1) << gauche) - 1;
        const std::uint32_t d = (std::uint32_t(1) << (compte - gauche)) - 1;
        return g | d << (gauche + 1);
    }
    return (std::uint32_t(1) << compte) - 1;
}

// A position of n rows, at least two holding pawns: how many rows, which ones, then each
// row's count in one of three shapes (small rows as at the end of a game, anything the row
// holds, large rows).
TPositionVariante TirerVariante(TSplitMix& hasard, const TRegle& regle, int n) {
    std::vector<int> lignes(static_cast<std::size_t>(n));
    std::iota(lignes.begin(), lignes.end(), 1);
    const int pleines = 2 + hasard.Tirer(n - 1);
    const int forme = hasard.Tirer(3);
    TPositionVariante p;
    p.NbLignes = n;
    for (int j = 0; j < pleines; ++j) {
        std::swap(lignes[std::size_t(j)], lignes[std::size_t(j + hasard.Tirer(n - j))]);
        const int ligne = lignes[std::size_t(j)];
        const int places = PlacesLigne(ligne);
        int compte = 1 + hasard.Tirer(places);
        if (forme == 0)
            compte = 1 + hasard.Tirer(std::min(places, std::max(2, n / 2 + 1)));
        else if (forme == 2)
            compte = places - hasard.Tirer(std::max(1, places / 2));
        p.Places[std::size_t(ligne)] = TirerLigne(hasard, regle, ligne, compte);
    }
    return p;
}

} // namespace

std::optional<TEnigmeVariante> GenererEnigmeVariante(TJeuParfait& jeu, int n, std::uint64_t graine,
                                                     double cote,
                                                     const std::vector<TPositionRegle>& vues) {
    const TRegle& regle = jeu.Regle();
    if (regle.Famille == TFamille::Nim) {
        std::vector<TPosition> vuesNim;
        for (const TPositionRegle& v : vues)
            if (v.Regle == regle)
                vuesNim.push_back(
                    TPosition{v.Position.NbLignes, ComptesVariante(v.Position), regle.Misere});
        const TEnigme e = GenererEnigme(n, regle.Misere, graine, cote, vuesNim);
        const TCoupVariante solution{{{e.Solution.Ligne, e.Solution.Nombre, 0}}};
        return TEnigmeVariante{{PositionDeComptes(n, e.Position.Comptes), regle}, solution, e.Cote};
    }
    // The misère search, made once for the whole pyramid, is kept by jeu for every draw.
    if (!jeu.Perdante(PyramideVariante(n)))
        return std::nullopt;
    // Tries per window, and the windows: past the widest, every rating is accepted.
    constexpr int Essais = 300;
    constexpr int Fenetres = 12;
    TSplitMix hasard(graine);
    std::optional<TEnigmeVariante> repli;
    std::size_t rangRepli = std::numeric_limits<std::size_t>::max();
    for (int f = 0; f < Fenetres; ++f) {
        for (int essai = 0; essai < Essais; ++essai) {
            std::optional<TEnigmeVariante> e =
                EnigmeVarianteDe(jeu, TirerVariante(hasard, regle, n));
            if (!e || (std::fabs(e->Cote - cote) > FenetreCote * (f + 1) && f + 1 < Fenetres))
                continue;
            const auto vue = std::find_if(vues.begin(), vues.end(), [&](const TPositionRegle& v) {
                return MemeEnigmeVariante(v, e->Position);
            });
            if (vue == vues.end())
                return e;
            const std::size_t rang = std::size_t(vue - vues.begin());
            if (!repli || rang < rangRepli) {
                repli = e;
                rangRepli = rang;
            }
        }
    }
    return repli;
}
