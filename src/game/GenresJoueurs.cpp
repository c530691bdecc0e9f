/*
 * Gives each computer kind its move function and looks up rows of the table of kinds. Each move
 * function branches on the rule: under Nim it reduces the position to counts, plays on those and
 * wraps the result with Variante; under another rule it uses the general moves or the perfect
 * player. The table's order and ids are checked while compiling, as GenreJoueur indexes by kind
 * and GenreSelonId searches by id.
 */
#include "game/GenresJoueurs.h"

#include "game/Adaptatif.h"
#include "game/CoupsVariante.h"

#include <cmath>

namespace {
constexpr bool RangsEnOrdre() {
    for (std::size_t i = 0; i < GenresJoueurs.size(); ++i)
        if (GenresJoueurs[i].Type != i)
            return false;
    return true;
}
static_assert(RangsEnOrdre(), "row i of GenresJoueurs is kind i");

// A record names its players by these ids: each row has one, and no two rows the same.
constexpr bool IdsUniques() {
    for (std::size_t i = 0; i < GenresJoueurs.size(); ++i) {
        // The null test comes first because a string_view cannot be built from a null pointer.
        if (!GenresJoueurs[i].Id || std::string_view(GenresJoueurs[i].Id).empty())
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (std::string_view(GenresJoueurs[i].Id) == GenresJoueurs[j].Id)
                return false;
    }
    return true;
}
static_assert(IdsUniques(), "every kind has an id of its own");
} // namespace

// Tirer counts from 0, so 1 is added: with 3 pawns left, draws 0 to 2 give 1 to 3.
int TirerNombre(THasard& hasard, int restants) {
    hasard.Semer();
    return hasard.Tirer(restants) + 1;
}

int NombreOuTirage(int nombre, THasard& hasard, int restants) {
    return nombre > 0 ? nombre : TirerNombre(hasard, restants);
}

namespace {

bool SousNim(const TSituationCoup& s) {
    return s.Regle.Famille == TFamille::Nim;
}

std::optional<TCoupVariante> Variante(const std::optional<TCoupChoisi>& coup) {
    if (!coup)
        return std::nullopt;
    return TCoupVariante{{{coup->Ligne, coup->Nombre, 0}}};
}

} // namespace

std::optional<TCoupVariante> CoupPC(const TSituationCoup& s, THasard& hasard) {
    if (!SousNim(s))
        return CoupDebutant(s.Regle, s.Position, hasard);
    const TComptes comptes = ComptesVariante(s.Position);
    TCoupChoisi coup = ChoisirCoup(comptes, s.Position.NbLignes, s.Regle.Misere);
    // A count of 0 from ChoisirCoup leaves the number open; it is drawn here from the chosen row's
    // pawns.
    coup.Nombre = NombreOuTirage(coup.Nombre, hasard, comptes[coup.Ligne]);
    return Variante(coup);
}

std::optional<TCoupVariante> CoupHasard(const TSituationCoup& s, THasard& hasard) {
    if (!SousNim(s))
        return CoupTire(s.Regle, s.Position, hasard);
    const TComptes comptes = ComptesVariante(s.Position);
    const int n = s.Position.NbLignes;
    // Every row has the same chance at each draw, so each row with pawns left is equally
    // likely whatever its count.
    hasard.Semer();
    int ligne = hasard.Tirer(n) + 1;
    // Relies on a row that still holds pawns. Events are handled after each new draw, and a false
    // result gives up the move, even if that draw found a row.
    while (comptes[ligne] == 0) {
        ligne = hasard.Tirer(n) + 1;
        if (!hasard.TraiterEvenements())
            return std::nullopt;
    }
    return Variante(TCoupChoisi{ligne, TirerNombre(hasard, comptes[ligne])});
}

std::optional<TCoupVariante> CoupExpert(const TSituationCoup& s, THasard& hasard) {
    if (SousNim(s))
        return Variante(
            CoupParfait(ComptesVariante(s.Position), s.Position.NbLignes, s.Regle.Misere));
    if (std::optional<TCoupVariante> coup = s.Parfait.Coup(s.Position))
        return coup;
    return CoupDebutant(s.Regle, s.Position, hasard);
}

std::optional<TCoupVariante> CoupMesure(const TSituationCoup& s, THasard& hasard) {
    if (SousNim(s))
        return Variante(CoupAdaptatif(ComptesVariante(s.Position), s.Position.NbLignes,
                                      s.Regle.Misere, hasard, s.Force));
    hasard.Semer();
    // At a strength of 0.5, draws 0 to 499 ask for the perfect move. When the search gives none,
    // control falls through to the random move.
    if (hasard.Tirer(1000) < std::lround(s.Force * 1000))
        if (std::optional<TCoupVariante> coup = s.Parfait.Coup(s.Position))
            return coup;
    return CoupTire(s.Regle, s.Position, hasard);
}

const TGenreJoueur& GenreJoueur(TTypeJoueur type) {
    // The range test keeps a kind outside the table from indexing past its end.
    return type < GenresJoueurs.size() ? GenresJoueurs[type] : GenresJoueurs[tjHumain];
}

std::optional<TTypeJoueur> GenreSelonId(std::string_view id) {
    for (const TGenreJoueur& g : GenresJoueurs)
        if (id == g.Id)
            return g.Type;
    return std::nullopt;
}
