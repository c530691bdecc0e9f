/*
 * Replays a finished or running game move by move and judges each move from the position its
 * player faced. A move is judged before it is applied, since the verdict compares the position
 * before it with the one after. Nim games start from the final counts and work back to the start,
 * while games of other rules are given their start. Both paths share the marking of first mistakes
 * and the search for the deciding move, which runs only once the game is over.
 */
#include "game/Revue.h"

#include "game/Strategie.h"

#include <algorithm>

bool TCoupJuge::operator==(const TCoupJuge& a) const {
    return Numero == a.Numero && Joueur == a.Joueur && Genre == a.Genre && Ligne == a.Ligne &&
           Nombre == a.Nombre && Verdict == a.Verdict && LigneGagnante == a.LigneGagnante &&
           NombreGagnant == a.NombreGagnant && Coup == a.Coup && Gagnant == a.Gagnant &&
           Premiere == a.Premiere && Commentaire == a.Commentaire;
}

bool TDecision::operator==(const TDecision& a) const {
    return Sorte == a.Sorte && Joueur == a.Joueur && Depuis == a.Depuis && Coup == a.Coup;
}

bool TRevue::operator==(const TRevue& a) const {
    return Coups == a.Coups && Decision == a.Decision;
}

namespace {

// The position before the first move: the pawns of every move put back.
TComptes Depart(TComptes comptes, int n, const std::vector<TCoup>& joues) {
    for (const TCoup& coup : joues)
        if (coup.Ligne >= 1 && coup.Ligne <= n)
            comptes[coup.Ligne] += int(coup.Pions.size());
    return comptes;
}

// A lost position gives SansGain whatever the move. Otherwise the position left behind decides:
// under normal Nim, rows 1, 3, 5 have nim-sum 7; taking 3 from row 3 leaves 1, 3, 2 with sum 0,
// which is Gagne, while taking 1 leaves 1, 3, 4 with sum 6, which is LaisseGain.
TCoupJuge Juger(const TComptes& avant, int n, const TCoup& coup, bool misere) {
    TCoupJuge juge;
    juge.Numero = coup.Tour;
    juge.Joueur = coup.Joueur;
    juge.Genre = coup.Genre;
    juge.Ligne = coup.Ligne;
    juge.Nombre = int(coup.Pions.size());
    if (PositionPerdante(avant, n, misere)) {
        juge.Verdict = TVerdict::SansGain;
        return juge;
    }
    TComptes apres = avant;
    apres[coup.Ligne] -= juge.Nombre;
    if (PositionPerdante(apres, n, misere)) {
        juge.Verdict = TVerdict::Gagne;
        return juge;
    }
    const TCoupChoisi gagnant = CoupParfait(avant, n, misere);
    juge.Verdict = TVerdict::LaisseGain;
    juge.LigneGagnante = gagnant.Ligne;
    juge.NombreGagnant = gagnant.Nombre;
    return juge;
}

// The last win thrown away decided the game: its player's opponent held the win from
// then on. Its player had held it since the start of an unbroken run of winning moves,
// the opponent meanwhile facing lost positions.
TDecision Laissee(const std::vector<TCoupJuge>& coups, int k) {
    TDecision d;
    d.Sorte = TDecision::Nature::Laissee;
    d.Joueur = coups[k].Joueur;
    d.Coup = k;
    int depuis = k;
    // Walks back while the player's own moves are Gagne and the opponent's are SansGain. If player
    // 1 throws a win away at index 0, player 2 wins at 1, player 1 is lost at 2 and player 2
    // throws it away at 3, the walk from k = 3 stops at 0 with depuis = 1.
    for (int i = k - 1; i >= 0; --i) {
        if (coups[i].Joueur == d.Joueur) {
            if (coups[i].Verdict != TVerdict::Gagne)
                break;
            depuis = i;
        } else if (coups[i].Verdict != TVerdict::SansGain) {
            break;
        }
    }
    // Depuis is a move number, whereas Coup is an index into the review.
    d.Depuis = coups[depuis].Numero;
    return d;
}

TCoupJuge JugerVariante(TJeuParfait& jeu, const TPositionVariante& avant, const TCoupRevue& coup) {
    TCoupJuge juge;
    juge.Numero = coup.Tour;
    juge.Joueur = coup.Joueur;
    juge.Genre = coup.Genre;
    juge.Coup = coup.Coup;
    // An unknown verdict counts as lost here, so the move is not blamed for a win nobody could
    // establish.
    if (jeu.Perdante(avant).value_or(true)) {
        juge.Verdict = TVerdict::SansGain;
        return juge;
    }
    // Here an unknown verdict counts the other way: the move is credited as winning only when the
    // position it leaves is known to be lost.
    if (jeu.Perdante(Appliquer(avant, coup.Coup)).value_or(false)) {
        juge.Verdict = TVerdict::Gagne;
        return juge;
    }
    juge.Verdict = TVerdict::LaisseGain;
    // Without a move from the perfect player, Gagnant keeps its default value.
    if (const std::optional<TCoupVariante> gagnant = jeu.Coup(avant))
        juge.Gagnant = *gagnant;
    return juge;
}

// Each player's first thrown-away win.
void MarquerPremiere(TCoupJuge& juge, bool (&premiere)[3]) {
    // The bounds on Joueur also guard the array, whose slot 0 is unused.
    if (juge.Verdict == TVerdict::LaisseGain && juge.Joueur >= 1 && juge.Joueur <= 2 &&
        !premiere[juge.Joueur]) {
        premiere[juge.Joueur] = true;
        juge.Premiere = true;
    }
}

TDecision Decider(const std::vector<TCoupJuge>& coups) {
    // Searched from the end, because a win thrown away earlier was handed back by a later mistake.
    for (int k = int(coups.size()) - 1; k >= 0; --k)
        if (coups[k].Verdict == TVerdict::LaisseGain)
            return Laissee(coups, k);
    // No win thrown away: the first to hold it kept it.
    for (const TCoupJuge& c : coups)
        if (c.Verdict == TVerdict::Gagne) {
            TDecision d;
            d.Sorte = TDecision::Nature::Tenue;
            d.Joueur = c.Joueur;
            d.Depuis = c.Numero;
            return d;
        }
    return {};
}

} // namespace

