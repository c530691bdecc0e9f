// The game records of the main window: the texts of its items and messages, and the date a
// saved game is given, behind a seam so that tests never read the real clock.
#pragma once

#include "game/Notation.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <tuple>

// The largest record opened: far above a game's few kilobytes.
constexpr qint64 MaxPartie = qint64(1) << 20;
// The longest text taken from the clipboard as a position code.
constexpr qsizetype MaxCode = 256;

struct TTextesFichiers {
    QString Filtre;         // the file dialog's filter, "(*.pionnade)" in it
    QString Absent;         // a file that is not there
    QString PasUnFichier;   // a folder, a pipe, a device
    QString TropGrand;      // larger than MaxPartie
    QString Illisible;      // there, but unreadable
    QString NonEnregistre;  // the save failed: the file is as it was
    QString FormatLigne;    // "Ligne %1 du fichier : %2", the line and the fault
    QString FormatMot;      // "%1 : « %2 »", the fault and the word at fault
    QString PasUnePosition; // the clipboard holds no position code
    QString PositionVide;   // the editor's position has no pawn
    QString FormatEdition;  // the caption while a position is set out
    // By the rows of TextesFautes.
    std::array<QString, std::tuple_size_v<decltype(TextesFautes)>> Fautes;
};

// What the user reads of a record's fault: its line and what is wrong.
QString TexteFaute(const TTextesFichiers& textes, const TErreurNotation& erreur);

using DateHook = std::function<QDate()>;
// Today's date, for the record of a game saved; returns the hook it replaces.
DateHook setDateHook(DateHook hook);
QDate Aujourdhui();
