/*
 * Checks pawn counts row by row against the pyramid's limits.
 */
#include "game/Position.h"

bool PositionValide(int n, const TComptes& comptes) {
    if (n < NbLignesMin || n > NbLignesJeu || comptes[0] != 0)
        return false;
    int total = 0;
    for (int i = 1; i <= NbLignesMax; ++i) {
        // Rows past n get a maximum of 0, so a pawn there refuses the position; for n = 3 the
        // maxima run 1, 3, 5, then 0.
        const int max = i <= n ? 2 * i - 1 : 0;
        if (comptes[i] < 0 || comptes[i] > max)
            return false;
        total += comptes[i];
    }
    return total > 0;
}

bool SeulementDesUns(const TComptes& comptes, int n) {
    for (int i = 1; i <= n; ++i)
        if (comptes[i] > 1)
            return false;
    return true;
}
