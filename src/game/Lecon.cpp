/*
 * Builds the lesson of a Nim position in one pass: it copies the counts, applies the selection if
 * there is one, then asks the strategy functions whether the result is lost. The counts shown, the
 * sentence and the nim-sum all describe the position after the selection, or the board when
 * nothing is selected.
 */
#include "game/Lecon.h"

#include "game/Position.h"

#include <algorithm>

namespace {
// The number of binary digits: 5 is 101, so 3; 0 or a negative value gives 0.
int Longueur(int valeur) {
    int bits = 0;
    while (valeur > 0) {
        ++bits;
        valeur >>= 1;
    }
    return bits;
}

bool Vide(const TComptes& comptes, int n) {
    for (int i = 1; i <= n; ++i)
        if (comptes[i] > 0)
            return false;
    return true;
}
} // namespace

int TLecon::UnsDansColonne(int b) const {
    int uns = 0;
    for (int i = 1; i <= NbLignes; ++i)
        uns += BitLecon(Comptes[i], b) ? 1 : 0;
    return uns;
}

TLecon CalculerLecon(const TComptes& comptes, int n, int ligneSel, int nombreSel, bool misere) {
    TLecon lecon;
    n = std::clamp(n, 0, NbLignesMax);
    lecon.NbLignes = n;
    // Four rows give 2 * 4 - 1 = 7, so 3 columns, and the width holds as rows empty; a larger
    // count widens it below.
    lecon.NbColonnes = Longueur(2 * n - 1);
    for (int i = 1; i <= n; ++i) {
        lecon.Comptes[i] = std::max(comptes[i], 0);
        lecon.NbColonnes = std::max(lecon.NbColonnes, Longueur(lecon.Comptes[i]));
    }

    const bool selection =
        ligneSel >= 1 && ligneSel <= n && nombreSel > 0 && lecon.Comptes[ligneSel] > 0;
    if (selection) {
        lecon.LigneSel = ligneSel;
        lecon.NombreSel = std::min(nombreSel, lecon.Comptes[ligneSel]);
        // The pawns are removed before the verdict, which is thus about the opponent's turn: a
        // lost position there makes the selection a winning one.
        lecon.Comptes[ligneSel] -= lecon.NombreSel;
        lecon.Phrase = PositionPerdante(lecon.Comptes, n, misere) ? TPhraseLecon::SelectionGagnante
                                                                  : TPhraseLecon::SelectionPerdante;
        lecon.Ligne = lecon.LigneSel;
        lecon.Nombre = lecon.NombreSel;
        lecon.ExceptionMisere = misere && SeulementDesUns(lecon.Comptes, n);
    } else if (Vide(lecon.Comptes, n)) {
        lecon.Phrase = TPhraseLecon::FinPartie;
    } else if (PositionPerdante(lecon.Comptes, n, misere)) {
        lecon.Phrase = TPhraseLecon::AucunCoupGagnant;
        // Three single pawns, for example, are lost under misère although their nim-sum is 1.
        if (misere && SeulementDesUns(lecon.Comptes, n)) {
            int pions = 0;
            for (int i = 1; i <= n; ++i)
                pions += lecon.Comptes[i];
            lecon.Fin = pions == 1 ? TLecon::FinMisere::DernierPion : TLecon::FinMisere::UnsImpairs;
        }
    } else {
        const TCoupChoisi coup = CoupParfait(lecon.Comptes, n, misere);
        lecon.Phrase = TPhraseLecon::CoupGagnant;
        lecon.Ligne = coup.Ligne;
        lecon.Nombre = coup.Nombre;
        // A copy, because the grid must go on showing the board before the advised move. Misère
        // rows 1, 1, 4: taking 3 from the last leaves three single pawns, the exception.
        TComptes apres = lecon.Comptes;
        apres[coup.Ligne] -= coup.Nombre;
        lecon.ExceptionMisere = misere && SeulementDesUns(apres, n);
    }
    lecon.SommeNim = ::SommeNim(lecon.Comptes, n);
    return lecon;
}
