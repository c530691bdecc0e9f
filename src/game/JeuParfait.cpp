/*
 * Judges positions and picks moves for one rule: Nim and Moore's game go to their own closed
 * rules, while the other families are turned into heaps. For those, Coup and CoupsGagnants try the
 * legal moves and ask Perdante about the position each leaves, so a move wins when the opponent is
 * left in a lost position.
 */
#include "game/JeuParfait.h"

#include "game/Moore.h"
#include "game/Strategie.h"

#include <algorithm>

// grundy_ is built from the member regle_, since the parameter has been moved from; regle_ must
// therefore stay declared before it.
TJeuParfait::TJeuParfait(TRegle regle, std::size_t limiteMisere)
    : regle_(std::move(regle)), grundy_(regle_), limiteMisere_(limiteMisere) {}

int TJeuParfait::Valeur(const TPositionVariante& position) {
    int somme = 0;
    // Heaps worth 1, 2 and 3 give 1 ^ 2 ^ 3 = 0, a lost position under the normal rule.
    for (int n : TasPosition(regle_, position))
        somme ^= grundy_.Valeur(n);
    return somme;
}

std::optional<bool> TJeuParfait::Perdante(const TPositionVariante& position) {
    const int n = position.NbLignes;
    switch (regle_.Famille) {
    case TFamille::Nim:
        return PositionPerdante(ComptesVariante(position), n, regle_.Misere);
    case TFamille::Moore:
        return MoorePerdante(ComptesVariante(position), n, regle_.K, regle_.Misere);
    case TFamille::Soustraction:
    case TFamille::Octal:
        break;
    }
    if (!regle_.Misere)
        return Valeur(position) == 0;
    // Built once and kept: making it again would throw away the positions already searched.
    if (!misere_)
        misere_.emplace(regle_, limiteMisere_);
    return misere_->Perdante(TasPosition(regle_, position));
}

std::optional<TCoupVariante> TJeuParfait::Coup(const TPositionVariante& position) {
    const int n = position.NbLignes;
    const TComptes comptes = ComptesVariante(position);
    if (regle_.Famille == TFamille::Nim) {
        // CoupParfait returns a plain move with no way to say "none", so a finished game is ruled
        // out first.
        if (PartieFinie(regle_, position))
            return std::nullopt;
        const TCoupChoisi c = CoupParfait(comptes, n, regle_.Misere);
        return TCoupVariante{{{c.Ligne, c.Nombre, 0}}};
    }
    if (regle_.Famille == TFamille::Moore)
        return MooreCoup(comptes, n, regle_.K, regle_.Misere);
    const std::optional<bool> perdante = Perdante(position);
    if (!perdante)
        return std::nullopt;
    const std::vector<TCoupVariante> coups = CoupsLegaux(regle_, position);
    if (coups.empty())
        return std::nullopt;
    // From a lost position no move can leave a lost one, so the trial is skipped.
    if (!*perdante)
        for (const TCoupVariante& coup : coups)
            if (Perdante(Appliquer(position, coup)) == true)
                return coup;
    return coups.front();
}

std::optional<std::vector<TCoupVariante>>
TJeuParfait::CoupsGagnants(const TPositionVariante& position) {
    if (regle_.Famille == TFamille::Moore)
        return MooreCoupsGagnants(ComptesVariante(position), position.NbLignes, regle_.K,
                                  regle_.Misere);
    std::vector<TCoupVariante> gagnants;
    for (const TCoupVariante& coup : CoupsLegaux(regle_, position)) {
        const std::optional<bool> perdante = Perdante(Appliquer(position, coup));
        // One undecided move voids the whole list, as a partial one would look complete.
        if (!perdante)
            return std::nullopt;
        if (*perdante)
            gagnants.push_back(coup);
    }
    std::sort(gagnants.begin(), gagnants.end(), AvantCoup);
    return gagnants;
}

bool MisereJouable(const TRegle& regle, int n, std::size_t limite) {
    if (!JeuDeTas(regle) || regle.Famille == TFamille::Nim)
        return true;
    // The copy forces the misère ending, whichever ending regle itself has.
    TRegle misere = regle;
    misere.Misere = true;
    return TJeuParfait(misere, limite).Perdante(PyramideVariante(n)).has_value();
}
