// The plain values of the game that the model, the strategy and the widgets share.
#pragma once

#include <array>
#include <cstdint>

// State of a pawn.
enum TEtatAllum : std::uint8_t { eaLibre = 0, eaRetire = 1, eaSelectionne = 2 };

// Kind of a player.
enum TTypeJoueur : std::uint8_t {
    tjHumain = 0,
    tjPC = 1,
    tjPCBete = 2,
    tjPCExpert = 3,
    tjPCAdaptatif = 4,
};

// The most rows a board holds.
constexpr int NbLignesMax = 10;

// The pawns left in rows 1 to n; index 0 is unused.
using TComptes = std::array<int, NbLignesMax + 1>;
