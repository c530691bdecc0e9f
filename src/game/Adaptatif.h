// "PC à ta mesure": a computer player that plays the perfect move with a probability, its
// strength, and a legal move drawn at random otherwise. How the strength follows the
// player's results is training's (training/ForceAdaptatif.h).
#pragma once

#include "game/Hasard.h"
#include "game/Strategie.h"

#include <optional>

// The adaptive player's strength in a new record: a beginner's opponent.
constexpr double ForceAdaptatifDepart = 0.5;

// The move at a strength: a reseed, then a draw of 1000: below force × 1000, the perfect
// move; else one more draw among every legal move (each row and count) alike.
std::optional<TCoupChoisi> CoupAdaptatif(const TComptes& comptes, int n, bool misere,
                                         THasard& hasard, double force);
