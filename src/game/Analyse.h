// The analyses the command line prints, in fixed English for teachers and scripts: a
// position's verdict, value and winning moves (--analyse), and a heap game's Grundy values
// with their period (--values). Pure functions that return the text.
#pragma once

#include <QString>

// The largest heap --values computes.
constexpr int ValeursMax = 20000;

struct TSortieAnalyse {
    int Code = 0;   // the program's exit status: 0, or 2 for bad input
    QString Sortie; // for standard output
    QString Erreur; // for standard error, the reason alone
};

// position: <code>, verdict: win | loss, value: <n> (heap games under the normal rule),
// moves: <every winning move>, one a line.
TSortieAnalyse Analyser(const QString& code);
// The values of heaps of 0 to n pawns on one line, then "period: P from N0" or
// "period: unknown up to N".
TSortieAnalyse ValeursTas(const QString& regle, const QString& n);
