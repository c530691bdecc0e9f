// The Glicko-2 rating system (Mark E. Glickman, "Example of the Glicko-2 system"): a
// rating, its deviation and its volatility updated from the games of one rating period.
// A puzzle answer is one rating period of one game against the puzzle's rating.
#pragma once

#include "game/Progres.h"

#include <vector>

// One game of a rating period: the opponent's rating and deviation, and the score (1 won,
// 0 lost, 0.5 drawn).
struct TResultat {
    double Cote = 1500;
    double Ecart = 350;
    double Score = 0;
};

// The system's constant tau: how much the volatility may change in a period.
constexpr double TauGlicko = 0.5;
// A deviation never grows past the one of a new player.
constexpr double EcartMax = 350;

// The rating after one rating period. With no game, only the deviation grows.
TClassement Glicko2(const TClassement& joueur, const std::vector<TResultat>& resultats,
                    double tau = TauGlicko);

// The deviation given to a puzzle's rating: the model's rating is an estimate.
constexpr double EcartEnigme = 100;
// The player's rating after a first attempt at a puzzle of the given rating.
TClassement NoterReponse(const TClassement& joueur, double coteEnigme, bool reussie);
