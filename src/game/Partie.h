// The game without its widgets: the pawns of every row and the selection being made, the
// move number and the player to move, the kinds of the players, the rule and the history.
// Playing, undoing and redoing are its operations; every change of the position, the
// selection, the turn or the rule is told to the views that listen.
#pragma once

#include "game/Historique.h"
#include "game/Notation.h"
#include "game/Regle.h"
#include "game/SelectionVariante.h"
#include "game/Types.h"
#include "game/Variante.h"

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// What a move leads to: the player now to move, or the winner. A move with nothing
// selected is refused and changes nothing.
struct IssueCoup {
    enum class Genre { Refuse, Suivant, Gagne };
    Genre genre = Genre::Refuse;
    int joueur = 0;
    bool operator==(const IssueCoup& autre) const {
        return genre == autre.genre && joueur == autre.joueur;
    }
};

class Partie : public QObject {
public:
    enum class Changement { Position = 1, Selection = 2, Tour = 4, Regle = 8, Joueurs = 16 };
    Q_DECLARE_FLAGS(Changements, Changement)
    using Ecouteur = std::function<void(Changements)>;

    explicit Partie(QObject* parent = nullptr);

    // The listener hears every change until its context is destroyed. Listeners are told
    // in the order they came; when one throws, the others are still told, then the first
    // error goes on to the operation's caller.
    void Ecouter(QObject* contexte, Ecouteur ecouteur);

    // A new game: n full rows (row i holds 2i - 1 pawns), nothing selected, colour set 2,
    // no history, move 1 and player 1 to move, told in one notification; the kinds of the
    // players and the rule stay.
    void Commencer(int n);
    // A new game from a position of the pyramid of n rows, as Commencer(n) but with
    // comptes[i] pawns left in row i, the first ones of the row. False, and nothing changes
    // nor is told, when the position is not one of that pyramid (PositionValide).
    bool Commencer(int n, const TComptes& comptes);
    // The same from the places of the pyramid of n rows that hold pawns, gaps included. False,
    // and nothing changes nor is told, when a pawn stands outside its row or none is left.
    bool Commencer(int n, const TPositionVariante& places);
    // A game opened from its record, in one operation and one notification: its start, its
    // rule and its players' kinds, then its moves played in turn from player 1 (each takes
    // the first pawns left in its row, drawn in the mover's colour set when
    // couleursJoueurs, else in set 2), so that undo steps back through them. Its date, the
    // tags the game does not know and a person's comments are kept for Noter. False, and nothing
    // changes nor is told, when a move is not legal under the record's rule. Under octal and
    // Moore's rules the moves take the places the record names.
    bool Reprendre(const TNotation& notation, bool couleursJoueurs);
    // The record of the game so far: the position before its first move, the moves played
    // (not those taken back), the rule, the players' kinds, and the date, other tags and
    // comments of the record it was opened from (none for a game started here): the
    // comments on the moves the game still plays as the record did.
    TNotation Noter() const;
    // The record's comments on the moves coups, played from the start.
    std::vector<TCommentaire> Commentaires(const std::vector<TCoupChoisi>& coups) const {
        return CommentairesSuivis(lue_, coups);
    }
    int NbLignes() const { return int(etats_.size()) - 1; }
    int NbAllum(int ligne) const;
    // A pawn outside the board reads as taken.
    TEtatAllum Etat(int ligne, int pion) const;
    std::vector<TEtatAllum> EtatsLigne(int ligne) const;
    int NbRestants(int ligne) const;
    int NbLignesRestantes() const;
    TComptes Comptes() const;
    // The places that hold pawns, selected or not.
    TPositionVariante PositionVariante() const;
    // The colour set in which the pawns are drawn: the one the last move was played with.
    int Couleur() const { return couleur_; }

    // The selection: the row it is made in (0 for none) and the selections made there since
    // it became that row; unselecting does not count down.
    int LigneSel() const { return ligneSel_; }
    const int& NbClics() const { return nbClics_; }
    // The pawns selected in the selection row.
    int NbSelectionnes() const;
    // The selected places of every row.
    TPositionVariante SelectionVariante() const;
    // The selection under the rule: one legal move, or why it is not one.
    TJugementSelection JugementSelection() const;
    // Selecting in another row first unselects the pawns of the former one, except under
    // Moore's rule while fewer than k rows hold selected pawns.
    void Selectionner(int ligne, int pion);
    void Deselectionner(int ligne, int pion);
    void DeselectionnerLigne(int ligne);
    void AnnulerSelection();
    // A selected pawn taken off (true), any other left as it is (false).
    bool Retirer(int ligne, int pion);
    // A pawn put back free, whatever it was.
    void Remettre(int ligne, int pion);
    // Sets one pawn's state, as when a position is set out by hand.
    void Placer(int ligne, int pion, TEtatAllum etat);

