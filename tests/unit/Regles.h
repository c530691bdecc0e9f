// The rules and rows of the tests' variant positions: Moore(2), Soustraction({1, 3, 4}),
// Misere(Kayles()), and a row's places drawn as a picture, Places("oo.o").
#pragma once

#include "game/Regle.h"

#include <cstdint>
#include <utility>
#include <vector>

inline TRegle Soustraction(std::vector<int> ensemble) {
    TRegle r;
    r.Famille = TFamille::Soustraction;
    r.Ensemble = std::move(ensemble);
    return r;
}

inline TRegle Moore(int k, bool misere = false) {
    TRegle r;
    r.Famille = TFamille::Moore;
    r.K = k;
    r.Misere = misere;
    return r;
}

inline TRegle Misere(TRegle r) {
    r.Misere = true;
    return r;
}

// One row of places from a picture, 'o' a pawn and '.' a gap, place 1 at the left.
inline std::uint32_t Places(const char* image) {
    std::uint32_t places = 0;
    for (int p = 0; image[p] != '\0'; ++p)
        if (image[p] == 'o')
            places |= std::uint32_t(1) << p;
    return places;
}
