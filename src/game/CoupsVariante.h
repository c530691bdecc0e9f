// The computer's plain moves under a rule other than Nim: a legal move drawn alike, and the
// "PC" player's choice there, a beginner's: it ends the game when that wins, and otherwise
// plays a drawn move that does not end the game.
#pragma once

#include "game/Hasard.h"
#include "game/Regle.h"
#include "game/Variante.h"

#include <optional>
#include <vector>

// The moves a computer draws among: every legal move, but under Moore's rule only those of
// one row, and the move that takes every pawn left when at most k rows hold pawns.
std::vector<TCoupVariante> CoupsATirer(const TRegle& regle, const TPositionVariante& position);
// One of CoupsATirer drawn alike after a reseed; none when the game is over.
std::optional<TCoupVariante> CoupTire(const TRegle& regle, const TPositionVariante& position,
                                      THasard& hasard);
// A move that ends the game and wins it (the normal rule) when there is one, else one drawn
// among the moves that leave a move to the opponent, else any drawn move.
std::optional<TCoupVariante> CoupDebutant(const TRegle& regle, const TPositionVariante& position,
                                          THasard& hasard);
