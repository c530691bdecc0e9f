/*
 * Turns the pawns selected on the board into a move, or into the reason they make none. Each row
 * with a selection yields one taking, and the checks on the selection's shape return their own
 * reason on the way. CoupLegal judges the assembled move last, so its plain false needs only one
 * reason per family.
 */
#include "game/SelectionVariante.h"

namespace {

TJugementSelection Refus(TRefusSelection r) {
    return {std::nullopt, r};
}

} // namespace

TJugementSelection JugerSelection(const TRegle& regle, const TPositionVariante& position,
                                  const TPositionVariante& selection) {
    TCoupVariante coup;
    for (int i = 1; i <= position.NbLignes; ++i) {
        const std::uint32_t choisies = selection.Places[std::size_t(i)];
        if (choisies == 0)
            continue;
        if ((choisies & ~position.Places[std::size_t(i)]) != 0)
            return Refus(TRefusSelection::PionAbsent);
        const int nombre = __builtin_popcount(choisies);
        const int premiere = __builtin_ctz(choisies) + 1;
        int place = 0;
        if (regle.Famille == TFamille::Octal) {
            // Shifted down to bit 0, a single run equals a block of nombre ones: places 3 and 5
            // give binary 101, not 11, and are refused.
            if ((choisies >> (premiere - 1)) != (std::uint32_t(1) << nombre) - 1)
                return Refus(TRefusSelection::NonAdjacents);
            place = premiere;
        }
        coup.Prises.push_back({i, nombre, place});
    }
    if (coup.Prises.empty())
        return Refus(TRefusSelection::Vide);
    const int lignes = int(coup.Prises.size());
    if (regle.Famille == TFamille::Moore ? lignes > regle.K : lignes > 1)
        return Refus(regle.Famille == TFamille::Moore ? TRefusSelection::TropDeLignes
                                                      : TRefusSelection::PlusieursLignes);
    if (!CoupLegal(regle, position, coup))
        return Refus(regle.Famille == TFamille::Soustraction ? TRefusSelection::HorsEnsemble
                                                             : TRefusSelection::CoupInterdit);
    return {coup, TRefusSelection::Aucun};
}
