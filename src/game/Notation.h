// Positions and games as text. A position code is the counts of rows 1 to n separated by
// spaces, with " misere" after them under that rule ("0 3 5 7 9 misere"). A game record is
// UTF-8 text in the manner of chess's PGN: tags, one a line, then the moves:
//
//     [Game "Nim"]
//     [Rule "normal"]
//     [Start "1 3 5 7 9"]
//     [Player1 "human"]
//     [Player2 "pc-expert"]
//     [Date "2026.12.17"]
//     [Result "2"]
//
//     1. 1:1 {throws the win away: 5:9} 2. 5:8 3. 3:4
//
// A move is ROW:COUNT, optionally after its number "N."; braces hold comments, skipped on
// reading. Reading is strict about what the game needs and names the line of each fault.
#pragma once

#include "game/Position.h"
#include "game/Strategie.h"
#include "game/Types.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Why a code or a record cannot be read.
enum class TFaute : std::uint8_t {
    Aucune,
    PasDuTexte,         // not UTF-8 text
    TagMalForme,        // a line opening with '[' that is not [Name "value"]
    TagEnDouble,        // the same tag twice
    JeuInconnu,         // Game other than "Nim"
    RegleInconnue,      // Rule other than "normal" or "misere"
    SansDepart,         // no Start tag
    DepartMalForme,     // not 3 to 9 whole numbers
    CompteHorsPyramide, // a count below 0 or above its row's 2i - 1 pawns
    DepartVide,         // not one pawn
    JoueurInconnu,      // a kind with no such id
    ResultatInconnu,    // Result other than "1", "2" or "*"
    CoupMalForme,       // a word that is neither ROW:COUNT nor a move number
    LigneHorsPlateau,   // a move's row outside rows 1 to n
    TropDePions,        // a move taking more pawns than its row holds
    CommentaireOuvert,  // a '{' never closed
};

struct TErreurNotation {
    TFaute Faute = TFaute::Aucune;
    int Ligne = 0; // the line of the record, from 1; 0 for a position code
    QString Mot;   // the word or the tag at fault, when there is one

    bool operator==(const TErreurNotation& autre) const {
        return Faute == autre.Faute && Ligne == autre.Ligne && Mot == autre.Mot;
    }
};

// The Start form of rows 1 to n: "1 3 5 7 9".
QString TexteComptes(int n, const TComptes& comptes);
// The position code: the Start form, then " misere" under that rule.
QString CodePosition(const TPosition& position);
// Reads a code: 3 to 9 counts separated by blanks, optionally followed by "misere" or
// "normal"; leading and trailing blanks are skipped. The fault, with line 0, otherwise.
std::optional<TPosition> LireCodePosition(const QString& code, TErreurNotation* erreur = nullptr);

// A game as a record holds it: where it started, who played, the moves from the start
// (player 1 moving first), and the tags the game does not know, in their order.
struct TNotation {
    TPosition Depart;
    std::array<TTypeJoueur, 3> Joueurs{}; // 1-based
    QString Date;                         // as written, "" when unknown
    std::vector<TCoupChoisi> Coups;
    std::vector<std::pair<QString, QString>> AutresTags;

    bool operator==(const TNotation& autre) const {
        return Depart == autre.Depart && Joueurs == autre.Joueurs && Date == autre.Date &&
               Coups == autre.Coups && AutresTags == autre.AutresTags;
    }
};

// The position after the moves, when each move takes from 1 to what its row holds.
std::optional<TComptes> PositionApres(const TNotation& notation);
// "1" or "2" for the winner once no pawn is left, "*" while the game goes on.
QString ResultatNotation(const TNotation& notation);

// The record of a game whose moves are valid, each move followed by its verdict in fixed
// English words: "wins", "throws the win away: ROW:COUNT", "no winning move".
QByteArray EcrireNotation(const TNotation& notation);
// Reads a record (bytes of a file); the first fault found, with its line, otherwise.
std::optional<TNotation> LireNotation(const QByteArray& texte, TErreurNotation* erreur = nullptr);
// The fault in plain English, for logs and tests: "line 4: unknown rule "x"".
QString DecrireErreur(const TErreurNotation& erreur);
