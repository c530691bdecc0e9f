// The misère rule of a heap game with no known rule (subtraction sets, octal games): an
// exhaustive search of the positions that can still arise, memoised on canonical positions
// (the multiset of the heaps that still allow a move: a heap that allows none changes
// nothing), bounded in the positions it keeps, and so in memory and time.
#pragma once

#include "game/Regle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

// The largest heap the search knows: a row of nine.
constexpr int RechercheTasMax = 17;
// The positions one search keeps at most (about 64 bytes each): the search costs a few
// microseconds a position, so that this bounds a first move to about a quarter second.
constexpr std::size_t RechercheLimite = 150000;

class TRechercheMisere {
public:
    explicit TRechercheMisere(const TRegle& regle, std::size_t limite = RechercheLimite);

    // True when the player to move on these heaps loses under the misère rule; nothing when
    // a heap is larger than RechercheTasMax or the search would keep more than its bound.
    // Every position that can arise from these heaps is then known.
    std::optional<bool> Perdante(const std::vector<int>& tas);
    // The positions known so far.
    std::size_t Taille() const { return memo_.size(); }

private:
    struct Cle {
        std::uint64_t Bas = 0;  // heaps of 1 to 10 pawns, 6 bits of count each
        std::uint64_t Haut = 0; // heaps of 11 to 17
        bool operator==(const Cle& autre) const { return Bas == autre.Bas && Haut == autre.Haut; }
    };
    struct Hachage {
        std::size_t operator()(const Cle& c) const {
            return std::size_t(c.Bas * 0x9E3779B97F4A7C15ULL ^ (c.Haut + 0x632BE59BD9B4E019ULL));
        }
    };
    struct Option {
        int Gauche = 0;
        int Droite = 0;
    };

    static int Nombre(const Cle& c, int taille);
    static void Ajouter(Cle& c, int taille, int delta);
    std::optional<bool> Chercher(const Cle& cle);

    std::array<std::vector<Option>, RechercheTasMax + 1> options_;
    std::size_t limite_;
    std::unordered_map<Cle, bool, Hachage> memo_;
};
