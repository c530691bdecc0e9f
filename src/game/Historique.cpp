/*
 * Keeps the game's moves on two stacks, those played and those taken back; undo and redo carry the
 * top move from one to the other, and a new move empties the second. AAnnuler and ARetablir change
 * nothing: they count how many calls of Annuler or Retablir bring a human to move.
 */
#include "game/Historique.h"

#include <algorithm>

namespace {
// The range test comes before the index, so a move with player 0 counts as not human.
bool EstHumain(const std::array<TTypeJoueur, 3>& types, int joueur) {
    return joueur >= 1 && joueur <= 2 && types[joueur] == tjHumain;
}
} // namespace

std::vector<TPionsPris> PionsPris(const TCoup& coup) {
    std::vector<TPionsPris> pris{{coup.Ligne, coup.Pions}};
    pris.insert(pris.end(), coup.AutresLignes.begin(), coup.AutresLignes.end());
    return pris;
}

TCoupVariante CoupVariante(const TCoup& coup, const TRegle& regle) {
    TCoupVariante v;
    for (const TPionsPris& p : PionsPris(coup)) {
        int place = 0;
        // Pawns 5, 3 and 4 give place 3; other families keep place 0.
        if (regle.Famille == TFamille::Octal && !p.Pions.empty())
            place = *std::min_element(p.Pions.begin(), p.Pions.end());
        v.Prises.push_back({p.Ligne, int(p.Pions.size()), place});
    }
    return v;
}

void THistorique::Jouer(TCoup coup) {
    joues_.push_back(std::move(coup));
    annules_.clear();
}

void THistorique::Vider() {
    joues_.clear();
    annules_.clear();
}

int THistorique::AAnnuler(const std::array<TTypeJoueur, 3>& types) const {
    // Taking back a move gives the turn to the player who made it.
    for (int n = 1; n <= int(joues_.size()); ++n)
        if (EstHumain(types, joues_[joues_.size() - n].Joueur))
            return n;
    return 0;
}

int THistorique::ARetablir(const std::array<TTypeJoueur, 3>& types) const {
    if (annules_.empty())
        return 0;
    // Playing a move again gives the turn to the player of the next move taken back.
    int n = 1;
    // With a human's move and the computer's reply taken back, n goes from 1 to 2.
    while (n < int(annules_.size()) && !EstHumain(types, annules_[annules_.size() - 1 - n].Joueur))
        ++n;
    return n;
}

// joues_ must not be empty: back() needs an element.
TCoup THistorique::Annuler() {
    annules_.push_back(joues_.back());
    joues_.pop_back();
    return annules_.back();
}

TCoup THistorique::Retablir() {
    joues_.push_back(annules_.back());
    annules_.pop_back();
    return joues_.back();
}
