// The moves of the running game, for undo and redo: the moves played, the last on top,
// and the moves taken back, the last taken back on top, until another move is played.
#pragma once

#include "game/Regle.h"
#include "game/Types.h"
#include "game/Variante.h"

#include <array>
#include <vector>

// The pawns a move took from one row, by their number (their place) in the row.
struct TPionsPris {
    int Ligne = 0;
    std::vector<int> Pions;
    bool operator==(const TPionsPris& autre) const {
        return Ligne == autre.Ligne && Pions == autre.Pions;
    }
};

struct TCoup {
    int Ligne = 0;
    std::vector<int> Pions; // the pawns taken, by their number in the row
    int Joueur = 0;       // the player who moved
    int Tour = 0;         // the number of the move
    int CouleurAvant = 2; // the board's colour set before and after the move
    int CouleurApres = 2;
    TTypeJoueur Genre = tjHumain; // the player's kind when they moved
    // A move over several rows (Moore's): the rows after the first one, ascending.
    std::vector<TPionsPris> AutresLignes{};
};

// Every row a move took from, the first one first.
std::vector<TPionsPris> PionsPris(const TCoup& coup);
// The move as the rule's engine and records see it: a count from each row, and under an
// octal rule the first place taken.
TCoupVariante CoupVariante(const TCoup& coup, const TRegle& regle);

class THistorique {
public:
    // A move played: the moves taken back are forgotten.
    void Jouer(TCoup coup);
    void Vider();

    // How many moves an undo takes back: the last one, and before it the moves of the
    // computers, so that a human is to move again; 0 when no human's turn comes back.
    int AAnnuler(const std::array<TTypeJoueur, 3>& types) const;
    // How many moves a redo plays again: the next one, and after it the moves of the
    // computers taken back with it, until a human is to move.
    int ARetablir(const std::array<TTypeJoueur, 3>& types) const;

    // Moves the last move played to the moves taken back and returns it, or back.
    TCoup Annuler();
    TCoup Retablir();

    const std::vector<TCoup>& Joues() const { return joues_; }
    const std::vector<TCoup>& Annules() const { return annules_; }

private:
    std::vector<TCoup> joues_;
    std::vector<TCoup> annules_;
};
