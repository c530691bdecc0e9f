// The progress record as text: a first line that names the format and its version, then
// one line per save, each holding one or more entries separated by ';'. A save only ever
// adds a line at the end, so that a save cut short leaves a last line without its line
// end, which the reader ignores: the record then reads as it was before that save.
//
//     pionnade-progres 1
//     partie 2026-12-17T02:30:00.000Z N 5 1.3.5.7.9 0 4 1 12 0 3/4 0/0;force 0.55
//     enigme 2026-12-17T02:31:00.000Z M 4 1.0.5.2 1620 1 1 1540.2 300.1 0.06
//     serie 4
//     enigmev 2026-12-17T02:32:00.000Z 0/0/5/0/4/kayles 1510 1 1 1561.3 280.4 0.06
//     lecon 2026-12-17T02:40:00.000Z soustraction
//
// "partie": its end (UTC), the rule (N normal, M misère), the rows, the start's count of
// each row, the kinds of players 1 and 2, the winner (0: given up), the moves, 1 when
// assisted, and per player the moves that kept a win over the moves made from a win.
// "enigme": its date, rule, rows and position, the puzzle's rating, solved, rated, and the
// player's rating, deviation and volatility after it; "enigmev", a puzzle under another rule
// than Nim's: its date, its position code with '/' for each space, then as "enigme". "serie":
// a best series; "force": the adaptive player's strength; "lecon": a lesson passed, its date
// and its id. An entry of a name this version does not know is skipped. A
// damaged line (an entry that does not read) is skipped whole, and the lines around it kept:
// one line is one save.
#pragma once

#include "training/Progres.h"

#include <QByteArray>

// Far above the 100,000 games and as many puzzles a player may keep (about 10 MB).
constexpr qint64 MaxFichierProgres = qint64(64) << 20;

// The first line of every record.
extern const char* const EnteteProgres;

// The text of a whole record, its first line included.
QByteArray EcrireProgres(const TProgres& progres);
// The entries of a game, of an answer, of a best series, of a strength and of a lesson
// passed, without a line end.
QByteArray EntreePartie(const TPartieJouee& partie);
QByteArray EntreeReponse(const TReponseEnigme& reponse);
QByteArray EntreeSerie(int longueur);
QByteArray EntreeForce(double force);
QByteArray EntreeLecon(const TLeconReussie& lecon);

struct TLectureProgres {
    bool Valide = false;    // false: the text is no record of this version (its first line)
    int LigneFautive = 0;   // the first line, from 1, that was skipped or made it invalid; 0: none
    TProgres Progres;       // what was read of the good lines, when valid
    int Lignes = 0;         // the whole lines read, the first included
    qsizetype Longueur = 0; // the bytes up to the last line end: what a cut save left whole
};

// Reads a record. An empty text, or one whose first line was cut short, is a new record of
// length 0; a last line without its line end is left out.
TLectureProgres LireProgres(const QByteArray& texte);

// The lines another save added after those already read, numbered from `premiereLigne`.
struct TSuiteProgres {
    int LigneFautive = 0;   // the first line skipped; 0: none
    int Lignes = 0;         // the whole lines read
    qsizetype Longueur = 0; // the bytes up to the last line end
};
// Reads the whole lines of `texte` into `progres`, skipping each damaged one.
TSuiteProgres LireSuiteProgres(QByteArrayView texte, int premiereLigne, TProgres& progres);
