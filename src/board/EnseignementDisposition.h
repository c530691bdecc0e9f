// Where the teaching view puts everything, shared by the files that draw it.
#pragma once

#include "board/Enseignement.h"

#include <QRect>
#include <QSize>

constexpr int MargeEnseignement = 10;

// Where everything goes, in logical pixels: a column of names, a column of counts in
// decimal (and of heaps' values), then one square cell per power of two, the highest on the
// left.
struct TEnseignement::Disposition {
    int cellule = 0;
    int largeurNom = 0;
    int largeurCompte = 0;
    int largeurValeur = 0; // heap games: their Grundy values
    int colonnes = 0;
    int yEntete = MargeEnseignement;
    int yLignes = 0;
    int yParite = 0;
    int ySomme = 0;
    QRect but;
    QRect phrase;
    QRect phraseMisere;
    QRect titreRaison;
    QRect raison;
    QRect titreListe;
    QRect liste;
    // Only a list taller than its room shows a scroll bar: one that came and went would
    // narrow the lines, wrap them anew, and leave the list too short for them.
    bool listeDefile = false;
    QSize taille;

    int xBits() const { return MargeEnseignement + largeurNom + largeurCompte + largeurValeur; }
    int largeurGrille() const {
        return largeurNom + largeurCompte + largeurValeur + colonnes * cellule;
    }
    QRect bit(int y, int b) const {
        return QRect(xBits() + (colonnes - 1 - b) * cellule, y, cellule, cellule);
    }
    QRect ligne(int y) const { return QRect(MargeEnseignement, y, largeurGrille(), cellule); }
    QRect nom(int y) const { return QRect(MargeEnseignement, y, largeurNom, cellule); }
    QRect compte(int y) const {
        return QRect(MargeEnseignement + largeurNom, y, largeurCompte - 8, cellule);
    }
    QRect valeur(int y) const {
        return QRect(MargeEnseignement + largeurNom + largeurCompte, y, largeurValeur - 8, cellule);
    }
    int yLigne(int i) const { return yLignes + (i - 1) * cellule; }
};
