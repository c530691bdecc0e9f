// The strength of "PC à ta mesure" follows the human's results, on each size of board and
// under each rule on its own: after each game a human finished against it without help, the
// strength of that game's size and rule goes up after a human win and down after a loss, by a
// step that shrinks as games of that size and rule are played, so that it settles where the
// player wins about half the games. It is replayed from the games the record holds; an older
// record's one strength is that of the sizes and rules of the games it held. The move at a
// strength is the game's (game/Adaptatif.h).
#pragma once

#include "training/Progres.h"

#include <functional>

// The step after `parties` games that moved the strength: 0.2 at first, down to 0.04.
double PasAdaptatif(int parties);
// The strength after one more game, kept within [0, 1].
double ForceApres(double force, bool humainGagne, int parties);

// The human of a game against the adaptive player that moves its strength (finished, not
// assisted, a human against the adaptive player): 1 or 2, else 0.
int HumainContreAdaptatif(const TPartieJouee& partie);
// Files the game in the record: the strength of its size and rule follows from it.
void NoterPartie(TProgres& progres, const TPartieJouee& partie);

// The adaptive player's strength on `nbLignes` rows under Nim's normal or misère rule.
double ForcePour(const TProgres& progres, int nbLignes, bool misere);
// Replays the record's games in order, and after each game that moves a strength calls
// `apres` with the game and the strength it left: that of its size and rule, or for the games
// an older record filed under its one strength, that one strength as they moved it.
void RejouerForces(const TProgres& progres,
                   const std::function<void(const TPartieJouee&, double)>& apres);
