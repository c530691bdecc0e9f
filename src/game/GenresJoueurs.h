// The kinds of players, one row each: the menus, the language and the computer's move all
// read this table, so that a new kind is one more row here and its language key.
#pragma once

#include "game/Hasard.h"
#include "game/Strategie.h"

#include <array>
#include <optional>
#include <string_view>

// A computer's move on rows 1 to n under a rule (true: whoever takes the last pawn loses):
// a row and a count of at least 1, or none when the source stopped the move.
using TCoupGenre = std::optional<TCoupChoisi> (*)(const TComptes& comptes, int n, bool misere,
                                                  THasard& hasard);

struct TGenreJoueur {
    TTypeJoueur Type;  // its row in the table
    const char* Nom;   // the menu items are named B_1_<Nom> and B_2_<Nom>
    const char* Id;    // its fixed name in a game record, never translated
    const char* Cle;   // its text's key in the section AccueilNim of a language file
    const char* Texte; // the text of its menu items (UTF-8) when the language gives none
    TCoupGenre Coup;   // null for a human
};

// The moves of the computer kinds.
// "PC": the nim-sum choice of ChoisirCoup, a count of 0 drawn among the row's pawns.
std::optional<TCoupChoisi> CoupPC(const TComptes& comptes, int n, bool misere, THasard& hasard);
// "PC aléatoire": a row drawn among all rows until one has pawns left, waiting between
// draws, then a count drawn among its pawns; whatever the rule.
std::optional<TCoupChoisi> CoupHasard(const TComptes& comptes, int n, bool misere, THasard& hasard);
// "PC expert": the perfect move of CoupParfait; no draw.
std::optional<TCoupChoisi> CoupExpert(const TComptes& comptes, int n, bool misere, THasard& hasard);

// "PC à ta mesure": CoupAdaptatif at the strength last given to ChoisirForceAdaptatif.
std::optional<TCoupChoisi> CoupMesure(const TComptes& comptes, int n, bool misere, THasard& hasard);
// The strength of "PC à ta mesure" from now on: the progress record's, given before it moves.
void ChoisirForceAdaptatif(double force);

// In the order of the menus; row i is kind i.
inline constexpr std::array GenresJoueurs = {
    TGenreJoueur{tjHumain, "humain", "human", "MenuJoueurHumain", "Humain", nullptr},
    TGenreJoueur{tjPC, "pc", "pc", "MenuJoueurPC", "PC", CoupPC},
    TGenreJoueur{tjPCBete, "pc_bete", "pc-random", "MenuJoueurPCBete", "PC aléatoire", CoupHasard},
    TGenreJoueur{tjPCExpert, "pc_expert", "pc-expert", "MenuJoueurPCExpert", "PC expert",
                 CoupExpert},
    TGenreJoueur{tjPCAdaptatif, "pc_adaptatif", "pc-adaptive", "MenuJoueurPCAdaptatif",
                 "PC à ta mesure", CoupMesure},
};

// The row of a kind; a value outside the table reads as a human.
const TGenreJoueur& GenreJoueur(TTypeJoueur type);
// The kind whose fixed id is id, exactly; none for another text.
std::optional<TTypeJoueur> GenreSelonId(std::string_view id);
