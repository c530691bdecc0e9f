#include "game/RechercheNaive.h"

namespace {

// Rows 1 to 8 hold 64 places in all: the position's places end to end.
std::uint64_t Cle(const TPositionVariante& p) {
    std::uint64_t cle = 0;
    int decalage = 0;
    for (int i = 1; i <= p.NbLignes; ++i) {
        cle |= std::uint64_t(p.Places[std::size_t(i)]) << decalage;
        decalage += PlacesLigne(i);
    }
    return cle;
}

} // namespace

bool TRechercheNaive::Perdante(const TPositionVariante& position) {
    const std::uint64_t cle = Cle(position);
    if (const auto connue = memo_.find(cle); connue != memo_.end())
        return connue->second;
    const std::vector<TCoupVariante> coups = CoupsLegaux(regle_, position);
    // With no move left, the player to move has lost under the normal rule, won under the
    // misère rule.
    bool perdante = !regle_.Misere;
    if (!coups.empty()) {
        perdante = true;
        for (const TCoupVariante& coup : coups)
            if (Perdante(Appliquer(position, coup))) {
                perdante = false;
                break;
            }
    }
    memo_.emplace(cle, perdante);
    return perdante;
}
