/*
 * Mixes perfect and random play: a first draw picks which, and a second, over the pawns left,
 * stands for one row and count.
 */
#include "game/Adaptatif.h"

#include <cmath>

std::optional<TCoupChoisi> CoupAdaptatif(const TComptes& comptes, int n, bool misere,
                                         THasard& hasard, double force) {
    hasard.Semer();
    if (hasard.Tirer(1000) < std::lround(force * 1000))
        return CoupParfait(comptes, n, misere);
    int total = 0;
    for (int i = 1; i <= n; ++i)
        total += comptes[i];
    if (total <= 0)
        return std::nullopt;
    // With rows 1 2 0, a draw of 2 passes row 1, leaving 1, and gives row 2, count 2.
    int k = hasard.Tirer(total);
    for (int i = 1; i <= n; ++i) {
        if (k < comptes[i])
            return TCoupChoisi{i, k + 1};
        k -= comptes[i];
    }
    return std::nullopt;
}