TRevue Revoir(const TComptes& fin, int n, const std::vector<TCoup>& joues, bool misere) {
    TRevue revue;
    // The clamp keeps the row indexes and the iterators below inside the counts.
    n = std::clamp(n, 0, NbLignesMax);
    TComptes comptes = Depart(fin, n, joues);
    bool premiere[3] = {false, false, false};
    for (const TCoup& coup : joues) {
        // The same test as in Depart: a move not put back there must not be taken off here, or the
        // counts would drift from fin.
        if (coup.Ligne < 1 || coup.Ligne > n)
            continue;
        TCoupJuge juge = Juger(comptes, n, coup, misere);
        MarquerPremiere(juge, premiere);
        comptes[coup.Ligne] -= juge.Nombre;
        revue.Coups.push_back(juge);
    }
    // Read from fin, where pawns still selected count as left, so a game with a pending selection
    // is not over.
    const bool finie =
        std::all_of(fin.begin() + 1, fin.begin() + n + 1, [](int c) { return c <= 0; });
    if (finie && !revue.Coups.empty())
        revue.Decision = Decider(revue.Coups);
    return revue;
}

TRevue RevoirVariante(TJeuParfait& jeu, const TPositionVariante& depart,
                      const std::vector<TCoupRevue>& joues) {
    TRevue revue;
    TPositionVariante position = depart;
    bool premiere[3] = {false, false, false};
    for (const TCoupRevue& coup : joues) {
        // Later moves depend on the position this one would have left, so the review ends at the
        // first illegal move and keeps the verdicts already given.
        if (!CoupLegal(jeu.Regle(), position, coup.Coup))
            break;
        TCoupJuge juge = JugerVariante(jeu, position, coup);
        MarquerPremiere(juge, premiere);
        position = Appliquer(position, coup.Coup);
        revue.Coups.push_back(juge);
    }
    // The end is the rule's own: pawns may remain on the board when none of them can be taken.
    if (PartieFinie(jeu.Regle(), position) && !revue.Coups.empty())
        revue.Decision = Decider(revue.Coups);
    return revue;
}
