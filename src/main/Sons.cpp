#include "main/Sons.h"

#include <numeric>

TApercuSons ApercuSons(const Partie& jeu) {
    const TComptes comptes = jeu.Comptes();
    return {std::accumulate(comptes.begin(), comptes.end(), 0), jeu.LigneSel(),
            jeu.NbSelectionnes()};
}

TSon SonDuChangement(Partie::Changements changements, const TApercuSons& avant,
                     const TApercuSons& apres) {
    using C = Partie::Changement;
    // A move changes the turn with the position; a pawn set out by hand does not.
    if (changements.testFlag(C::Tour) && apres.Restants < avant.Restants)
        return apres.Restants == 0 ? TSon::Fin : TSon::Coup;
    if (changements.testFlag(C::Position))
        return TSon::Aucun;
    // Selecting in another row lets the former row's pawns go: fewer may then be selected.
    const bool choisi = apres.Selectionnes > 0 && (apres.LigneSel != avant.LigneSel ||
                                                   apres.Selectionnes > avant.Selectionnes);
    return choisi ? TSon::Selection : TSon::Aucun;
}

QString FichierSon(TSon son) {
    switch (son) {
    case TSon::Selection:
        return QStringLiteral("res/selection.wav");
    case TSon::Coup:
        return QStringLiteral("res/coup.wav");
    case TSon::Fin:
        return QStringLiteral("res/fin.wav");
    case TSon::Aucun:
        break;
    }
    return {};
}
