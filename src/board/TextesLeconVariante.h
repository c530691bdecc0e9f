// The teaching view's texts under the variants (section Enseignement), and the sentences they
// make from a lesson: a move in words, a heap's line as assistive technology reads it, why a
// heap has its value, what the winner aims for, the sentence of the position, and where the
// normal rule's advice loses under the misère rule.
#pragma once

#include "game/LeconVariante.h"

#include <QString>

namespace platform {
class IniFile;
}

struct TTextesLeconVariante {
    TTextesLeconVariante(); // the French texts

    QString Pions;        // the heading of the heaps' sizes
    QString Valeur;       // the heading of their values
    QString TasLigne;     // row, heap: a row of several heaps
    QString Modulo;       // Moore: the row of the counts modulo k + 1
    QString AccTas;       // row, count, value
    QString AccTasUnPion; // row, 1, value
    QString AccModulo;    // Moore: modulo, in %1 the column's remainders
    QString Prise;        // row, count
    QString PrisePlace;   // row, count, place
    QString Et;           // between the takings of a move over several rows
    QString CoupGagnant;  // the move in %1
    QString SelectionGagnante;
    QString SelectionPerdante;
    QString ButTas;
    QString ButMoore;       // k, k + 1
    QString ButMooreMisere; // k + 1: after ButMoore under the misère rule
    QString ButMisere;
    QString RaisonTitre;       // count, value
    QString RaisonTitreUnPion; // 1, value
    QString RaisonUn;          // taken, left, value
    QString RaisonDeux;        // taken, left, right, value, left's value, right's value
    QString RaisonRien;        // taken: nothing left
    QString RaisonChoisie;     // after the option the selection plays
    QString RaisonValeurs;     // the values in %1
    QString RaisonAucune;      // no move from the heap
    QString RaisonMex;         // mex, value
    QString ExceptionMoore;    // k + 1
    QString UnsMoore;          // k + 1
    QString SansRegle;
    QString ContreIci;   // the normal rule's move in %1
    QString ContreApres; // the move that leads there in %1, the normal rule's in %2
    QString Inconnue;
};

TTextesLeconVariante LireTextesLeconVariante(const platform::IniFile& langue);

// A move in words: "ligne 3, prendre 2 à partir de la place 4 et ligne 5, prendre 1".
QString TexteCoupMots(const TTextesLeconVariante& t, const TCoupVariante& coup);
// A heap's line for assistive technology: its row, its pawns, its value, in binary.
QString TexteTas(const TTextesLeconVariante& t, const TTasLecon& tas, int colonnes);
// The name of a heap's line: "Ligne 3", or "Ligne 3, tas 2" in a row of several heaps.
QString NomTas(const TTextesLeconVariante& t, const QString& ligne,
               const std::vector<TTasLecon>& tas, std::size_t index);
// Why the heap explained has its value: a heading, then its moves, then the mex.
QString TitreRaison(const TTextesLeconVariante& t, const TLeconVariante& l);
QString TexteRaison(const TTextesLeconVariante& t, const TLeconVariante& l);
// What the winner aims for under the lesson's rule.
QString TexteBut(const TTextesLeconVariante& t, const TLeconVariante& l);
// The sentence of the position (not for Nim, whose sentences are the view's own); the game's
// end is fin.
QString PhraseVariante(const TTextesLeconVariante& t, const TLeconVariante& l, const QString& fin,
                       const QString& aucun);
// The second sentence: the misère end game of Moore's rule, or, for a searched misère rule,
// that it was searched and where the normal rule's advice loses.
QString PhraseMisereVariante(const TTextesLeconVariante& t, const TLeconVariante& l,
                             const QString& dernierPion);

// Moore's row of remainders for assistive technology: each column's 1s modulo k + 1.
QString TexteReste(const TTextesLeconVariante& t, const TLeconVariante& l);

// A language's text with its words put in: %1 and %2, once each (the words hold no '%', so
// that the text's numbers can be formatted after).
QString RemplacerMots(QString texte, const QString& un, const QString& deux = QString());

// The bits of a value, highest first, one digit per column.
QString BinaireLecon(int valeur, int colonnes);
