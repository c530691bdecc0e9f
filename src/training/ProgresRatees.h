// The puzzles missed and not yet solved, in the order they were first missed: one flat list,
// and an open-addressing table of the positions' keys into it, so that an answer finds its
// puzzle at once and a record of many answers reads in time linear in them, with no memory
// taken per puzzle.
#pragma once

#include "game/Position.h"

#include <cstdint>
#include <vector>

class TRatees {
public:
    // Adds a position unless it is already there (where it keeps its place).
    void Ajouter(const TPosition& position);
    // Takes a position out; nothing when it is not there.
    void Retirer(const TPosition& position);
    // The positions, oldest first.
    std::vector<TPosition> Liste() const;
    std::size_t Nombre() const { return vivantes_; }
    // Room for as many puzzles, so that reading a record does not move the list nor make the
    // table again as it grows (each new block of memory is paid for again in page faults).
    void Reserver(std::size_t nombre);

    bool operator==(const TRatees& autre) const { return Liste() == autre.Liste(); }

private:
    struct TRatee {
        std::uint64_t Cle;
        TPosition Position;
        bool Retiree;
    };
    // A slot of the table: a key and the place of its puzzle in the list, from 1; 0: empty.
    struct TCase {
        std::uint64_t Cle;
        std::uint32_t Place;
    };

    // The slot that holds the key, or the empty one where it would go.
    std::size_t Chercher(std::uint64_t cle) const;
    // The table made again for the list's puzzles, with room for twice as many (or `nombre`).
    void Refaire(std::size_t nombre = 0);
    // The puzzles taken out left the list (their places in the table change).
    void Tasser();

    std::vector<TRatee> liste_;
    std::vector<TCase> table_; // a power of two of slots, at most half full
    std::size_t vivantes_ = 0;
};
