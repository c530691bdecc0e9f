// The kinds of players, one row each: the menus, the language and the computer's move all
// read this table, so that a new kind is one more row here and its language key.
#pragma once

#include "game/Adaptatif.h"
#include "game/Hasard.h"
#include "game/JeuParfait.h"
#include "game/Strategie.h"

#include <array>
#include <optional>
#include <string_view>

// What a computer player knows when it moves: the rule and the position, the perfect player
// of that rule (the caller keeps it between moves, with what it computed), and the strength
// "PC à ta mesure" plays at.
struct TSituationCoup {
    const TRegle& Regle;
    const TPositionVariante& Position;
    TJeuParfait& Parfait;
    double Force = ForceAdaptatifDepart;
};

// A computer's move: a legal move of the rule taking at least one pawn, or none when the
// source stopped the move (or the game is over).
using TCoupGenre = std::optional<TCoupVariante> (*)(const TSituationCoup& s, THasard& hasard);

struct TGenreJoueur {
    TTypeJoueur Type;  // its row in the table
    const char* Nom;   // the menu items are named B_1_<Nom> and B_2_<Nom>
    const char* Id;    // its fixed name in a game record, never translated
    const char* Cle;   // its text's key in the section AccueilNim of a language file
    const char* Texte; // the text of its menu items (UTF-8) when the language gives none
    TCoupGenre Coup;   // null for a human
};

// The moves of the computer kinds. Under Nim each plays on the rows' counts; under another
// rule the moves are the rule's (CoupsVariante.h).
// "PC": under Nim the nim-sum choice of ChoisirCoup, a count of 0 drawn among the row's
// pawns; otherwise CoupDebutant, a beginner's move.
std::optional<TCoupVariante> CoupPC(const TSituationCoup& s, THasard& hasard);
// "PC aléatoire": under Nim a row drawn among all rows until one has pawns left, waiting
// between draws, then a count drawn among its pawns; otherwise CoupTire.
std::optional<TCoupVariante> CoupHasard(const TSituationCoup& s, THasard& hasard);
// "PC expert": the perfect player's move (CoupParfait under Nim); no draw. Where the misère
// search would pass its bound, the beginner's move.
std::optional<TCoupVariante> CoupExpert(const TSituationCoup& s, THasard& hasard);
// "PC à ta mesure": CoupAdaptatif at the strength s.Force under Nim; otherwise the same
// draw of 1000 chooses between the perfect move and a move drawn by CoupTire.
std::optional<TCoupVariante> CoupMesure(const TSituationCoup& s, THasard& hasard);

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
