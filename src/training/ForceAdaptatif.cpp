#include "training/ForceAdaptatif.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// A size and a rule, as the games are filed: the rows, and misère or not.
using TCleForce = std::pair<int, bool>;

struct TForce {
    double Force = ForceAdaptatifDepart;
    int Parties = 0; // the games that moved it, the step's count
};

// The strength of each size and rule after the record's games; `apres` as RejouerForces's.
std::map<TCleForce, TForce> Rejouer(const TProgres& progres,
                                    const std::function<void(const TPartieJouee&, double)>& apres) {
    std::map<TCleForce, TForce> forces;
    const auto& parties = progres.Parties();
    // The games an older record filed moved its one strength, whatever their size and rule:
    // each of their sizes and rules takes it up where the record kept it.
    const std::size_t anciennes = std::min(progres.PartiesForce(), parties.size());
    TForce ancienne;
    for (std::size_t i = 0; i < parties.size(); ++i) {
        const TPartieJouee& partie = parties[i];
        const int humain = HumainContreAdaptatif(partie);
        if (humain == 0)
            continue;
        TForce& force = forces[{partie.Depart.NbLignes, partie.Depart.Misere}];
        const bool gagne = partie.Gagnant == humain;
        if (i < anciennes) {
            ancienne.Force = ForceApres(ancienne.Force, gagne, ancienne.Parties++);
            force.Force = progres.ForceAdaptatif();
            ++force.Parties;
        } else {
            force.Force = ForceApres(force.Force, gagne, force.Parties++);
        }
        if (apres)
            apres(partie, i < anciennes ? ancienne.Force : force.Force);
    }
    return forces;
}

} // namespace

double PasAdaptatif(int parties) {
    return std::max(0.04, 0.2 / std::sqrt(1.0 + std::max(parties, 0)));
}

double ForceApres(double force, bool humainGagne, int parties) {
    const double pas = PasAdaptatif(parties);
    return std::clamp(force + (humainGagne ? pas : -pas), 0.0, 1.0);
}

int HumainContreAdaptatif(const TPartieJouee& partie) {
    if (partie.Gagnant == 0 || partie.Assistee)
        return 0;
    for (int j = 1; j <= 2; ++j)
        if (partie.Genres[j] == tjHumain && partie.Genres[3 - j] == tjPCAdaptatif)
            return j;
    return 0;
}

void NoterPartie(TProgres& progres, const TPartieJouee& partie) {
    progres.AjouterPartie(partie);
}

double ForcePour(const TProgres& progres, int nbLignes, bool misere) {
    const auto forces = Rejouer(progres, {});
    const auto it = forces.find({nbLignes, misere});
    return it == forces.end() ? ForceAdaptatifDepart : it->second.Force;
}

void RejouerForces(const TProgres& progres,
                   const std::function<void(const TPartieJouee&, double)>& apres) {
    Rejouer(progres, apres);
}
