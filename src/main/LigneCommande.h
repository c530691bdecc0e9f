// The command line, read before any window opens: --help, --help-all and --version, a game
// record to open, or a position to start from and its rule; Qt's own options are left to
// the application object. Reading it needs no display, so that a
// terminal without one still gets the usage, the version or the error.
#pragma once

#include "game/Notation.h"

#include <QString>
#include <QStringList>
#include <optional>

struct TLigneCommande {
    // Stop with Code after printing Sortie on standard output and Erreur on standard
    // error; otherwise open the window.
    bool Quitter = false;
    int Code = 0;
    QString Sortie;
    QString Erreur;
    // The record to open, or the position to start from (with its rule), or neither.
    QString Fichier;
    std::optional<TPosition> Position;
    // The family of the position's rule and its parameters (the ending is Position's), and
    // under a rule whose moves take places (octal, Moore's) the position's places.
    TRegle Variante;
    TPositionVariante Places;
    // --misere: the game started from Position, or the usual new game, under that rule.
    bool Misere = false;
    // -style given: the application keeps the user's style rather than the game's.
    bool StyleQt = false;
};

// Reads the arguments, the program's name first. Needs no application object.
TLigneCommande LireLigneCommande(const QStringList& arguments);
