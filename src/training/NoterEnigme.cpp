/*
 * Rates a puzzle's answer and files it; an unrated one carries the current rating.
 */
#include "training/NoterEnigme.h"

#include "training/Glicko.h"

TReponseEnigme NoterEnigme(TProgres& progres, TReponseEnigme reponse) {
    // Computed before the answer is added: afterwards, DerniereReponseClassee() would return this
    // answer's own date and no idle period would be counted.
    reponse.Apres =
        reponse.Classee
            ? NoterReponse(progres.Classement(), reponse.CoteEnigme, reponse.Reussie,
                           PeriodesSansReponse(progres.DerniereReponseClassee(), reponse.Date))
            : progres.Classement();
    progres.AjouterReponse(reponse);
    return reponse;
}
