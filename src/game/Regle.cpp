/*
 * Answers what kind of move a rule allows, and builds the named octal games from their digits, the
 * first digit being for one pawn taken.
 */
#include "game/Regle.h"

#include <algorithm>

namespace {

TRegle Octal(std::vector<std::uint8_t> chiffres) {
    TRegle r;
    r.Famille = TFamille::Octal;
    r.Chiffres = std::move(chiffres);
    return r;
}

} // namespace

bool JeuDeTas(const TRegle& regle) {
    return regle.Famille != TFamille::Moore;
}

bool CoupsDUneLigne(const TRegle& regle) {
    return regle.Famille == TFamille::Nim || regle.Famille == TFamille::Soustraction;
}

bool NombrePermis(const TRegle& regle, int nombre) {
    // The binary search relies on Ensemble being in ascending order; an empty set permits no
    // number.
    if (regle.Famille == TFamille::Soustraction)
        return std::binary_search(regle.Ensemble.begin(), regle.Ensemble.end(), nombre);
    return nombre >= 1;
}

TRegle Kayles() {
    return Octal({7, 7});
}

TRegle DawsonKayles() {
    return Octal({0, 7});
}

TRegle DawsonEchecs() {
    return Octal({1, 3, 7});
}
