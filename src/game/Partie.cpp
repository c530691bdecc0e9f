/*
 * Holds the state of one running game: the pawns of each row, the current selection, the player
 * and turn, the rule and the move history. Selecting marks pawns; Jouer has the rule judge the
 * selection, turns it into removed pawns, adds the move to the history and passes the turn unless
 * the game is over. Undoing, redoing and replaying a record rebuild the same state from stored
 * moves. Public changes end with Notifier, while the private helpers stay silent so that a
 * compound change is announced once. Noter and Sauver turn the state into a record or a snapshot,
 * and the two Reprendre restore it.
 */
#include "game/Partie.h"

#include "game/Position.h"
#include "game/Strategie.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {
// Swaps 1 and 2; any other number comes back unchanged.
int Autre(int joueur) {
    return joueur == 1 ? 2 : joueur == 2 ? 1 : joueur;
}

// The record's comments on the moves that the game still plays as the record did.
std::vector<TCommentaire> CommentairesPlaces(const TNotation& lue,
                                             const std::vector<TCoupVariante>& coups) {
    const auto ecart = std::mismatch(lue.CoupsVariante.begin(), lue.CoupsVariante.end(),
                                     coups.begin(), coups.end());
    // The length of the common start of both move lists. If the record has 3 moves and the game
    // shares the first 2, comments after 0, 1 or 2 moves stay and those after 3 go.
    const int suivis = int(ecart.first - lue.CoupsVariante.begin());
    std::vector<TCommentaire> gardes;
    for (const TCommentaire& c : lue.Commentaires)
        if (c.Apres <= suivis)
            gardes.push_back(c);
    return gardes;
}
} // namespace

Partie::Partie(QObject* parent) : QObject(parent) {}

// Listeners run in the order they were added. One whose context is null is dropped at the next
// Notifier without being run.
void Partie::Ecouter(QObject* contexte, Ecouteur ecouteur) {
    abonnes_.push_back({contexte, std::move(ecouteur)});
}

void Partie::Notifier(Changements changements) {
    abonnes_.erase(std::remove_if(abonnes_.begin(), abonnes_.end(),
                                  [](const Abonne& a) { return !a.contexte; }),
                   abonnes_.end());
    // A listener may add listeners or destroy contexts: the list is copied and each
    // context checked before its listener runs.
    const std::vector<Abonne> abonnes = abonnes_;
    // A listener that throws does not keep the later ones from running: the first exception is
    // held and rethrown at the end. The caller may then see an exception although the state has
    // already changed.
    std::exception_ptr erreur;
    for (const Abonne& a : abonnes) {
        if (!a.contexte)
            continue;
        try {
            a.ecouteur(changements);
        } catch (...) {
            if (!erreur)
                erreur = std::current_exception();
        }
    }
    if (erreur)
        std::rethrow_exception(erreur);
}

// Starts from the full pyramid. Like the other two forms, it leaves the rule and the player types
// as they were, since Disposer touches neither.
void Partie::Commencer(int n) {
    Disposer(PyramideVariante(n));
    Notifier(Changement::Position | Changement::Selection | Changement::Tour);
}

// The counts are checked before anything changes, so a refusal leaves the current game intact and
// notifies nobody.
bool Partie::Commencer(int n, const TComptes& comptes) {
    if (!PositionValide(n, comptes))
        return false;
    Disposer(PositionDeComptes(n, comptes));
    Notifier(Changement::Position | Changement::Selection | Changement::Tour);
    return true;
}

bool Partie::Commencer(int n, const TPositionVariante& places) {
    if (places.NbLignes != n || !PositionValide(n, ComptesVariante(places)))
        return false;
    // A bit at or beyond the row's number of places would stand for a pawn that does not exist.
    // For a row of 5 places, bits 0 to 4 are allowed, and 0b100000 >> 5 leaves 1, which refuses
    // the position.
    for (int i = 1; i <= n; ++i)
        if (places.Places[std::size_t(i)] >> PlacesLigne(i) != 0)
            return false;
    Disposer(places);
    Notifier(Changement::Position | Changement::Selection | Changement::Tour);
    return true;
}

