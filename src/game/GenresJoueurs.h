// The kinds of players, one row each: the menus, the language, the computer's move and
// the hint all read this table, so that a new kind is one more row and its language key.
#pragma once

#include "board/ObjNim.h"

#include <array>

// A computer's choice from the rows' counts alone.
using TChoixCoup = TCoupChoisi (*)(const TComptes& comptes, int n, bool misere);

struct TGenreJoueur {
    TTypeJoueur Type;
    const char* Nom;   // the menu items are named B_1_<Nom> and B_2_<Nom>
    const char* Cle;   // its text's key in the section AccueilNim of a language file
    const char* Texte; // the text of its menu items (UTF-8) when the language gives none
    // The choice of a computer that decides on the counts; null for the other kinds.
    TChoixCoup Choix;
    // Selects the computer's pawns on the board and says whether it did: false when the
    // move was interrupted. Null for a human.
    bool (*Jouer)(TPlateau& plateau, const TGenreJoueur& genre);
};

// In the order of the menus; row i is kind i.
extern const std::array<TGenreJoueur, 4> GenresJoueurs;

// The row of a kind; a value outside the table reads as a human.
const TGenreJoueur& GenreJoueur(TTypeJoueur type);

// The two ways of selecting a computer's pawns: the row's choice from the counts, taken
// from the first pawns left of its row (a count of 0 draws one); and the random player's
// draw of a row among those with pawns, then of a count, pumping events between draws.
bool JouerChoix(TPlateau& plateau, const TGenreJoueur& genre);
bool JouerHasard(TPlateau& plateau, const TGenreJoueur& genre);

// The hint shows the move this kind would play.
constexpr TTypeJoueur TypeConseil = tjPC;
