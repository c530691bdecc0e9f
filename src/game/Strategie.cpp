#include "game/Strategie.h"

int SommeNim(TComptes comptes, int n) {
    int somme = 0;
    for (int bit = 0; bit < 2 * n; ++bit) {
        int uns = 0;
        for (int i = 1; i <= n; ++i) {
            uns += comptes[i] % 2;
            comptes[i] /= 2;
        }
        if (uns % 2 == 1)
            somme += 1 << bit;
    }
    return somme;
}

TCoupChoisi CoupNormal(const TComptes& comptes, int n) {
    TCoupChoisi coup;
    int max = 0;
    int restantes = 0;
    for (int i = 1; i <= n; ++i) {
        if (comptes[i] > 0)
            ++restantes;
        if (comptes[i] > max) {
            max = comptes[i];
            coup.Ligne = i;
        }
    }
    if (restantes == 1) {
        coup.Nombre = comptes[coup.Ligne];
        return coup;
    }
    const int s = SommeNim(comptes, n);
    coup.Nombre = s > max ? s - max : s;
    return coup;
}

TCoupChoisi CoupMisere(const TComptes& comptes, int n) {
    TCoupChoisi coup = CoupNormal(comptes, n);
    // A random count is drawn only while another row holds two pawns or more.
    if (coup.Nombre <= 0)
        return coup;
    int uns = 0;
    for (int i = 1; i <= n; ++i) {
        const int reste = i == coup.Ligne ? comptes[i] - coup.Nombre : comptes[i];
        if (reste > 1)
            return coup;
        uns += reste;
    }
    if (uns % 2 == 1)
        return coup;
    // Taking one pawn more or one less changes the parity; a lone pawn must be taken.
    if (comptes[coup.Ligne] - coup.Nombre == 1)
        ++coup.Nombre;
    else if (coup.Nombre > 1)
        --coup.Nombre;
    return coup;
}

TCoupChoisi ChoisirCoup(const TComptes& comptes, int n, bool misere) {
    return misere ? CoupMisere(comptes, n) : CoupNormal(comptes, n);
}

namespace {
// The rows of two pawns or more, and the rows of exactly one.
struct Grandes {
    int grandes = 0;
    int uns = 0;
};

Grandes CompterGrandes(const TComptes& comptes, int n) {
    Grandes g;
    for (int i = 1; i <= n; ++i) {
        if (comptes[i] > 1)
            ++g.grandes;
        else if (comptes[i] == 1)
            ++g.uns;
    }
    return g;
}

int Xor(const TComptes& comptes, int n) {
    int s = 0;
    for (int i = 1; i <= n; ++i)
        s ^= comptes[i];
    return s;
}
} // namespace

bool PositionPerdante(const TComptes& comptes, int n, bool misere) {
    if (misere) {
        // Once every row holds at most one pawn, the moves are forced: whoever faces an
        // odd number of single pawns takes the last one.
        const Grandes g = CompterGrandes(comptes, n);
        if (g.grandes == 0)
            return g.uns % 2 == 1;
    }
    return Xor(comptes, n) == 0;
}

TCoupChoisi CoupParfait(const TComptes& comptes, int n, bool misere) {
    TCoupChoisi coup;
    int max = 0;
    for (int i = 1; i <= n; ++i)
        if (comptes[i] > max) {
            max = comptes[i];
            coup.Ligne = i;
        }
    coup.Nombre = 1;
    if (max == 0 || PositionPerdante(comptes, n, misere))
        return coup;
    const Grandes g = CompterGrandes(comptes, n);
    if (misere && g.grandes <= 1) {
        // The end game of the misère rule: leave an odd number of single pawns.
        if (g.grandes == 0) {
            for (int i = 1; i <= n; ++i)
                if (comptes[i] == 1)
                    return {i, 1};
        }
        const bool unsImpairs = g.uns % 2 == 1;
        return {coup.Ligne, unsImpairs ? max : max - 1};
    }
    const int s = Xor(comptes, n);
    for (int i = 1; i <= n; ++i)
        if ((comptes[i] ^ s) < comptes[i])
            return {i, comptes[i] - (comptes[i] ^ s)};
    return coup;
}

std::vector<int> PionsAPrendre(const std::vector<TEtatAllum>& etats, int count) {
    std::vector<int> pions;
    for (int i = 1; i <= int(etats.size()) && int(pions.size()) < count; ++i)
        if (etats[i - 1] != eaRetire)
            pions.push_back(i);
    return pions;
}
