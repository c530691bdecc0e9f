// The start a position code asks for, under any rule the board plays: Nim's and a subtraction
// set's codes as counts, an octal game's with the heaps of its split rows, Moore's with its k.
#pragma once

#include "game/Notation.h"

#include <QString>
#include <optional>

// A record with no move yet: the code's position and rule, its places set under a rule whose
// moves take places (octal, Moore's). The fault, with line 0, otherwise; regleEcrite tells
// whether the code named its rule.
std::optional<TNotation> LireCodeDepart(const QString& code, TErreurNotation* erreur = nullptr,
                                        bool* regleEcrite = nullptr);
// The code of a game's position under its rule, as LireCodeDepart reads it.
QString CodeDepart(const TPositionVariante& position, const TRegle& regle);
