#include "training/ProgresRatees.h"

#include <algorithm>

namespace {

// A position of the pyramid (at most 9 rows of at most 17 pawns) as one number: the rule,
// the rows and each row's count in 5 bits.
std::uint64_t Cle(const TPosition& p) {
    std::uint64_t cle = (std::uint64_t(p.NbLignes) << 1) | (p.Misere ? 1 : 0);
    for (int i = 1; i <= p.NbLignes && i < int(p.Comptes.size()); ++i)
        cle = (cle << 5) | std::uint64_t(p.Comptes[i] & 31);
    return cle;
}

// The keys differ in their low bits mostly: mixed, so that the slots' low bits spread them.
std::size_t Hacher(std::uint64_t cle) {
    cle ^= cle >> 33;
    cle *= 0xff51afd7ed558ccdULL;
    cle ^= cle >> 33;
    return std::size_t(cle);
}

} // namespace

std::size_t TRatees::Chercher(std::uint64_t cle) const {
    const std::size_t masque = table_.size() - 1;
    std::size_t i = Hacher(cle) & masque;
    while (table_[i].Place != 0 && table_[i].Cle != cle)
        i = (i + 1) & masque;
    return i;
}

void TRatees::Refaire(std::size_t nombre) {
    std::size_t cases = 16;
    while (cases < 2 * (std::max(vivantes_, nombre) + 1))
        cases *= 2;
    table_.assign(cases, TCase{0, 0});
    for (std::size_t i = 0; i < liste_.size(); ++i)
        if (!liste_[i].Retiree)
            table_[Chercher(liste_[i].Cle)] = TCase{liste_[i].Cle, std::uint32_t(i + 1)};
}

void TRatees::Tasser() {
    liste_.erase(std::remove_if(liste_.begin(), liste_.end(),
                                [](const TRatee& ratee) { return ratee.Retiree; }),
                 liste_.end());
    Refaire();
}

void TRatees::Reserver(std::size_t nombre) {
    liste_.reserve(liste_.size() + nombre);
    if (2 * (vivantes_ + nombre + 1) > table_.size())
        Refaire(vivantes_ + nombre);
}

void TRatees::Ajouter(const TPosition& position) {
    // At most half full, so that a key is found in a few slots and an empty one always ends
    // the search.
    if (2 * (vivantes_ + 1) > table_.size())
        Refaire();
    const std::uint64_t cle = Cle(position);
    TCase& place = table_[Chercher(cle)];
    if (place.Place != 0)
        return;
    // A record holds far fewer answers than 2^32 (its file is at most 64 MiB).
    liste_.push_back(TRatee{cle, position, false});
    place = TCase{cle, std::uint32_t(liste_.size())};
    ++vivantes_;
}

void TRatees::Retirer(const TPosition& position) {
    if (vivantes_ == 0)
        return;
    const std::size_t masque = table_.size() - 1;
    std::size_t trou = Chercher(Cle(position));
    if (table_[trou].Place == 0)
        return;
    liste_[table_[trou].Place - 1].Retiree = true;
    --vivantes_;
    // The keys after the slot emptied, up to the next empty one, move back into it when
    // their own slot is not between: each stays reachable from its own slot without a gap.
    for (std::size_t j = (trou + 1) & masque; table_[j].Place != 0; j = (j + 1) & masque) {
        const std::size_t propre = Hacher(table_[j].Cle) & masque;
        if (((j - propre) & masque) >= ((j - trou) & masque)) {
            table_[trou] = table_[j];
            trou = j;
        }
    }
    table_[trou] = TCase{0, 0};
    // The list keeps the puzzles taken out until they are as many as those left.
    if (liste_.size() > 2 * vivantes_ + 16)
        Tasser();
}

std::vector<TPosition> TRatees::Liste() const {
    std::vector<TPosition> positions;
    positions.reserve(vivantes_);
    for (const TRatee& ratee : liste_)
        if (!ratee.Retiree)
            positions.push_back(ratee.Position);
    return positions;
}
