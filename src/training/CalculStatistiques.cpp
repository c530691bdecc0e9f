/*
 * Turns the progress record into the figures and chart points of the statistics. Forces() replays
 * the adaptive player's strengths first, then one pass over the games fills a row per opponent
 * kind and rule along with the play curve. A last pass over the puzzle answers gives the rating
 * curve. The record is only read, and the result is built afresh at each call.
 */
#include "training/CalculStatistiques.h"

#include "game/Adaptatif.h"
#include "training/ForceAdaptatif.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

// A field added to TLigneStats must be added here too, or rows differing only in it compare equal.
bool TLigneStats::operator==(const TLigneStats& autre) const {
    return Adversaire == autre.Adversaire && Misere == autre.Misere && Parties == autre.Parties &&
           Gagnees == autre.Gagnees && Perdues == autre.Perdues &&
           Abandonnees == autre.Abandonnees && Assistees == autre.Assistees &&
           SerieCourante == autre.SerieCourante && MeilleureSerie == autre.MeilleureSerie;
}

namespace {

// The human whose results the game counts, 1 or 2; 0 when no human played.
int Humain(const TPartieJouee& partie) {
    // Player 1 is tested first, so with two humans the results are counted from player 1's side.
    if (partie.Genres[1] == tjHumain)
        return 1;
    return partie.Genres[2] == tjHumain ? 2 : 0;
}

// The figure is the strength of the size and rule of the last game that moved one (an older
// record's one strength when none did); the curve is that size and rule's, after the older
// record's one strength as its games moved it.
void Forces(const TProgres& progres, TStatistiques& stats) {
    stats.ForceAdaptatif = progres.ForceAdaptatif();
    const std::size_t anciennes = progres.PartiesForce();
    std::optional<std::pair<int, bool>> derniere;
    std::vector<std::pair<std::optional<std::pair<int, bool>>, TPointCourbe>> forces;
    RejouerForces(progres, [&](const TPartieJouee& partie, double force) {
        derniere = std::pair{partie.Depart.NbLignes, partie.Depart.Misere};
        // The index of the game, taken from its address: the callback must receive references into
        // progres.Parties(), not copies. The first PartiesForce() games are the older ones.
        const bool ancienne = std::size_t(&partie - progres.Parties().data()) < anciennes;
        // An older game's point has no key, which lets it through the filter below whatever its
        // size and rule.
        forces.push_back({ancienne ? std::nullopt : derniere, {partie.Date, force}});
        stats.ForceAdaptatif = ancienne ? progres.ForceAdaptatif() : force;
    });
    // The filter has to wait for the end of the replay, when the last key is known. With keyed
    // games of 3, 5 and 3 rows under one rule, the first and third points are kept.
    for (const auto& [cle, point] : forces)
        if (!cle || cle == derniere)
            stats.CourbeForce.push_back(point);
}

} // namespace

TStatistiques CalculerStatistiques(const TProgres& progres) {
    TStatistiques stats;
    // The key order sets the order of the rows: opponent kind first, then false before true for
    // Misere.
    std::map<std::pair<int, bool>, TLigneStats> lignes;
    Forces(progres, stats);
    for (const TPartieJouee& partie : progres.Parties()) {
        const int humain = Humain(partie);
        if (humain == 0)
            continue;
        // 3 - humain is the other player: 2 for 1, and 1 for 2.
        const TTypeJoueur adversaire = partie.Genres[3 - humain];
        TLigneStats& ligne = lignes[{int(adversaire), partie.Depart.Misere}];
        ligne.Adversaire = adversaire;
        ligne.Misere = partie.Depart.Misere;
        ++ligne.Parties;
        // Tested before the assistance, so an assisted game that is given up counts as given up
        // and ends the run.
        if (partie.Gagnant == 0) {
            ++ligne.Abandonnees;
            ligne.SerieCourante = 0;
        } else if (partie.Assistee) {
            ++ligne.Assistees;
        } else if (partie.Gagnant == humain) {
            ++ligne.Gagnees;
            // The run grows before the comparison: with a run and a best of 3, both become 4.
            ligne.MeilleureSerie = std::max(ligne.MeilleureSerie, ++ligne.SerieCourante);
        } else {
            ++ligne.Perdues;
            ligne.SerieCourante = 0;
        }
        // Moves are pooled over both humans, not averaged per player: 3 of 4 and 1 of 2 give 4 /
        // 6, about 0.67. Assisted and abandoned games take part as well.
        int justes = 0, occasions = 0;
        for (int j = 1; j <= 2; ++j) {
            if (partie.Genres[j] == tjHumain) {
                justes += partie.Justes[j];
                occasions += partie.Occasions[j];
            }
        }
        // Avoids dividing by zero; such a game adds no point.
        if (occasions > 0)
            stats.CourbeJeu.push_back({partie.Date, double(justes) / occasions});
    }
    for (const auto& [cle, ligne] : lignes)
        stats.Lignes.push_back(ligne);

    stats.Classement = progres.Classement();
    for (const TReponseEnigme& reponse : progres.Reponses()) {
        // Unrated answers touch neither the counts nor the curve.
        if (!reponse.Classee)
            continue;
        ++stats.EnigmesTentees;
        if (reponse.Reussie)
            ++stats.EnigmesReussies;
        stats.CourbeClassement.push_back({reponse.Date, reponse.Apres.Cote});
    }
    stats.MeilleureSerie = progres.MeilleureSerie();
    return stats;
}