    // The turn.
    const int& Tour() const { return tour_; }
    const int& Joueur() const { return joueur_; }
    // The other player to move, at the same move number.
    void JoueurSuivant();
    // Takes the selected pawns off as the move of the player to move, drawn from now on in
    // the given colour set, when they are one legal move of the rule (refused otherwise).
    // While a move is left, the move number grows and the other player is to move; when
    // none is, the move number and the player stay, and whoever made the last move wins,
    // or loses under the misère rule. The history records the
    // move as chosen by the kind given (a computer whose players turned human while it
    // showed its move), else by the player's kind now.
    IssueCoup Jouer(int couleur, std::optional<TTypeJoueur> genre = std::nullopt);
    // Where the game stands: the player to move, or the winner once no move is left.
    IssueCoup Issue() const;
    // A game runs from its start until no move is left.
    bool EnCours() const { return Issue().genre == IssueCoup::Genre::Suivant; }

    const std::array<TTypeJoueur, 3>& TypesJoueurs() const { return types_; } // 1-based
    // Records the kind and tells of it: whether a computer then plays is the caller's
    // business.
    void ChangerTypeJoueur(int joueur, TTypeJoueur type);

    // The rule: its family, its parameters and its ending. A change applies to the running
    // game at once and is told as Changement::Regle.
    const TRegle& Regle() const { return regle_; }
    void ChangerRegle(const TRegle& regle);
    // The ending alone: whoever makes the last move loses when set.
    bool Misere() const { return regle_.Misere; }
    void ChangerRegle(bool misere);

    // Takes back the last move, and before it the computers' moves, so that a human is to
    // move again; plays the moves taken back again until a human is to move. Either drops
    // the selection; false when there is nothing to do.
    bool Annuler();
    bool Retablir();
    const THistorique& Historique() const { return historique_; }

    // The whole game as it stands, to be set aside and taken up again: the pawns, the
    // colour set, the turn, the kinds, the rule and the history; the selection is dropped.
    struct Sauvegarde {
        std::vector<std::vector<TEtatAllum>> Etats;
        int Couleur = 2;
        int Tour = 0;
        int Joueur = 0;
        std::array<TTypeJoueur, 3> Types{};
        TRegle Regle;
        THistorique Historique;
        TNotation Lue;
    };
    Sauvegarde Sauver() const;
    // Takes up a saved game, told in one notification of every change.
    void Reprendre(const Sauvegarde& sauvegarde);

private:
    bool Existe(int ligne, int pion) const;
    // Under Moore's rule, a selection in another row keeps the others while fewer than k rows
    // hold selected pawns.
    bool GardeLesAutresLignes(int ligne) const;
    // No move is left under the rule.
    bool Finie() const;
    // Rows 1 to n holding pawns on the given places, nothing selected, move 1, player 1,
    // untold.
    void Disposer(const TPositionVariante& places);
    // Every selected pawn free again and no selection row, untold.
    void LibererSelection();
    // A move of a record played again: the pawns taken from each row, rows ascending, drawn in
    // the mover's colour set when couleursJoueurs, else in set 2.
    void RejouerNote(std::vector<TPionsPris> pris, bool couleursJoueurs);
    // The record's moves under a rule that takes places, when each is legal in its turn.
    static bool CoupsPlacesLegaux(const TNotation& notation);
    // Puts back (undo) or takes again (redo) the pawns of a move, with the colour set of
    // before or after it.
    void Appliquer(const TCoup& coup, bool rejouer);
    // Undo (false) or redo (true): the moves taken back or played again, then the turn.
    bool AnnulerOuRetablir(bool rejouer);
    void Notifier(Changements changements);

    struct Abonne {
        QPointer<QObject> contexte;
        Ecouteur ecouteur;
    };

    std::vector<std::vector<TEtatAllum>> etats_{1}; // 1-based rows and pawns
    int couleur_ = 2;
    int ligneSel_ = 0;
    int nbClics_ = 0;
    int tour_ = 0;
    int joueur_ = 0;
    std::array<TTypeJoueur, 3> types_{};
    TRegle regle_;
    THistorique historique_;
    // The record the game was opened from, for its date, its other tags and its comments;
    // empty for a game started here.
    TNotation lue_;
    std::vector<Abonne> abonnes_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Partie::Changements)