// Plays the moves on a copy, because each one has to be legal in the position left by those before
// it, not in the starting one.
bool Partie::CoupsPlacesLegaux(const TNotation& notation) {
    TPositionVariante position = notation.Places;
    for (const TCoupVariante& coup : notation.CoupsVariante) {
        if (!CoupLegal(notation.Variante, position, coup))
            return false;
        // The :: picks the free function on positions, not the member Appliquer, which changes the
        // board.
        position = ::Appliquer(position, coup);
    }
    return true;
}

// Plays one already checked move straight onto the board, without selection or notification. pris
// must hold at least one row, and its pawns are used as indexes unchecked. The first row goes into
// Ligne and Pions, the others into AutresLignes.
void Partie::RejouerNote(std::vector<TPionsPris> pris, bool couleursJoueurs) {
    TCoup coup;
    coup.Ligne = pris.front().Ligne;
    coup.Pions = pris.front().Pions;
    coup.AutresLignes.assign(pris.begin() + 1, pris.end());
    coup.Joueur = joueur_;
    coup.Tour = tour_;
    coup.Genre = types_[std::size_t(joueur_)];
    coup.CouleurAvant = couleur_;
    coup.CouleurApres = couleursJoueurs ? joueur_ : 2;
    for (const TPionsPris& p : pris)
        for (int i : p.Pions)
            etats_[p.Ligne][i] = eaRetire;
    couleur_ = coup.CouleurApres;
    historique_.Jouer(std::move(coup));
    // After the last move joueur_ stays on the player who made it; Issue relies on this to name
    // the winner.
    if (!Finie()) {
        ++tour_;
        joueur_ = Autre(joueur_);
    }
}

bool Partie::Reprendre(const TNotation& notation, bool couleursJoueurs) {
    const bool parPlaces = notation.Places.NbLignes > 0;
    const auto permis = [&](const TCoupChoisi& c) {
        return NombrePermis(notation.Variante, c.Nombre);
    };
    // All moves are checked before Disposer runs, so a refused record leaves the game in progress
    // untouched.
    if (parPlaces ? !CoupsPlacesLegaux(notation)
                  : !PositionApres(notation) ||
                        !std::all_of(notation.Coups.begin(), notation.Coups.end(), permis))
        return false;
    Disposer(parPlaces ? notation.Places
                       : PositionDeComptes(notation.Depart.NbLignes, notation.Depart.Comptes));
    // The rule and the player types must be in place before the replay: RejouerNote asks Finie,
    // which reads regle_, and copies the player's type into each move.
    regle_ = notation.Variante;
    regle_.Misere = notation.Depart.Misere;
    types_[1] = notation.Joueurs[1];
    types_[2] = notation.Joueurs[2];
    for (const TCoupChoisi& c : notation.Coups)
        RejouerNote({{c.Ligne, PionsAPrendre(EtatsLigne(c.Ligne), c.Nombre)}}, couleursJoueurs);
    for (const TCoupVariante& c : notation.CoupsVariante) {
        std::vector<TPionsPris> pris;
        for (const TPrise& p : c.Prises) {
            TPionsPris ligne{p.Ligne, {}};
            // Place 0 gives only a count, so PionsAPrendre picks the pawns from the row as it
            // stands now. Otherwise the pawns are consecutive: Nombre 2 at Place 3 takes pawns 3
            // and 4.
            if (p.Place == 0)
                ligne.Pions = PionsAPrendre(EtatsLigne(p.Ligne), p.Nombre);
            for (int i = 0; p.Place > 0 && i < p.Nombre; ++i)
                ligne.Pions.push_back(p.Place + i);
            pris.push_back(std::move(ligne));
        }
        RejouerNote(std::move(pris), couleursJoueurs);
    }
    // Set after Disposer, which empties lue_. Noter later takes the date, unknown tags and
    // comments from it.
    lue_ = notation;
    Notifier(Changement::Position | Changement::Selection | Changement::Tour | Changement::Regle |
             Changement::Joueurs);
    return true;
}

