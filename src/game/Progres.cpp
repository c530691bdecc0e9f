/*
 * Keeps a player's progress as plain values: the log of puzzle answers, the rating, the positions
 * still missed, the games played and a strength held between 0 and 1. Adding an answer feeds the
 * first three together, so they stay in step only when answers come in that way. The positions
 * seen lately are read back from the log rather than stored apart.
 */
#include "game/Progres.h"

#include <algorithm>

bool TPosition::operator==(const TPosition& autre) const {
    return NbLignes == autre.NbLignes && Comptes == autre.Comptes && Misere == autre.Misere;
}

bool operator==(const TClassement& a, const TClassement& b) {
    return a.Cote == b.Cote && a.Ecart == b.Ecart && a.Volatilite == b.Volatilite;
}

bool TReponseEnigme::operator==(const TReponseEnigme& autre) const {
    return Date == autre.Date && Position == autre.Position && CoteEnigme == autre.CoteEnigme &&
           Reussie == autre.Reussie && Classee == autre.Classee && Apres == autre.Apres;
}

bool TPartieJouee::operator==(const TPartieJouee& autre) const {
    return Date == autre.Date && Depart == autre.Depart && Genres == autre.Genres &&
           Gagnant == autre.Gagnant && NbCoups == autre.NbCoups && Assistee == autre.Assistee &&
           Justes == autre.Justes && Occasions == autre.Occasions;
}

const TClassement& TProgres::Classement() const {
    return classement_;
}

int TProgres::MeilleureSerie() const {
    return meilleureSerie_;
}

void TProgres::NoterSerie(int longueur) {
    meilleureSerie_ = std::max(meilleureSerie_, longueur);
}

// An unrated answer is logged but leaves the rating alone. A success takes the position off the
// missed list, rated or not, while only a rated failure puts one on it.
void TProgres::AjouterReponse(const TReponseEnigme& reponse) {
    reponses_.push_back(reponse);
    if (reponse.Classee)
        classement_ = reponse.Apres;
    // The comparison includes the ending, so the same rows under the misère rule count as another
    // position.
    const auto ratee = std::find(ratees_.begin(), ratees_.end(), reponse.Position);
    if (reponse.Reussie) {
        if (ratee != ratees_.end())
            ratees_.erase(ratee);
    } else if (reponse.Classee && ratee == ratees_.end()) {
        // Added only when absent, so the list holds no duplicates and the single erase above is
        // enough to clear a position.
        ratees_.push_back(reponse.Position);
    }
}

std::vector<TPosition> TProgres::Ratees() const {
    return ratees_;
}

// The last k positions answered, oldest first, repeats included. With 5 answers and k = 3 the copy
// starts at index 2; a k above the log's size gives the whole log, and a negative k counts as 0
// and gives nothing.
std::vector<TPosition> TProgres::DernieresVues(int k) const {
    std::vector<TPosition> vues;
    const auto debut = reponses_.size() > std::size_t(std::max(k, 0))
                           ? reponses_.end() - std::max(k, 0)
                           : reponses_.begin();
    for (auto it = debut; it != reponses_.end(); ++it)
        vues.push_back(it->Position);
    return vues;
}

const std::vector<TReponseEnigme>& TProgres::Reponses() const {
    return reponses_;
}

void TProgres::AjouterPartie(const TPartieJouee& partie) {
    parties_.push_back(partie);
}

const std::vector<TPartieJouee>& TProgres::Parties() const {
    return parties_;
}

double TProgres::ForceAdaptatif() const {
    return forceAdaptatif_;
}

// Values outside the range go to the nearer bound: 1.7 becomes 1.0 and -0.2 becomes 0.0.
void TProgres::ChangerForceAdaptatif(double force) {
    // A NaN from a damaged file would compare false with both bounds: it goes back to the start.
    forceAdaptatif_ = force >= 0 && force <= 1 ? force
                      : force > 1              ? 1.0
                      : force < 0              ? 0.0
                                               : ForceAdaptatifDepart;
}

void TProgres::Effacer() {
    *this = TProgres();
}

bool TProgres::operator==(const TProgres& autre) const {
    return classement_ == autre.classement_ && meilleureSerie_ == autre.meilleureSerie_ &&
           reponses_ == autre.reponses_ && ratees_ == autre.ratees_ && parties_ == autre.parties_ &&
           forceAdaptatif_ == autre.forceAdaptatif_;
}
