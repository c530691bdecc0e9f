/*
 * Plays a move on a copy of the rows and explains the result: nim-sum, odd columns, reason, and
 * the winning reply if the move loses.
 */
#include "game/Explication.h"

namespace {

// The reason read off the position a move left, the nim-sum being computed.
TRaison Raison(const TComptes& apres, int n, bool misere, int somme) {
    int pions = 0;
    int uns = 0;
    bool grande = false;
    for (int i = 1; i <= n; ++i) {
        pions += apres[i];
        uns += apres[i] == 1;
        grande = grande || apres[i] > 1;
    }
    if (misere && pions == 0)
        return TRaison::DernierPionPris;
    // With rows 1 1 1 the nim-sum is 1, yet the opponent must take the last pawn, so parity
    // decides instead.
    if (misere && !grande)
        return uns % 2 == 1 ? TRaison::UnsImpairs : TRaison::UnsPairs;
    return somme == 0 ? TRaison::SommeNulle : TRaison::SommeNonNulle;
}

} // namespace

TExplication ExpliquerCoup(const TComptes& avant, int n, bool misere, TCoupChoisi coup) {
    TExplication e;
    e.Apres = avant;
    e.Apres[coup.Ligne] -= coup.Nombre;
    e.SommeNim = SommeNim(e.Apres, n);
    // Starts at 16, which covers rows of up to 31 pawns.
    for (int bit = 1 << 4; bit > 0; bit >>= 1)
        if (e.SommeNim & bit)
            e.ColonnesImpaires.push_back(bit);
    e.Raison = Raison(e.Apres, n, misere, e.SommeNim);
    if (!e.Gagnant() && e.Raison != TRaison::DernierPionPris)
        e.Reponse = CoupParfait(e.Apres, n, misere);
    return e;
}