// Builds the record from the board and the played moves, and borrows from lue_ what the game
// itself does not track.
TNotation Partie::Noter() const {
    TNotation notation;
    notation.Depart.NbLignes = NbLignes();
    notation.Depart.Misere = regle_.Misere;
    notation.Variante = regle_;
    // The ending is carried by Depart.Misere alone, so it is cleared here.
    notation.Variante.Misere = false;
    // The position before the first move: every pawn a move took put back.
    TPositionVariante depart = PositionVariante();
    // Pawn i is bit i - 1. If a row now stands at 0b11001 and a move took pawns 2 and 3, adding
    // 0b00110 gives back 0b11111.
    for (const TCoup& coup : historique_.Joues())
        for (const TPionsPris& p : PionsPris(coup))
            for (int i : p.Pions)
                depart.Places[std::size_t(p.Ligne)] |= std::uint32_t(1) << (i - 1);
    notation.Depart.Comptes = ComptesVariante(depart);
    const bool parPlaces = !CoupsDUneLigne(regle_);
    if (parPlaces)
        notation.Places = depart;
    for (const TCoup& coup : historique_.Joues()) {
        if (parPlaces)
            notation.CoupsVariante.push_back(CoupVariante(coup, regle_));
        else
            notation.Coups.push_back({coup.Ligne, int(coup.Pions.size())});
    }
    notation.Joueurs = types_;
    // Slot 0 is no player, but comparing two records compares it too; a fixed value keeps
    // types_[0] out of that.
    notation.Joueurs[0] = tjHumain;
    notation.Date = lue_.Date;
    notation.AutresTags = lue_.AutresTags;
    notation.Commentaires = parPlaces ? CommentairesPlaces(lue_, notation.CoupsVariante)
                                      : CommentairesSuivis(lue_, notation.Coups);
    return notation;
}

Partie::Sauvegarde Partie::Sauver() const {
    Sauvegarde s{etats_, couleur_, tour_, joueur_, types_, regle_, historique_, lue_};
    // Only the copy is cleaned: a snapshot carries no selection, which matches the reset of
    // ligneSel_ and nbClics_ when it is restored.
    for (std::size_t i = 1; i < s.Etats.size(); ++i)
        for (TEtatAllum& etat : s.Etats[i])
            if (etat == eaSelectionne)
                etat = eaLibre;
    return s;
}

void Partie::Reprendre(const Sauvegarde& s) {
    // Row 0 is a filler that keeps rows numbered from 1, so even an empty snapshot must yield that
    // one entry.
    etats_ = s.Etats.empty() ? std::vector<std::vector<TEtatAllum>>(1) : s.Etats;
    couleur_ = s.Couleur;
    ligneSel_ = 0;
    nbClics_ = 0;
    tour_ = s.Tour;
    joueur_ = s.Joueur;
    types_ = s.Types;
    regle_ = s.Regle;
    historique_ = s.Historique;
    lue_ = s.Lue;
    Notifier(Changement::Position | Changement::Selection | Changement::Tour | Changement::Regle |
             Changement::Joueurs);
}

// Lays out a fresh board and resets turn, history, selection and the record read. It neither
// notifies nor touches the rule and player types, which the caller handles.
void Partie::Disposer(const TPositionVariante& places) {
    etats_.assign(1, {});
    for (int i = 1; i <= places.NbLignes; ++i) {
        std::vector<TEtatAllum> ligne(std::size_t(PlacesLigne(i)) + 1, eaRetire); // 0 unused
        // Places whose bit is unset stay as removed pawns, so a row keeps its full width. With
        // 0b10110, pawns 2, 3 and 5 are free, 1 and 4 removed.
        for (int p = 1; p <= PlacesLigne(i); ++p)
            if (places.Places[std::size_t(i)] >> (p - 1) & 1)
                ligne[std::size_t(p)] = eaLibre;
        etats_.push_back(std::move(ligne));
    }
    couleur_ = 2;
    ligneSel_ = 0;
    nbClics_ = 0;
    historique_.Vider();
    tour_ = 1;
    joueur_ = 1;
    lue_ = TNotation{};
}

