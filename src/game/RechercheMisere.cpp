/*
 * Decides misère positions by a memoised search over multisets of heaps. The constructor lists
 * once what each heap size can become; a query then packs its heaps into a key of counts, and the
 * recursion moves from key to key by lowering one count and raising those of the remains. Heaps
 * without a move are left out of the keys, so the empty key is the end of the game.
 */
#include "game/RechercheMisere.h"

#include "game/Tas.h"

#include <algorithm>

TRechercheMisere::TRechercheMisere(const TRegle& regle, std::size_t limite) : limite_(limite) {
    for (int n = 1; n <= RechercheTasMax; ++n) {
        std::vector<Option>& liste = options_[std::size_t(n)];
        for (const TOptionTas& o : OptionsTas(regle, n)) {
            // The two remains are put in order so that 2 and 5 is the same option as 5 and 2, and
            // is searched once.
            Option option{std::min(o.Gauche, o.Droite), std::max(o.Gauche, o.Droite)};
            const bool deja = std::any_of(liste.begin(), liste.end(), [&](const Option& x) {
                return x.Gauche == option.Gauche && x.Droite == option.Droite;
            });
            if (!deja)
                liste.push_back(option);
        }
    }
}

int TRechercheMisere::Nombre(const Cle& c, int taille) {
    const std::uint64_t mot = taille <= 10 ? c.Bas : c.Haut;
    // Sizes 1 and 11 sit at bit 0 of their words, size 10 at bit 54 and size 17 at bit 36.
    const int decalage = 6 * ((taille - 1) % 10);
    return int(mot >> decalage & 63);
}

void TRechercheMisere::Ajouter(Cle& c, int taille, int delta) {
    std::uint64_t& mot = taille <= 10 ? c.Bas : c.Haut;
    const int decalage = 6 * ((taille - 1) % 10);
    // Adding a signed multiple of the field's unit changes one count in place; the count must stay
    // within 0 to 63, or it would spill into the next size's bits.
    mot = std::uint64_t(std::int64_t(mot) + std::int64_t(delta) * (std::int64_t(1) << decalage));
}

std::optional<bool> TRechercheMisere::Perdante(const std::vector<int>& tas) {
    Cle cle;
    for (int n : tas) {
        if (n > RechercheTasMax)
            return std::nullopt;
        if (n > 0 && !options_[std::size_t(n)].empty())
            Ajouter(cle, n, 1);
    }
    return Chercher(cle);
}

std::optional<bool> TRechercheMisere::Chercher(const Cle& cle) {
    // No heap allows a move: the player to move has no move, and so wins.
    if (cle.Bas == 0 && cle.Haut == 0)
        return false;
    if (const auto connue = memo_.find(cle); connue != memo_.end())
        return connue->second;
    // Tested after the look-up, so a full memo still answers for the positions it knows.
    if (memo_.size() >= limite_)
        return std::nullopt;
    // Every option is searched, even past a winning one, so that every position that can
    // arise from here is known once this returns: the moves that follow cost a look-up.
    bool perdante = true;
    for (int n = RechercheTasMax; n >= 1; --n) {
        if (Nombre(cle, n) == 0)
            continue;
        for (const Option& o : options_[std::size_t(n)]) {
            Cle enfant = cle;
            Ajouter(enfant, n, -1);
            // Equal remains raise the same count twice; a remain of 0 is no heap.
            for (int reste : {o.Gauche, o.Droite})
                if (reste > 0 && !options_[std::size_t(reste)].empty())
                    Ajouter(enfant, reste, 1);
            const std::optional<bool> r = Chercher(enfant);
            if (!r)
                return std::nullopt;
            if (*r)
                perdante = false;
        }
    }
    // The recursion may have filled the memo since the first test.
    if (memo_.size() >= limite_)
        return std::nullopt;
    memo_.emplace(cle, perdante);
    return perdante;
}
