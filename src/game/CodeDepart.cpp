/*
 * Converts between code text and a starting record. Reading tries the count-based reader first and
 * falls back to the place-based one on RegleNonJouable; writing picks between the same two forms
 * with CoupsDUneLigne.
 */
#include "game/CodeDepart.h"

#include "game/CodeVariante.h"

std::optional<TNotation> LireCodeDepart(const QString& code, TErreurNotation* erreur,
                                        bool* regleEcrite) {
    TErreurNotation faute;
    TNotation depart;
    std::optional<TPosition> p = LireCodePosition(code, &faute, regleEcrite, &depart.Variante);
    if (p) {
        depart.Depart = *p;
        return depart;
    }
    // The rule's words were read, but its moves take places: the rows are read as such a
    // rule's code writes them.
    if (faute.Faute == TFaute::RegleNonJouable) {
        QString raison;
        if (const std::optional<TPositionRegle> v = LireCodeVariante(code, &raison)) {
            depart.Places = v->Position;
            depart.Depart = {v->Position.NbLignes, ComptesVariante(v->Position), v->Regle.Misere};
            depart.Variante = v->Regle;
            // The misère flag goes to Depart alone and is cleared in the rule; CodeDepart makes
            // the same split when it writes counts.
            depart.Variante.Misere = false;
            return depart;
        }
        // The second reader's reason takes the word's place in the fault.
        faute = {TFaute::DepartMalForme, 0, raison};
    }
    if (erreur)
        *erreur = faute;
    return std::nullopt;
}

QString CodeDepart(const TPositionVariante& position, const TRegle& regle) {
    if (CoupsDUneLigne(regle)) {
        TRegle variante = regle;
        variante.Misere = false;
        return CodePosition({position.NbLignes, ComptesVariante(position), regle.Misere}, variante);
    }
    return CodeVariante({position, regle});
}
