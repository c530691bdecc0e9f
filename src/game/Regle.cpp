#include "game/Regle.h"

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

TRegle Kayles() {
    return Octal({7, 7});
}

TRegle DawsonKayles() {
    return Octal({0, 7});
}

TRegle DawsonEchecs() {
    return Octal({1, 3, 7});
}
