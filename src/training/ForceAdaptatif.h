// The strength of "PC à ta mesure" follows the human's results: after each game a human
// finished against it without help, the strength goes up after a human win and down after a
// loss, by a step that shrinks as games are played, so that it settles where the player
// wins about half the games. The move at a strength is the game's (game/Adaptatif.h).
#pragma once

#include "training/Progres.h"

// The step after `parties` games that moved the strength: 0.2 at first, down to 0.04.
double PasAdaptatif(int parties);
// The strength after one more game, kept within [0, 1].
double ForceApres(double force, bool humainGagne, int parties);

// The human of a game against the adaptive player that moves its strength (finished, not
// assisted, a human against the adaptive player): 1 or 2, else 0.
int HumainContreAdaptatif(const TPartieJouee& partie);
// Files the game in the record and moves the adaptive player's strength when it counts.
void NoterPartie(TProgres& progres, const TPartieJouee& partie);
