// A position of any rule as text, and its moves. The code is the rows' pawns, then the rule's
// words: "1 3 5 7 misere", "1 3 2+2 7 kayles". A row split in heaps is its heaps joined by '+',
// laid out from the left with one empty place between them. A move is ROW:COUNT, with @PLACE
// (the first place taken, from 1) where the place matters, and its rows joined by '+' when it
// takes from several (Moore's): "4:2@3", "1:1+3:2". Today's codes read as they always have.
#pragma once

#include "game/Regle.h"
#include "game/Variante.h"

#include <QString>
#include <QStringView>
#include <optional>

// The longest code that is read.
constexpr int CodeVarianteMax = 400;

struct TPositionRegle {
    TPositionVariante Position;
    TRegle Regle;
    bool operator==(const TPositionRegle& autre) const {
        return Position == autre.Position && Regle == autre.Regle;
    }
};

// The code as the game writes it: the rule's words after the rows, "normal" left out.
QString CodeVariante(const TPositionRegle& p);
// Reads a code: 3 to 9 rows, each in its pyramid row, at least one pawn, then the rule's
// words; the reason in English otherwise.
std::optional<TPositionRegle> LireCodeVariante(QStringView code, QString* erreur = nullptr);

QString TexteCoupVariante(const TCoupVariante& coup);
// Reads a move's form alone; whether the position allows it is CoupLegal's question.
std::optional<TCoupVariante> LireCoupVariante(QStringView mot);
