/*
 * Holds the progress record in memory: lists of answers, games and lessons that grow in order, and
 * values kept beside them. Adding an answer also updates the rating and the set of missed puzzles,
 * so feeding the same answers in the same order rebuilds the same state. No rating is computed
 * here: the one stored in the answer is taken as it is.
 */
#include "training/Progres.h"

#include <algorithm>
#include <utility>

namespace {

// A position of the pyramid (at most 9 rows of at most 17 pawns) as one number: the rule,
// the rows and each row's count in 5 bits.
std::uint64_t Cle(const TPosition& p) {
    // Two rows of 1 and 3 in normal play: 2 shifted left gives 4, then 4 * 32 + 1 = 129, then 129
    // * 32 + 3 = 4131. Nine rows need 50 bits, so 64 are enough. Comptes is read from index 1.
    std::uint64_t cle = (std::uint64_t(p.NbLignes) << 1) | (p.Misere ? 1 : 0);
    for (int i = 1; i <= p.NbLignes && i < int(p.Comptes.size()); ++i)
        cle = (cle << 5) | std::uint64_t(p.Comptes[i] & 31);
    return cle;
}

} // namespace

bool TReponseEnigme::operator==(const TReponseEnigme& autre) const {
    return Date == autre.Date && Position == autre.Position && CoteEnigme == autre.CoteEnigme &&
           Reussie == autre.Reussie && Classee == autre.Classee && Apres == autre.Apres &&
           Variante == autre.Variante;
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

// The rating follows a rated answer under any rule, which is why it is set before the variant's
// early return.
void TProgres::AjouterReponse(TReponseEnigme reponse) {
    if (reponse.Classee)
        classement_ = reponse.Apres;
    // The review is Nim's: an answer under another rule leaves the missed puzzles alone.
    if (!reponse.Variante.isEmpty()) {
        reponses_.push_back(std::move(reponse));
        return;
    }
    // A solved retry clears the puzzle too, but an unrated miss does not add it. try_emplace keeps
    // the first miss's rank when the puzzle is missed again; solved and later missed, it gets a
    // new rank.
    const std::uint64_t cle = Cle(reponse.Position);
    if (reponse.Reussie)
        ratees_.erase(cle);
    else if (reponse.Classee)
        ratees_.try_emplace(cle, TRatee{reponses_.size(), reponse.Position});
    // Added last, because the rank above is reponses_.size() before the addition, that is, this
    // answer's own index.
    reponses_.push_back(std::move(reponse));
}

std::vector<TPosition> TProgres::Ratees() const {
    std::vector<const TRatee*> ordre;
    ordre.reserve(ratees_.size());
    for (const auto& [cle, ratee] : ratees_)
        ordre.push_back(&ratee);
    // The map has no useful order. Ranks are distinct, each being the index of a different answer,
    // so the result is the same at each call.
    std::sort(ordre.begin(), ordre.end(),
              [](const TRatee* a, const TRatee* b) { return a->Rang < b->Rang; });
    std::vector<TPosition> positions;
    positions.reserve(ordre.size());
    for (const TRatee* ratee : ordre)
        positions.push_back(ratee->Position);
    return positions;
}

std::vector<TPosition> TProgres::DernieresVues(int k) const {
    std::vector<TPosition> vues;
    // With 5 answers and k = 3, starts at index 2. A k of zero or less gives none, and a k beyond
    // the size gives all.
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

// The latest in the order of addition, not the greatest date.
QDateTime TProgres::DerniereReponseClassee() const {
    for (auto it = reponses_.rbegin(); it != reponses_.rend(); ++it)
        if (it->Classee)
            return it->Date;
    return {};
}

void TProgres::AjouterPartie(TPartieJouee partie) {
    parties_.push_back(std::move(partie));
}

// The counts are added to what is already held; they are not totals.
void TProgres::Reserver(std::size_t parties, std::size_t reponses) {
    parties_.reserve(parties_.size() + parties);
    reponses_.reserve(reponses_.size() + reponses);
}

const std::vector<TPartieJouee>& TProgres::Parties() const {
    return parties_;
}

double TProgres::ForceAdaptatif() const {
    return forceAdaptatif_;
}

std::size_t TProgres::PartiesForce() const {
    return partiesForce_;
}

// With 7 games held, PartiesForce() stays 7 as more are added, until the next call. Games a
// strength covers must therefore be added before it is set.
void TProgres::ChangerForceAdaptatif(double force) {
    partiesForce_ = parties_.size();
    // A NaN from a damaged file would compare false with both bounds: it goes back to the start.
    forceAdaptatif_ = force >= 0 && force <= 1 ? force
                      : force > 1              ? 1.0
                      : force < 0              ? 0.0
                                               : ForceAdaptatifDepart;
}

void TProgres::AjouterLecon(const TLeconReussie& lecon) {
    lecons_.push_back(lecon);
}

const std::vector<TLeconReussie>& TProgres::Lecons() const {
    return lecons_;
}

bool TProgres::LeconReussie(QByteArrayView id) const {
    return std::any_of(lecons_.begin(), lecons_.end(),
                       [&](const TLeconReussie& l) { return l.Id == id; });
}

void TProgres::Effacer() {
    *this = TProgres();
}

// Missed puzzles are compared as ordered lists of positions, without their ranks. Strengths are
// compared exactly, with no tolerance.
bool TProgres::operator==(const TProgres& autre) const {
    return classement_ == autre.classement_ && meilleureSerie_ == autre.meilleureSerie_ &&
           reponses_ == autre.reponses_ && Ratees() == autre.Ratees() &&
           parties_ == autre.parties_ && lecons_ == autre.lecons_ &&
           forceAdaptatif_ == autre.forceAdaptatif_ && partiesForce_ == autre.partiesForce_;
}
