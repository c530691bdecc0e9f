// The rows' counts of the tests' positions: comptes({1, 3, 5}) holds 1, 3 and 5 pawns in
// rows 1 to 3 and none elsewhere.
#pragma once

#include "game/Types.h"

#include <cstddef>
#include <vector>

inline TComptes comptes(const std::vector<int>& rangs) {
    TComptes c{};
    for (std::size_t i = 0; i < rangs.size() && i < NbLignesMax; ++i)
        c[i + 1] = rangs[i];
    return c;
}
