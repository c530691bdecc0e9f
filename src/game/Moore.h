// Moore's Nim_k on the rows' counts: a position is lost for the player to move when, in every
// binary column of the counts, the number of 1s is a multiple of k + 1; under the misère
// rule the same, except when no row holds two pawns or more: then it is lost when the number
// of rows of one pawn is 1 more than a multiple of k + 1.
#pragma once

#include "game/Types.h"
#include "game/Variante.h"

#include <optional>
#include <vector>

bool MoorePerdante(const TComptes& comptes, int n, int k, bool misere);
// A move to a lost position (Moore's construction, column by column from the highest), or,
// from a lost position, one pawn from the fullest row. Nothing when no pawn is left.
std::optional<TCoupVariante> MooreCoup(const TComptes& comptes, int n, int k, bool misere);
// Every move to a lost position, rows ascending.
std::vector<TCoupVariante> MooreCoupsGagnants(const TComptes& comptes, int n, int k, bool misere);
