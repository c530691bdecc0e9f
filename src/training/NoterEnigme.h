// A puzzle's answer filed in the progress record: a first attempt moves the rating from the
// record's own, after a rating period for each day without an answer; a retry or a review
// leaves it.
#pragma once

#include "training/Progres.h"

// Files the answer (its Apres is computed here) and returns it as filed.
TReponseEnigme NoterEnigme(TProgres& progres, TReponseEnigme reponse);
