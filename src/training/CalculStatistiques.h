// The figures of the statistics window, from the progress record alone: per opponent kind
// and rule, the games and how they ended; the puzzles; the two charts' points.
//
// A game counts when a human played in it. Its opponent is the other player's kind (a
// human for two humans, whose results are then player 1's). Each game is one of: given
// up (no winner), assisted (an undo, a going back, the hint or the teaching view was used),
// won or lost. A winning run is a row of won games; a loss or a game given up ends it, an
// assisted game neither ends nor extends it.
#pragma once

#include "training/Progres.h"

#include <vector>

struct TLigneStats {
    TTypeJoueur Adversaire = tjHumain;
    bool Misere = false;
    int Parties = 0;
    int Gagnees = 0;
    int Perdues = 0;
    int Abandonnees = 0;
    int Assistees = 0;
    int SerieCourante = 0;
    int MeilleureSerie = 0;

    bool operator==(const TLigneStats& autre) const;
};

struct TPointCourbe {
    QDateTime Date;
    double Valeur = 0;
    bool operator==(const TPointCourbe& autre) const {
        return Date == autre.Date && Valeur == autre.Valeur;
    }
};

struct TStatistiques {
    std::vector<TLigneStats> Lignes; // by opponent kind in the table's order, normal rule first
    TClassement Classement;
    int EnigmesTentees = 0;  // first attempts (rated answers)
    int EnigmesReussies = 0; // of which solved
    int MeilleureSerie = 0;
    double ForceAdaptatif = 0;
    // The rating after each rated answer.
    std::vector<TPointCourbe> CourbeClassement;
    // For each game in which a human made a move from a winning position: the share of
    // such moves, of all the humans of the game, that kept the win.
    std::vector<TPointCourbe> CourbeJeu;
    // The adaptive player's strength after each game that moved it, from its start: that of
    // the last such game's size and rule (training/ForceAdaptatif.h), after an older record's
    // one strength as its games moved it.
    std::vector<TPointCourbe> CourbeForce;
};

TStatistiques CalculerStatistiques(const TProgres& progres);
