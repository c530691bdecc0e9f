/*
 * Turns game results into a new rating, deviation and volatility, working on Glicko-2's internal
 * scale and converting back on return. A puzzle answer first passes through the idle periods,
 * which widen the deviation, and then counts as a period of one game. That update sums the
 * surprise of the results, solves numerically for the volatility, and derives the deviation and
 * then the rating from it. The functions keep no state: each returns a fresh value, so the caller
 * must store it.
 */
#include "training/Glicko.h"

#include <algorithm>
#include <cmath>

namespace {

// The scale of Glicko-2: ratings are mapped to mu = (r - 1500) / Echelle.
constexpr double Echelle = 173.7178;
constexpr double Pi = 3.14159265358979323846;
// The convergence tolerance of the volatility's iteration.
constexpr double Epsilon = 0.000001;

// Discounts a game by the opponent's uncertainty: 1 at phi = 0, less as phi grows. A puzzle's
// deviation of 100 gives phi of about 0.576 and a weight of about 0.95.
double G(double phi) {
    return 1 / std::sqrt(1 + 3 * phi * phi / (Pi * Pi));
}

double E(double mu, double muJ, double phiJ) {
    return 1 / (1 + std::exp(-G(phiJ) * (mu - muJ)));
}

// Step 5 of the paper: the new volatility, by the Illinois algorithm on f(x) = 0.
double NouvelleVolatilite(double phi, double sigma, double v, double delta, double tau) {
    // The search runs on x = ln(sigma^2), so exp(A / 2) at the end is a positive volatility.
    const double a = std::log(sigma * sigma);
    const auto f = [&](double x) {
        const double ex = std::exp(x);
        const double d = phi * phi + v + ex;
        return ex * (delta * delta - phi * phi - v - ex) / (2 * d * d) - (x - a) / (tau * tau);
    };
    double A = a;
    double B;
    if (delta * delta > phi * phi + v) {
        B = std::log(delta * delta - phi * phi - v);
    } else {
        // Here the logarithm above would have no positive argument, so the bound is sought
        // downwards from a in steps of tau until f is no longer negative.
        int k = 1;
        while (f(a - k * tau) < 0)
            ++k;
        B = a - k * tau;
    }
    double fA = f(A);
    double fB = f(B);
    // The interval halves at worst every other step: a hundred steps are far more than enough.
    for (int pas = 0; pas < 100 && std::fabs(B - A) > Epsilon; ++pas) {
        const double C = A + (A - B) * fA / (fB - fA);
        const double fC = f(C);
        if (fC * fB <= 0) {
            A = B;
            fA = fB;
        } else {
            // The root is not between B and C, so A stays; halving its value keeps that end from
            // stalling the iteration.
            fA /= 2;
        }
        B = C;
        fB = fC;
    }
    return std::exp(A / 2);
}

} // namespace

TClassement Glicko2(const TClassement& joueur, const std::vector<TResultat>& resultats,
                    double tau) {
    const double mu = (joueur.Cote - 1500) / Echelle;
    const double phi = joueur.Ecart / Echelle;
    const double sigma = joueur.Volatilite;
    if (resultats.empty()) {
        TClassement apres = joueur;
        apres.Ecart = std::min(EcartMax, std::sqrt(phi * phi + sigma * sigma) * Echelle);
        return apres;
    }
    double inverseV = 0;
    double somme = 0; // the sum of g(phi_j) (s_j - E) over the games
    for (const TResultat& r : resultats) {
        const double muJ = (r.Cote - 1500) / Echelle;
        const double phiJ = r.Ecart / Echelle;
        const double e = E(mu, muJ, phiJ);
        inverseV += G(phiJ) * G(phiJ) * e * (1 - e);
        somme += G(phiJ) * (r.Score - e);
    }
    const double v = 1 / inverseV;
    const double delta = v * somme;
    const double sigmaApres = NouvelleVolatilite(phi, sigma, v, delta, tau);
    const double phiEtoile = std::sqrt(phi * phi + sigmaApres * sigmaApres);
    // Precisions add: the game's 1 / v can only shrink the widened deviation.
    const double phiApres = 1 / std::sqrt(1 / (phiEtoile * phiEtoile) + 1 / v);
    const double muApres = mu + phiApres * phiApres * somme;
    TClassement apres;
    apres.Cote = muApres * Echelle + 1500;
    apres.Ecart = std::min(EcartMax, phiApres * Echelle);
    apres.Volatilite = sigmaApres;
    return apres;
}

TClassement SansPartie(const TClassement& joueur, int periodes) {
    // Each period adds the volatility's square to the deviation's, in Glicko-2's scale.
    const double phi = joueur.Ecart / Echelle;
    const double sigma = joueur.Volatilite;
    TClassement apres = joueur;
    apres.Ecart =
        std::min(EcartMax, std::sqrt(phi * phi + std::max(periodes, 0) * sigma * sigma) * Echelle);
    return apres;
}

int PeriodesSansReponse(const QDateTime& derniere, const QDateTime& date) {
    if (!derniere.isValid() || !date.isValid())
        return 0;
    const qint64 jours = derniere.toUTC().date().daysTo(date.toUTC().date());
    // Answers on the 1st and the 4th leave 2 idle days; the same day gives -1, raised to 0.
    return int(std::clamp<qint64>(jours - 1, 0, 1000000));
}

TClassement NoterReponse(const TClassement& joueur, double coteEnigme, bool reussie,
                         int periodesSansReponse) {
    return Glicko2(SansPartie(joueur, periodesSansReponse),
                   {TResultat{coteEnigme, EcartEnigme, reussie ? 1.0 : 0.0}});
}
