// The lessons from Nim's rows to Kayles: each a rule, a position of the pyramid, and a
// question answered on the board (a winning move found, a value typed, the mex table
// filled in, a game won against the perfect player), with the function that checks its
// answer. Their texts are the language files'; here only what the game checks. Plain
// values; no widget.
#pragma once

#include "game/CodeVariante.h"

#include <optional>
#include <vector>

enum class TQuestionLecon {
    Coup,   // play a winning move
    Valeur, // type the value of a row, or of the whole position
    Table,  // type the values of heaps of 0 to TableJusqua, one cell at a time
    Partie, // win the game against "PC expert"
};

struct TFicheLecon {
    const char* Id;   // its word in the progress record: never translated, never changed
    const char* Code; // the rule and the position, as a position code
    TQuestionLecon Question;
    int LigneValeur = 0;      // Valeur: the row asked about, 0 for the whole position
    int TableJusqua = 0;      // Table: the last heap of the table
    const char* Exemple = ""; // an answer the lesson takes: a move, a value
};

// The path, in the order a learner follows it.
const std::vector<TFicheLecon>& Lecons();
// The lesson of an id, or nothing.
std::optional<int> IndexLecon(QStringView id);

// The rule and position of a lesson (its code always reads).
TPositionRegle PositionLecon(const TFicheLecon& lecon);

// Coup and Partie: a move is right when it is legal and leaves the opponent a lost position.
bool CoupJuste(const TFicheLecon& lecon, const TCoupVariante& coup);
// The same from the position a legal move left.
bool LaisseePerdante(const TFicheLecon& lecon, const TPositionVariante& apres);
// Valeur: the value asked (the Grundy value of the row's heaps, or of the position).
int ValeurAttendue(const TFicheLecon& lecon);
// Table: the value of a heap of n pawns under the lesson's rule, which a cell must hold.
int ValeurCase(const TFicheLecon& lecon, int n);
