// The entry a game leaves in the progress record, and what the window keeps of a game
// until it is filed: its start, the players' kinds then, and whether help was used.
#pragma once

#include "game/Historique.h"
#include "training/Progres.h"

#include <optional>
#include <vector>

// The entry of a game that started at `depart` with those kinds, after the moves played
// (oldest first) that left the rows at `fin`, won by `gagnant` (0: given up). Each human's
// figures come from the review: of their moves made from a winning position, how many kept
// the win.
TPartieJouee BilanPartie(const TPosition& depart, const std::array<TTypeJoueur, 3>& genres,
                         const std::vector<TCoup>& joues, const TComptes& fin, int gagnant,
                         bool assistee, const QDateTime& date);

// A game from its start until it is filed, once: when it ends, or when it is given up
// after at least one move. A game set aside (for the puzzles, or while a position is set
// out) files nothing until it is taken up again; a new game started meanwhile replaces it.
class TSuiviPartie {
public:
    void Commencer(const TPosition& depart, bool assistee);
    // An undo, a going back, the hint or the teaching view.
    void Assister();
    void MettreDeCote() { deCote_ = true; }
    void Reprendre() { deCote_ = false; }
    // The entry of the game if it is still to be filed, which it then is: nothing when it
    // was filed, or given up (gagnant 0) before any move. The rule and the kinds are those
    // in force at the end, which decided the game: a kind chosen before the first move is
    // the opponent the game was played against (a kind changed after a move makes the game
    // assisted: the window tells it).
    std::optional<TPartieJouee> Classer(const std::vector<TCoup>& joues, const TComptes& fin,
                                        int gagnant, bool misere,
                                        const std::array<TTypeJoueur, 3>& genres,
                                        const QDateTime& date);
    bool AClasser() const { return commencee_ && !classee_ && !deCote_; }

private:
    TPosition depart_;
    bool commencee_ = false;
    bool classee_ = false;
    bool assistee_ = false;
    bool deCote_ = false;
};
