// Where the board, its rows and their pawns stand, in pixels, and the main window's size
// for a board of n rows.
#pragma once

namespace geometrie {

// A pawn's side: pawns are square.
constexpr int TaillePion = 32;
// From one pawn's left edge to the next one's.
constexpr int PasPion = 42;
// Left of the first pawn and right of the last one, inside their row.
constexpr int MargePion = 10;
// Above the pawns, inside their row.
constexpr int HautPion = 5;
// From one row's top to the next one's; the first row stands one row down.
constexpr int HauteurLigne = 50;
// The board's width for each row it has.
constexpr int LargeurParLigne = 100;
// The board's middle less this, less a pawn step for each pawn left of the middle pawn, is
// a row's left edge.
constexpr int DecalageLigne = 25;
// The board's top: below the tool bar.
constexpr int HautPlateau = 28;
// The board's height beyond that of its rows.
constexpr int BasPlateau = 100;
// The keyboard focus frame: how far outside its pawn it stands, and its line's width.
constexpr int EcartCadre = 3;
constexpr int EpaisseurCadre = 2;

constexpr int LargeurLigne(int pions) {
    return pions * PasPion + MargePion;
}
constexpr int LargeurPlateau(int lignes) {
    return lignes * LargeurParLigne;
}
constexpr int HauteurPlateau(int lignes) {
    return lignes * HauteurLigne + BasPlateau;
}
// The main window holds the tool bar's strip and the board.
constexpr int LargeurFenetre(int lignes) {
    return LargeurPlateau(lignes);
}
constexpr int HauteurFenetre(int lignes) {
    return HautPlateau + HauteurPlateau(lignes);
}

} // namespace geometrie
