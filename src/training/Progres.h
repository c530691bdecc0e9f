// The player's progress kept across games: every finished or given-up game, every puzzle
// answer, the puzzle rating, the best series, the puzzles missed and not yet solved, and
// the one strength of the adaptive computer player that an older record kept for all its
// games (the strength of each size and rule is training/ForceAdaptatif.h's, from the games).
// Plain values; no file, no widget.
#pragma once

#include "game/Adaptatif.h"
#include "game/Position.h"
#include "game/Types.h"
#include "training/Classement.h"

#include <QByteArray>
#include <QDateTime>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

// One answer to a puzzle.
struct TReponseEnigme {
    QDateTime Date; // UTC
    TPosition Position;
    double CoteEnigme = 0; // the puzzle's own rating
    bool Reussie = false;  // the one winning move was played
    bool Classee = false;  // a first attempt: the rating moved (a retry or a review is not)
    TClassement Apres;     // the player's rating after the answer (the same when unrated)
    // Under another rule than Nim's: the puzzle's position code, its rule's words included
    // (Position then holds its rows' counts). Empty for Nim's puzzles.
    QString Variante;

    bool operator==(const TReponseEnigme& autre) const;
};

// One game that ended or was given up.
struct TPartieJouee {
    QDateTime Date; // UTC, when it ended
    TPosition Depart;
    std::array<TTypeJoueur, 3> Genres{}; // 1-based: the kinds the game was played by (at its end)
    int Gagnant = 0;                     // 1 or 2; 0 when given up
    int NbCoups = 0;
    bool Assistee = false; // an undo, a going back, the hint or the teaching view was used
    // Per player (1-based), of the moves made from a winning position: how many kept the win,
    // and how many there were.
    std::array<int, 3> Justes{};
    std::array<int, 3> Occasions{};

    bool operator==(const TPartieJouee& autre) const;
};

// A lesson passed: when, and the lesson's id (its word in Lecons()).
struct TLeconReussie {
    QDateTime Date; // UTC
    QByteArray Id;

    bool operator==(const TLeconReussie& autre) const {
        return Date == autre.Date && Id == autre.Id;
    }
};

class TProgres {
public:
    // Puzzles.
    const TClassement& Classement() const; // start: 1500, 350, 0.06
    int MeilleureSerie() const;
    void NoterSerie(int longueur); // keeps the best
    // Records an answer; a rated one sets the rating to its Apres; a solved one of Nim takes
    // its position out of the missed ones, a missed rated one adds it (the review is Nim's).
    void AjouterReponse(TReponseEnigme reponse);
    std::vector<TPosition> Ratees() const;             // missed and not yet solved, oldest first
    std::vector<TPosition> DernieresVues(int k) const; // the last k puzzles answered
    const std::vector<TReponseEnigme>& Reponses() const;
    // The date of the last rated answer; invalid when there is none.
    QDateTime DerniereReponseClassee() const;

    // Games and the adaptive player.
    void AjouterPartie(TPartieJouee partie);
    const std::vector<TPartieJouee>& Parties() const;
    // The one strength an older record kept (the probability of the perfect move), that of
    // the sizes and rules of its first PartiesForce() games; the start when none was kept.
    double ForceAdaptatif() const;
    std::size_t PartiesForce() const;
    // Bounded to [0, 1]; the strength of the games held now.
    void ChangerForceAdaptatif(double force);

    // Lessons: every pass, a lesson done again included, in order.
    void AjouterLecon(const TLeconReussie& lecon);
    const std::vector<TLeconReussie>& Lecons() const;
    bool LeconReussie(QByteArrayView id) const;

    // Room for as many games and answers, so that reading a record does not move them.
    void Reserver(std::size_t parties, std::size_t reponses);

    // Everything back to a new record.
    void Effacer();
    bool operator==(const TProgres& autre) const;
    bool operator!=(const TProgres& autre) const { return !(*this == autre); }

private:
    TClassement classement_;
    int meilleureSerie_ = 0;
    std::vector<TReponseEnigme> reponses_;
    // The missed puzzles by their position's key, each with the rank of the answer that
    // missed it: an answer finds its puzzle at once, so that reading is linear in the answers.
    struct TRatee {
        std::size_t Rang;
        TPosition Position;
    };
    std::unordered_map<std::uint64_t, TRatee> ratees_;
    std::vector<TPartieJouee> parties_;
    std::vector<TLeconReussie> lecons_;
    double forceAdaptatif_ = ForceAdaptatifDepart;
    std::size_t partiesForce_ = 0;
};