bool Partie::Existe(int ligne, int pion) const {
    return ligne >= 1 && ligne <= NbLignes() && pion >= 1 && pion <= NbAllum(ligne);
}

// Counts places, removed pawns included, less the unused index 0; NbRestants gives the pawns still
// there. A row off the board has 0, which makes loops over it do nothing.
int Partie::NbAllum(int ligne) const {
    return ligne >= 1 && ligne <= NbLignes() ? int(etats_[ligne].size()) - 1 : 0;
}

// Off the board reads as removed, so callers such as Retirer need no bounds check of their own.
TEtatAllum Partie::Etat(int ligne, int pion) const {
    return Existe(ligne, pion) ? etats_[ligne][pion] : eaRetire;
}

// The unused index 0 is dropped, so the result counts from 0: pawn 1 is at index 0.
std::vector<TEtatAllum> Partie::EtatsLigne(int ligne) const {
    if (ligne < 1 || ligne > NbLignes())
        return {};
    return {etats_[ligne].begin() + 1, etats_[ligne].end()};
}

// A selected pawn still counts as remaining until it is removed.
int Partie::NbRestants(int ligne) const {
    int n = 0;
    for (int i = 1; i <= NbAllum(ligne); ++i)
        if (etats_[ligne][i] != eaRetire)
            ++n;
    return n;
}

// Looks at the row ligneSel_ only, so under Moore's rule pawns selected in other rows are not
// counted. With no selection row the list is empty and the result 0.
int Partie::NbSelectionnes() const {
    const std::vector<TEtatAllum> ligne = EtatsLigne(ligneSel_);
    return int(std::count(ligne.begin(), ligne.end(), eaSelectionne));
}

int Partie::NbLignesRestantes() const {
    int n = 0;
    for (int i = 1; i <= NbLignes(); ++i)
        if (NbRestants(i) > 0)
            ++n;
    return n;
}

TPositionVariante Partie::PositionVariante() const {
    TPositionVariante p;
    p.NbLignes = std::min(NbLignes(), NbLignesMax);
    // Selected pawns are still on the board and set their bit. The limit of 32 keeps the shift
    // within the 32-bit mask.
    for (int i = 1; i <= p.NbLignes; ++i)
        for (int j = 1; j <= NbAllum(i) && j <= 32; ++j)
            if (etats_[i][j] != eaRetire)
                p.Places[std::size_t(i)] |= std::uint32_t(1) << (j - 1);
    return p;
}

TPositionVariante Partie::SelectionVariante() const {
    TPositionVariante p;
    p.NbLignes = std::min(NbLignes(), NbLignesMax);
    for (int i = 1; i <= p.NbLignes; ++i)
        for (int j = 1; j <= NbAllum(i) && j <= 32; ++j)
            if (etats_[i][j] == eaSelectionne)
                p.Places[std::size_t(i)] |= std::uint32_t(1) << (j - 1);
    return p;
}

TJugementSelection Partie::JugementSelection() const {
    return JugerSelection(regle_, PositionVariante(), SelectionVariante());
}

TComptes Partie::Comptes() const {
    TComptes comptes{};
    for (int i = 1; i <= NbLignes() && i <= NbLignesMax; ++i)
        comptes[i] = NbRestants(i);
    return comptes;
}

void Partie::Selectionner(int ligne, int pion) {
    if (!Existe(ligne, pion))
        return;
    if (ligneSel_ == 0) {
        ligneSel_ = ligne;
        nbClics_ = 1;
    } else if (ligne == ligneSel_) {
        // Counts selections made in this row, even one of a pawn already selected.
        ++nbClics_;
    } else {
        nbClics_ = 1;
        // Outside Moore's rule a selection lives in a single row, so moving to another row frees
        // the former one. Under Moore's rule the other rows keep theirs until the limit K would be
        // passed.
        if (regle_.Famille != TFamille::Moore) {
            for (TEtatAllum& etat : etats_[ligneSel_])
                if (etat == eaSelectionne)
                    etat = eaLibre;
        } else if (!GardeLesAutresLignes(ligne)) {
            for (int l = 1; l <= NbLignes(); ++l)
                for (TEtatAllum& etat : etats_[l])
                    if (etat == eaSelectionne)
                        etat = eaLibre;
        }
        ligneSel_ = ligne;
    }
    etats_[ligne][pion] = eaSelectionne;
    Notifier(Changement::Selection);
}

