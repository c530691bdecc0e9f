// The main window and the progress record: each game is filed once, when it ends or when
// it is given up (a new game, Esc, the window closed) after at least one move; a game in
// which help was used is filed as assisted; the adaptive player plays at the record's
// strength for the game's size and rule, which each game filed against it there moves.
#include "main/AccueilNim.h"
#include "training/Bilan.h"
#include "training/ForceAdaptatif.h"

MagasinProgres& TAccueil::Progression() {
    return progression_;
}

void TAccueil::SuivrePartie() {
    TPosition depart;
    depart.NbLignes = Jeu->NbLignes();
    depart.Comptes = Jeu->Comptes();
    depart.Misere = Jeu->Misere();
    suivi_.Commencer(depart, Enseignement && Enseignement->isVisible());
}

void TAccueil::AssisterPartie() {
    if (Jeu->EnCours())
        suivi_.Assister();
}

void TAccueil::ChangerGenrePartie() {
    // Another opponent once moves were played: the game is no fair test of either.
    if (!Jeu->Historique().Joues().empty())
        AssisterPartie();
}

void TAccueil::ClasserPartie() {
    // Nothing is read before a game is to be filed: a game never started files nothing.
    bilanFin_ = {};
    if (!suivi_.AClasser())
        return;
    const IssueCoup issue = Jeu->Issue();
    const int gagnant = issue.genre == IssueCoup::Genre::Gagne ? issue.joueur : 0;
    const auto partie = suivi_.Classer(Jeu->Historique().Joues(), Jeu->Comptes(), gagnant,
                                       Jeu->Misere(), TypesJoueurs, MagasinProgres::Maintenant());
    if (!partie)
        return;
    const bool humain = partie->Genres[1] == tjHumain || partie->Genres[2] == tjHumain;
    bilanFin_.Aidee = humain && partie->Assistee && partie->Gagnant != 0;
    bilanFin_.Adaptatif = HumainContreAdaptatif(*partie) != 0;
    // The strength moves from the record as the file holds it, other windows' games included;
    // the note at the end of the game shows it before and after this game.
    // Both are the strength of the game's size and rule.
    Progression().Noter([this, &partie](TProgres& progres) {
        const TPosition& depart = partie->Depart;
        bilanFin_.ForceAvant = ForcePour(progres, depart.NbLignes, depart.Misere);
        NoterPartie(progres, *partie);
        bilanFin_.ForceApres = ForcePour(progres, depart.NbLignes, depart.Misere);
    });
}

double TAccueil::ForceAdaptatif(TTypeJoueur type) {
    return type == tjPCAdaptatif
               ? ForcePour(Progression().Donnees(), Jeu->NbLignes(), Jeu->Misere())
               : ForceAdaptatifDepart;
}
