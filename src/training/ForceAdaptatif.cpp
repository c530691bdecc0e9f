#include "training/ForceAdaptatif.h"

#include <algorithm>
#include <cmath>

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
    const int humain = HumainContreAdaptatif(partie);
    if (humain != 0) {
        const auto& parties = progres.Parties();
        const int avant = int(std::count_if(parties.begin(), parties.end(), [](const auto& p) {
            return HumainContreAdaptatif(p) != 0;
        }));
        progres.ChangerForceAdaptatif(
            ForceApres(progres.ForceAdaptatif(), partie.Gagnant == humain, avant));
    }
    progres.AjouterPartie(partie);
}
