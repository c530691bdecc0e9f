// The position editor's start: the board of the game that ran, each pawn it had taken
// marked as taken off, so that setting a position out begins from the one on the board.
#include "main/AccueilNim.h"

void TAccueil::CommencerEditionDepuis(const Partie::Sauvegarde& partie) {
    NouvellePartie();
    if (!EnEdition || !Plateau)
        return;
    const int n = Jeu->NbLignes();
    for (int l = 1; l <= n && l < int(partie.Etats.size()); ++l)
        for (int i = 1; i <= Jeu->NbAllum(l) && i < int(partie.Etats[std::size_t(l)].size()); ++i)
            if (partie.Etats[std::size_t(l)][std::size_t(i)] == eaRetire)
                Jeu->Placer(l, i, eaSelectionne);
}
