// What the rule dialog's fields say, read as a rule: the family, the text of its parameter
// (the set, the octal code, k) and the ending. The text is the player's: it is read with
// the bounds of the rule words (MotsRegle), and a refusal names the field to mend.
#pragma once

#include "game/Regle.h"

#include <QString>
#include <optional>

struct TChoixRegle {
    TFamille Famille = TFamille::Nim;
    QString Ensemble; // "1, 3, 4": numbers separated by commas or blanks
    QString Code;     // "0.77"
    QString K;        // "2"
    bool Misere = false;
};

// The parameter refused, if any: the field of the family chosen.
enum class TFauteChoix { Aucune, Ensemble, Code, K };

// The rule chosen; nothing, and the field at fault, when its parameter is refused: empty,
// longer than a rule's words, or outside the rule words' bounds. The fields of the other
// families are not read.
std::optional<TRegle> RegleDuChoix(const TChoixRegle& choix, TFauteChoix* faute = nullptr);
// The fields that give the rule (the parameters of the other families at their defaults:
// the set 1, 2, 3, Kayles' code, k = 2).
TChoixRegle ChoixDeRegle(const TRegle& regle);
