// Which of the game's sounds a change of the game calls for, and the file of each sound.
#pragma once

#include "game/Partie.h"

#include <QString>

enum class TSon { Aucun, Selection, Coup, Fin };

// What the sounds compare from one change of the game to the next.
struct TApercuSons {
    int Restants = 0;
    int LigneSel = 0;
    int Selectionnes = 0; // in that row
};

TApercuSons ApercuSons(const Partie& jeu);

// A move played (or played again) that leaves pawns, the one that leaves none, a pawn
// selected; nothing for anything else: a pawn let go, an undo, a new game, a pawn set out
// by hand.
TSon SonDuChangement(Partie::Changements changements, const TApercuSons& avant,
                     const TApercuSons& apres);

// The sound's file in the program's res folder; empty for none.
QString FichierSon(TSon son);