// Tells whether a pawn can be added in this row without exceeding K rows. With K = 2 and pawns
// selected in rows 1 and 3, row 3 is accepted, while row 5 is refused because 2 < 2 is false.
bool Partie::GardeLesAutresLignes(int ligne) const {
    const TPositionVariante selection = SelectionVariante();
    if (selection.Places[std::size_t(ligne)] != 0)
        return true;
    int lignes = 0;
    for (int l = 1; l <= selection.NbLignes; ++l)
        lignes += selection.Places[std::size_t(l)] != 0;
    return lignes < regle_.K;
}

void Partie::Deselectionner(int ligne, int pion) {
    if (!Existe(ligne, pion) || etats_[ligne][pion] != eaSelectionne)
        return;
    // ligneSel_ and nbClics_ stay, even when no selected pawn is left; Jouer then depends on the
    // rule's judgement to refuse the empty selection.
    etats_[ligne][pion] = eaLibre;
    Notifier(Changement::Selection);
}

void Partie::DeselectionnerLigne(int ligne) {
    bool change = false;
    for (int i = 1; i <= NbAllum(ligne); ++i)
        if (etats_[ligne][i] == eaSelectionne) {
            etats_[ligne][i] = eaLibre;
            change = true;
        }
    if (change)
        Notifier(Changement::Selection);
}

void Partie::AnnulerSelection() {
    LibererSelection();
    Notifier(Changement::Selection);
}

// Silent counterpart of AnnulerSelection, for callers such as Appliquer whose own caller notifies
// once at the end.
void Partie::LibererSelection() {
    for (int l = 1; l <= NbLignes(); ++l)
        for (TEtatAllum& etat : etats_[l])
            if (etat == eaSelectionne)
                etat = eaLibre;
    ligneSel_ = 0;
    nbClics_ = 0;
}

// Takes one selected pawn off the board only: the history, turn and player do not move, unlike
// with Jouer.
bool Partie::Retirer(int ligne, int pion) {
    if (Etat(ligne, pion) != eaSelectionne)
        return false;
    etats_[ligne][pion] = eaRetire;
    Notifier(Changement::Position | Changement::Selection);
    return true;
}

void Partie::Remettre(int ligne, int pion) {
    Placer(ligne, pion, eaLibre);
}

void Partie::Placer(int ligne, int pion, TEtatAllum etat) {
    if (!Existe(ligne, pion) || etats_[ligne][pion] == etat)
        return;
    etats_[ligne][pion] = etat;
    Notifier(Changement::Position | Changement::Selection);
}

// Changes the player alone; tour_ keeps its number.
void Partie::JoueurSuivant() {
    joueur_ = Autre(joueur_);
    Notifier(Changement::Tour);
}

