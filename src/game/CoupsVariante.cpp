/*
 * Draws moves for rules other than Nim. CoupsATirer makes the list, reduced under Moore's rule;
 * CoupTire draws from it directly, while CoupDebutant first tries each move with Appliquer to
 * learn whether it ends the game.
 */
#include "game/CoupsVariante.h"

namespace {

std::optional<TCoupVariante> Tirer(const std::vector<TCoupVariante>& coups, THasard& hasard) {
    if (coups.empty())
        return std::nullopt;
    hasard.Semer();
    return coups[std::size_t(hasard.Tirer(int(coups.size())))];
}

std::vector<TCoupVariante> CoupsMoore(const TRegle& regle, const TPositionVariante& position) {
    std::vector<TCoupVariante> coups;
    TCoupVariante tout;
    for (int i = 1; i <= position.NbLignes; ++i) {
        const int pions = __builtin_popcount(position.Places[std::size_t(i)]);
        for (int n = 1; n <= pions; ++n)
            coups.push_back({{{i, n, 0}}});
        if (pions > 0)
            tout.Prises.push_back({i, pions, 0});
    }
    // A single row left is already covered by its own moves. With k = 3 and rows 1 0 2, tout holds
    // two rows and is added to the three single-row moves.
    if (tout.Prises.size() >= 2 && int(tout.Prises.size()) <= regle.K)
        coups.push_back(tout);
    return coups;
}

} // namespace

std::vector<TCoupVariante> CoupsATirer(const TRegle& regle, const TPositionVariante& position) {
    return regle.Famille == TFamille::Moore ? CoupsMoore(regle, position)
                                            : CoupsLegaux(regle, position);
}

std::optional<TCoupVariante> CoupTire(const TRegle& regle, const TPositionVariante& position,
                                      THasard& hasard) {
    return Tirer(CoupsATirer(regle, position), hasard);
}

std::optional<TCoupVariante> CoupDebutant(const TRegle& regle, const TPositionVariante& position,
                                          THasard& hasard) {
    const std::vector<TCoupVariante> coups = CoupsATirer(regle, position);
    std::vector<TCoupVariante> suivis;
    for (const TCoupVariante& coup : coups) {
        const bool fin = PartieFinie(regle, Appliquer(position, coup));
        if (fin && !regle.Misere)
            return coup;
        if (!fin)
            suivis.push_back(coup);
    }
    // Under the misère rule ending the game loses, so such moves are drawn only when no other is
    // left.
    return Tirer(suivis.empty() ? coups : suivis, hasard);
}
