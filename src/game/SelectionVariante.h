// What a selection of pawns on the board amounts to under a rule: one legal move, or the
// reason it is not one, for the play button and the board's accessible description.
#pragma once

#include "game/Regle.h"
#include "game/Variante.h"

#include <cstdint>
#include <optional>

enum class TRefusSelection : std::uint8_t {
    Aucun,
    Vide,            // no pawn selected
    PionAbsent,      // a selected place holds no pawn
    PlusieursLignes, // pawns of more than one row, where a move takes from one
    TropDeLignes,    // Moore: pawns of more than k rows
    NonAdjacents,    // octal: the pawns are not one run of adjacent pawns
    HorsEnsemble,    // subtraction: a count not in the set
    CoupInterdit,    // octal: the code does not allow what the taking leaves
};

struct TJugementSelection {
    std::optional<TCoupVariante> Coup;
    TRefusSelection Refus = TRefusSelection::Aucun;
};

// The move that takes the selected places (selection.Places[i]: bit p - 1 for place p of row
// i): counts for Nim, subtraction sets and Moore, the first place for octal games.
TJugementSelection JugerSelection(const TRegle& regle, const TPositionVariante& position,
                                  const TPositionVariante& selection);