// Plays the selection as one move. A refused selection returns a default IssueCoup with nothing
// changed or notified. genre, when given, replaces the player's own type in the history.
IssueCoup Partie::Jouer(int couleur, std::optional<TTypeJoueur> genre) {
    if (ligneSel_ == 0 || !JugementSelection().Coup)
        return {};
    TCoup coup;
    coup.Joueur = joueur_;
    coup.Tour = tour_;
    coup.Genre = genre.value_or(types_[std::size_t(joueur_) < types_.size() ? joueur_ : 0]);
    coup.CouleurAvant = couleur_;
    coup.CouleurApres = couleur;
    // Rows are scanned upwards, so the lowest one becomes coup.Ligne and the rest follow in order:
    // a move in rows 2 and 4 gives Ligne 2 and one entry, row 4, in AutresLignes.
    for (int l = 1; l <= NbLignes(); ++l) {
        TPionsPris pris{l, {}};
        for (int i = 1; i <= NbAllum(l); ++i)
            if (etats_[l][i] == eaSelectionne) {
                etats_[l][i] = eaRetire;
                pris.Pions.push_back(i);
            }
        if (pris.Pions.empty())
            continue;
        if (coup.Ligne == 0) {
            coup.Ligne = l;
            coup.Pions = std::move(pris.Pions);
        } else {
            coup.AutresLignes.push_back(std::move(pris));
        }
    }
    // The selection row stays, as its count of selections does: a validation with
    // nothing selected there is refused all the same.
    couleur_ = couleur;
    historique_.Jouer(std::move(coup));
    // Tested once the pawns are off the board. When the game ends, turn and player stay on the
    // last mover.
    if (!Finie()) {
        ++tour_;
        joueur_ = Autre(joueur_);
    }
    // The turn changes either way: the next player's, or the game over.
    Notifier(Changement::Position | Changement::Selection | Changement::Tour);
    // Read after the listeners have run, so it reflects whatever they changed in the game.
    return Issue();
}

bool Partie::Finie() const {
    return PartieFinie(regle_, PositionVariante());
}

IssueCoup Partie::Issue() const {
    if (!Finie())
        return {IssueCoup::Genre::Suivant, joueur_};
    // joueur_ is still the last mover here. If player 1 made the last move, player 1 wins under
    // the normal ending and player 2 under misere.
    return {IssueCoup::Genre::Gagne, regle_.Misere ? Autre(joueur_) : joueur_};
}

void Partie::ChangerTypeJoueur(int joueur, TTypeJoueur type) {
    if ((joueur != 1 && joueur != 2) || types_[joueur] == type)
        return;
    types_[joueur] = type;
    Notifier(Changement::Joueurs);
}

void Partie::ChangerRegle(const TRegle& regle) {
    if (regle == regle_)
        return;
    // The board and history are kept, so the same position may be judged differently from now on,
    // Finie included.
    regle_ = regle;
    Notifier(Changement::Regle);
}

void Partie::ChangerRegle(bool misere) {
    // Starts from the current rule so that its family and parameters survive.
    TRegle regle = regle_;
    regle.Misere = misere;
    ChangerRegle(regle);
}

void Partie::Appliquer(const TCoup& coup, bool rejouer) {
    // Comes first so that no selected pawn or stale selection row outlives the change of position.
    LibererSelection();
    couleur_ = rejouer ? coup.CouleurApres : coup.CouleurAvant;
    for (const TPionsPris& pris : PionsPris(coup))
        for (int i : pris.Pions)
            if (Existe(pris.Ligne, i))
                etats_[pris.Ligne][i] = rejouer ? eaRetire : eaLibre;
}

bool Partie::Annuler() {
    return AnnulerOuRetablir(false);
}

bool Partie::Retablir() {
    return AnnulerOuRetablir(true);
}

bool Partie::AnnulerOuRetablir(bool rejouer) {
    // The history decides, from the player types, how many moves one step covers; 0 means there is
    // nothing to do.
    const int n = rejouer ? historique_.ARetablir(types_) : historique_.AAnnuler(types_);
    if (n == 0)
        return false;
    TCoup coup;
    for (int i = 0; i < n; ++i) {
        coup = rejouer ? historique_.Retablir() : historique_.Annuler();
        Appliquer(coup, rejouer);
    }
    // Taken back, the first move's player is to move again; played again, the last move
    // leads to the next player's turn, or to the game over with the last mover's number.
    tour_ = coup.Tour;
    joueur_ = coup.Joueur;
    // Undoing turns 4 (player 2) and 3 (player 1) ends on turn 3, player 1. Redoing both ends on
    // the move of turn 4, hence turn 5, player 1, unless that move finished the game: then turn 4,
    // player 2 stay for Issue.
    if (rejouer && !Finie()) {
        ++tour_;
        joueur_ = Autre(joueur_);
    }
    Notifier(Changement::Position | Changement::Selection | Changement::Tour);
    return true;
}
