// The lesson of a position: each row's count in binary, the parity of each column of bits,
// the nim-sum, and what a player should learn from them (the winning move, or that none
// exists, or what the pawns selected would leave). Plain values, no widget.
#pragma once

#include "game/Strategie.h"

#include <cstdint>

// What the sentence under the grid says.
enum class TPhraseLecon : std::uint8_t {
    FinPartie,         // no pawn left
    CoupGagnant,       // the perfect player's move wins: Ligne, Nombre
    AucunCoupGagnant,  // every move loses against perfect play
    SelectionGagnante, // the selected pawns (Ligne, Nombre) leave a losing position
    SelectionPerdante, // the selected pawns (Ligne, Nombre) leave a winning position
};

struct TLecon {
    int NbLignes = 0;
    // The powers of two the board needs: its fullest row at the start holds 2n - 1 pawns.
    int NbColonnes = 0;
    // The rows as the grid shows them: what the selection would leave, else the board.
    TComptes Comptes{};
    // The nim-sum of the rows shown: its bit b is set when column b holds an odd number
    // of ones.
    int SommeNim = 0;
    // The selected row and count, 0 without a selection.
    int LigneSel = 0;
    int NombreSel = 0;

    TPhraseLecon Phrase = TPhraseLecon::FinPartie;
    int Ligne = 0;
    int Nombre = 0;
    // Misère only: the move the sentence speaks of leaves no row of two pawns or more, so
    // it wins by leaving an odd number of single pawns, whatever the nim-sum says (taking
    // the last pawn leaves none, an even number).
    bool ExceptionMisere = false;
    // Misère only, no selection: the rows hold one pawn at most, an odd number of them, so
    // that every move loses whatever the nim-sum says.
    enum class FinMisere : std::uint8_t {
        Aucune,
        DernierPion, // one pawn left: the player must take it
        UnsImpairs,  // each move leaves an even number of single pawns: the last comes back
    };
    FinMisere Fin = FinMisere::Aucune;

    // The number of ones in column b.
    int UnsDansColonne(int b) const;
};

// Bit b of a count: true for a filled cell.
constexpr bool BitLecon(int compte, int b) {
    return ((compte >> b) & 1) != 0;
}

// The lesson of rows 1 to n (n from 0 to NbLignesMax) under a rule, with nombreSel pawns
// selected in row ligneSel. A selection outside the board, or of no pawn, counts as none;
// a count above the row's pawns is cut to them.
TLecon CalculerLecon(const TComptes& comptes, int n, int ligneSel, int nombreSel, bool misere);
