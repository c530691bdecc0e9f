// The verdict of a search that knows only the rule's moves (the legal moves, a move applied,
// the end): no Grundy value, no nim-sum, no theorem. It checks the theory on small boards.
#pragma once

#include "game/Regle.h"
#include "game/Variante.h"

#include <cstdint>
#include <unordered_map>

class TRechercheNaive {
public:
    explicit TRechercheNaive(TRegle regle) : regle_(std::move(regle)) {}

    // True when the player to move loses against perfect play; boards of up to 8 rows.
    bool Perdante(const TPositionVariante& position);

private:
    TRegle regle_;
    std::unordered_map<std::uint64_t, bool> memo_;
};
