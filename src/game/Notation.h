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
// A move is ROW:COUNT, optionally after its number "N."; braces hold comments. The game
// writes its verdict on each move as the move's first comment and reads it no more; a
// person's comments are kept in their place. Reading is strict about what the game needs
// and names the line of each fault.
#pragma once

#include "game/FautesNotation.h"
#include "game/Position.h"
#include "game/Regle.h"
#include "game/Strategie.h"
#include "game/Types.h"
#include "game/Variante.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The Start form of rows 1 to n: "1 3 5 7 9".
QString TexteComptes(int n, const TComptes& comptes);
// The position code: the Start form, then the variant's word (none for Nim) and " misere"
// under that rule: "1 3 5 7 sub:1,2 misere". The variant's own ending is not read.
QString CodePosition(const TPosition& position, const TRegle& variante = TRegle{});
// Reads a code: 3 to 9 counts separated by blanks, optionally followed by a variant word
// (MotsRegle) and a rule's word; leading and trailing blanks are skipped. The fault, with
// line 0, otherwise; regleEcrite tells whether the code named its rule, variante receives
// the family and its parameters (its ending is the position's). A variant whose moves the
// board does not play (CoupsDUneLigne) is refused, as is any variant when variante is null.
std::optional<TPosition> LireCodePosition(const QString& code, TErreurNotation* erreur = nullptr,
                                          bool* regleEcrite = nullptr, TRegle* variante = nullptr);
// The rule a word names in a code or a Rule tag: false for "normal", true for "misere"
// (with or without its accent); nothing for any other word.
std::optional<bool> LireRegle(QStringView mot);

// A person's comment in a record, after that many moves (0: before the first).
struct TCommentaire {
    int Apres = 0;
    QString Texte;
    bool operator==(const TCommentaire& autre) const {
        return Apres == autre.Apres && Texte == autre.Texte;
    }
};

// A game as a record holds it: where it started, who played, the moves from the start
// (player 1 moving first), the tags the game does not know and a person's comments, in
// their order.
struct TNotation {
    TPosition Depart;
    // The family and its parameters, one of CoupsDUneLigne's; the ending is Depart.Misere.
    // The Rule tag writes both: "sub:1,3,4 misere".
    TRegle Variante;
    std::array<TTypeJoueur, 3> Joueurs{}; // 1-based
    QString Date;                         // as written, "" when unknown
    std::vector<TCoupChoisi> Coups;
    // Under a rule whose moves are not a count from one row (octal games, Moore's): the start's
    // places (Depart holds their counts) and the moves as the rule writes them ("4:2@3",
    // "1:1+3:2"); Coups is then empty. Otherwise Places.NbLignes is 0 and CoupsVariante empty.
    TPositionVariante Places;
    std::vector<TCoupVariante> CoupsVariante;
    std::vector<std::pair<QString, QString>> AutresTags;
    std::vector<TCommentaire> Commentaires; // by their move, in order

    bool operator==(const TNotation& autre) const {
        return Depart == autre.Depart && Variante == autre.Variante && Joueurs == autre.Joueurs &&
               Date == autre.Date && Coups == autre.Coups && Places == autre.Places &&
               CoupsVariante == autre.CoupsVariante && AutresTags == autre.AutresTags &&
               Commentaires == autre.Commentaires;
    }
};

// The comments of a record that still belong to a game whose moves are coups: those on
// the moves that coups still plays as the record did.
std::vector<TCommentaire> CommentairesSuivis(const TNotation& notation,
                                             const std::vector<TCoupChoisi>& coups);

// The position after the moves, when each move takes from 1 to what its row holds.
std::optional<TComptes> PositionApres(const TNotation& notation);
// "1" or "2" for the winner once no pawn is left (under octal and Moore's rules, once no move
// is), "*" while the game goes on.
QString ResultatNotation(const TNotation& notation);

// The record of a game whose moves are valid, each move followed (under Nim) by its verdict in
// fixed English words ("wins", "throws the win away: ROW:COUNT", "no winning move"), then by the
// person's comments on it.
QByteArray EcrireNotation(const TNotation& notation);
// Reads a record (bytes of a file); the first fault found, with its line, otherwise.
std::optional<TNotation> LireNotation(const QByteArray& texte, TErreurNotation* erreur = nullptr);
