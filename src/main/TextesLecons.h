// The texts of the lessons, as the language gives them (section Lecons): the mode's own
// texts, and each lesson's title, its one or two sentences and its question.
#pragma once

#include <QString>
#include <vector>

namespace platform {
class IniFile;
}

struct TTexteLecon {
    QString Titre;
    QString Texte;
    QString Question;
};

struct TTextesLecons {
    QString Menu;
    QString Titre;        // %1 the lesson's number, %2 how many, %3 its title
    QString Liste;        // the list's accessible name
    QString Reussie;      // %1 a lesson's title, marked as passed
    QString Bravo;        // a right answer: the lesson is passed
    QString CoupFaux;     // a move that leaves the opponent a win
    QString ValeurFausse; // %1 the value typed
    QString Reponse;      // the value field's accessible name
    QString Case;         // %1 pawns: a cell of the mex table
    QString CaseJuste;    // %1 pawns, %2 their value
    QString CaseFausse;   // %1 pawns, %2 the value typed
    QString PartiePerdue;
    QString Recommencer;             // the button that sets the lesson out again
    std::vector<TTexteLecon> Lecons; // in the order of Lecons()

    TTextesLecons();
    void Lire(const platform::IniFile& langue);
};

// The menu item's text alone, which the window needs at start-up, the others waiting for the
// lessons to open.
QString LireMenuLecons(const platform::IniFile* langue);
