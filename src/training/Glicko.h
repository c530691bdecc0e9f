// The Glicko-2 rating system (Mark E. Glickman, "Example of the Glicko-2 system"): a
// rating, its deviation and its volatility updated from the games of one rating period.
// A puzzle answer is one rating period of one game against the puzzle's rating, and each
// whole day between two answers without one is a rating period with no game.
#pragma once

#include "training/Classement.h"

#include <QDateTime>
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
// The rating after `periodes` rating periods without a game (the paper's step 6 for each):
// the deviation grows, up to EcartMax.
TClassement SansPartie(const TClassement& joueur, int periodes);
// The rating periods without a game between the last rated answer and an answer at `date`:
// the whole days (UTC) in between, none when there was no answer before.
int PeriodesSansReponse(const QDateTime& derniere, const QDateTime& date);
// The player's rating after a first attempt at a puzzle of the given rating, after that many
// periods without an answer.
TClassement NoterReponse(const TClassement& joueur, double coteEnigme, bool reussie,
                         int periodesSansReponse = 0);
