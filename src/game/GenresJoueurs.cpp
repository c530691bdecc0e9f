#include "board/GenresJoueurs.h"

// The menus list the kinds in this order, and the language files give each its key.
const std::array<TGenreJoueur, 4> GenresJoueurs = {{
    {tjHumain, "humain", "MenuJoueurHumain", "Humain", nullptr, nullptr},
    {tjPC, "pc", "MenuJoueurPC", "PC", ChoisirCoup, JouerChoix},
    {tjPCBete, "pc_bete", "MenuJoueurPCBete", "PC aléatoire", nullptr, JouerHasard},
    {tjPCExpert, "pc_expert", "MenuJoueurPCExpert", "PC expert", CoupParfait, JouerChoix},
}};

const TGenreJoueur& GenreJoueur(TTypeJoueur type) {
    return type < GenresJoueurs.size() ? GenresJoueurs[type] : GenresJoueurs[tjHumain];
}
