/*
 * Follows one game from start to filing and builds its record entry. Commencer() resets the state,
 * Assister() can only switch help on, and Classer() hands the stored start to BilanPartie(), which
 * reviews the moves.
 */
#include "training/Bilan.h"

#include "game/Revue.h"

TPartieJouee BilanPartie(const TPosition& depart, const std::array<TTypeJoueur, 3>& genres,
                         const std::vector<TCoup>& joues, const TComptes& fin, int gagnant,
                         bool assistee, const QDateTime& date) {
    TPartieJouee partie;
    partie.Date = date;
    partie.Depart = depart;
    partie.Genres = genres;
    partie.Gagnant = gagnant;
    partie.NbCoups = int(joues.size());
    partie.Assistee = assistee;
    for (const TCoupJuge& coup : Revoir(fin, depart.NbLignes, joues, depart.Misere).Coups) {
        // Only human moves with something to win count; the bounds on Joueur also protect the
        // array indexes below.
        if (coup.Genre != tjHumain || coup.Joueur < 1 || coup.Joueur > 2 ||
            coup.Verdict == TVerdict::SansGain)
            continue;
        ++partie.Occasions[coup.Joueur];
        if (coup.Verdict == TVerdict::Gagne)
            ++partie.Justes[coup.Joueur];
    }
    return partie;
}

void TSuiviPartie::Commencer(const TPosition& depart, bool assistee) {
    depart_ = depart;
    commencee_ = true;
    classee_ = false;
    assistee_ = assistee;
    deCote_ = false;
}

void TSuiviPartie::Assister() {
    assistee_ = true;
}

std::optional<TPartieJouee> TSuiviPartie::Classer(const std::vector<TCoup>& joues,
                                                  const TComptes& fin, int gagnant, bool misere,
                                                  const std::array<TTypeJoueur, 3>& genres,
                                                  const QDateTime& date) {
    // Giving up before a move returns without marking the game, so it can still be filed later.
    if (!AClasser() || (gagnant == 0 && joues.empty()))
        return std::nullopt;
    // Marked before the entry is built: a second call returns nothing.
    classee_ = true;
    // The review reads the rule from depart_, so the final one must be in place first.
    depart_.Misere = misere;
    return BilanPartie(depart_, genres, joues, fin, gagnant, assistee_, date);
}
