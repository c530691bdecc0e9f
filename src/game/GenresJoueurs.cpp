#include "game/GenresJoueurs.h"

namespace {
constexpr bool RangsEnOrdre() {
    for (std::size_t i = 0; i < GenresJoueurs.size(); ++i)
        if (GenresJoueurs[i].Type != i)
            return false;
    return true;
}
static_assert(RangsEnOrdre(), "row i of GenresJoueurs is kind i");
} // namespace

int TirerNombre(THasard& hasard, int restants) {
    hasard.Semer();
    return hasard.Tirer(restants) + 1;
}

int NombreOuTirage(int nombre, THasard& hasard, int restants) {
    return nombre > 0 ? nombre : TirerNombre(hasard, restants);
}

std::optional<TCoupChoisi> CoupPC(const TComptes& comptes, int n, bool misere, THasard& hasard) {
    TCoupChoisi coup = ChoisirCoup(comptes, n, misere);
    coup.Nombre = NombreOuTirage(coup.Nombre, hasard, comptes[coup.Ligne]);
    return coup;
}

std::optional<TCoupChoisi> CoupHasard(const TComptes& comptes, int n, bool, THasard& hasard) {
    // Every row has the same chance at each draw, so each row with pawns left is equally
    // likely whatever its count.
    hasard.Semer();
    int ligne = hasard.Tirer(n) + 1;
    while (comptes[ligne] == 0) {
        ligne = hasard.Tirer(n) + 1;
        if (!hasard.TraiterEvenements())
            return std::nullopt;
    }
    return TCoupChoisi{ligne, TirerNombre(hasard, comptes[ligne])};
}

std::optional<TCoupChoisi> CoupExpert(const TComptes& comptes, int n, bool misere, THasard&) {
    return CoupParfait(comptes, n, misere);
}

const TGenreJoueur& GenreJoueur(TTypeJoueur type) {
    return type < GenresJoueurs.size() ? GenresJoueurs[type] : GenresJoueurs[tjHumain];
}
