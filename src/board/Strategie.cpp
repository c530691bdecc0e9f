/*
 * Chooses a move, as a row and a count of pawns, under the normal or the misère rule, and turns a
 * count into places on a row. The misère choice starts from the normal one and corrects it only
 * when no row would keep two pawns or more. Rows and places are counted from 1, and nothing is
 * kept between calls.
 */
#include "board/Strategie.h"

// Halves its own copy of the counts, one bit per turn, and sets each bit that an odd number of
// rows hold: 1, 3 and 5 give 1 + 2 + 4 = 7. Only 2 * n bits are looked at, so a count must stay
// below 4 to the power n.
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
        // The strict comparison keeps the first of several equally full rows.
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
    // An odd number of single pawns left makes the opponent take the last one. Rows 1, 1, 3: the
    // normal move takes 3 and leaves two, so 2 are taken instead and three remain.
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

// Takes the lowest places still occupied; the list is shorter than count when the row runs out.
std::vector<int> PionsAPrendre(const std::vector<TEtatAllum>& etats, int count) {
    std::vector<int> pions;
    for (int i = 1; i <= int(etats.size()) && int(pions.size()) < count; ++i)
        if (etats[i - 1] != eaRetire)
            pions.push_back(i);
    return pions;
}
