// The texts of the puzzle mode, as the language gives them (section Enigmes), and the
// verdict of an answer put together from them: what the move did, why, and the rating.
#pragma once

#include "game/Explication.h"
#include "training/EnigmesVariantes.h"
#include "training/GenerateurEnigmes.h"

#include <QString>
#include <optional>

namespace platform {
class IniFile;
}

struct TTextesEnigmes {
    QString Menu;
    QString MenuSerie;
    QString MenuRevoir;
    QString MenuReessayer;
    QString Titre;               // puzzle's rating, player's rating
    QString TitreSerie;          // number in the series, puzzle's rating, player's rating
    QString TitreRevue;          // puzzle's rating, player's rating
    QString AccEnigme;           // puzzle's rating, player's rating
    QString NumeroSerie;         // %1 number in the series
    QString NumeroRevue;         // %1 the mistake under review, %2 how many in this review
    QString Juste;               // row, count of the winning move
    QString PourquoiSomme;       // why a move that leaves a nim-sum of 0 wins
    QString PourquoiSommeMisere; // the same under the misère rule
    QString PourquoiUns;         // misère: an odd number of single pawns left
    QString Faux;
    QString Laisse;      // %1 the rows' counts, %2 nim-sum, %3 the odd columns
    QString LaisseUns;   // misère: an even number of single pawns left
    QString DernierPion; // misère: the last pawn taken
    QString Reponse;     // %1 row, %2 count of the opponent's winning reply
    QString Solution;    // %1 row, %2 count of the winning move
    QString Classement;  // %1 player's rating, %2 its change
    QString NonClassee;
    QString SerieEnCours; // series, best series
    QString SerieFinie;   // series, best series
    QString RevueFinie;
    QString PasDeConseil;
    QString Repondue;
    QString AucuneErreur;
    // Under another rule than Nim's: a move's takings, and why the winning one wins.
    QString Prise;           // %1 row, %2 count
    QString PrisePlace;      // %1 row, %2 count, %3 the first pawn taken
    QString EtPrise;         // between two takings of one move
    QString JusteVariante;   // %1 the winning move
    QString PourquoiValeurs; // heap games: the values' nim-sum left is 0
    QString PourquoiMoore;   // %1 k + 1: every column's 1s a multiple of it
    QString PourquoiMisereVariante;
    QString ReponseVariante;  // %1 the opponent's winning reply
    QString SolutionVariante; // %1 the winning move

    TTextesEnigmes();
    void Lire(const platform::IniFile& langue);
};

// The verdict of an answer: right or wrong; after a right one why it wins, after a wrong
// one what the move left and the opponent's winning reply, then the winning move.
QString TexteVerdict(const TTextesEnigmes& textes, const TEnigme& enigme, const TExplication& e);
// A move of any rule in words: "on row 3, take 1 from pawn 2 and ...".
QString TexteCoup(const TTextesEnigmes& textes, const TCoupVariante& coup);
// The verdict of an answer under another rule than Nim's: right with why, or wrong with the
// opponent's winning reply (when there is one) and the winning move.
QString TexteVerdictVariante(const TTextesEnigmes& textes, const TEnigmeVariante& enigme,
                             bool juste, const std::optional<TCoupVariante>& reponse);
