// The perfect player of one rule, under either ending: Nim by its nim-sum and its end-game
// rule, Moore's Nim_k by Moore's theorem, the other heap games by their heaps' Grundy values
// under the normal rule and by an exhaustive search under the misère rule. It keeps what it
// computed (the Grundy table, the searched positions) for the moves that follow.
#pragma once

#include "game/RechercheMisere.h"
#include "game/Regle.h"
#include "game/Tas.h"
#include "game/Variante.h"

#include <optional>
#include <vector>

class TJeuParfait {
public:
    explicit TJeuParfait(TRegle regle, std::size_t limiteMisere = RechercheLimite);

    const TRegle& Regle() const { return regle_; }
    // True when the player to move loses against perfect play; nothing when the misère
    // search would pass its bound.
    std::optional<bool> Perdante(const TPositionVariante& position);
    // A heap game's position under the normal rule: the nim-sum of its heaps' values.
    int Valeur(const TPositionVariante& position);
    // A move to a lost position when there is one, otherwise a legal move that keeps the
    // game going longest for Nim and Moore (one pawn from the fullest row) or the first legal
    // move; nothing when the game is over or the misère search would pass its bound.
    std::optional<TCoupVariante> Coup(const TPositionVariante& position);
    // Every move to a lost position, in the order of AvantCoup;
    // nothing when the misère search would pass its bound.
    std::optional<std::vector<TCoupVariante>> CoupsGagnants(const TPositionVariante& position);
    TTableGrundy& Grundy() { return grundy_; }

private:
    TRegle regle_;
    TTableGrundy grundy_;
    std::size_t limiteMisere_;
    std::optional<TRechercheMisere> misere_; // made at its first use
};

// True when the perfect player can play the misère rule of regle on a pyramid of n rows
// within its bound (always for Nim and Moore). For the others this searches every position
// that can arise, so ask it when the rule is chosen, not at start-up.
bool MisereJouable(const TRegle& regle, int n, std::size_t limite = RechercheLimite);
