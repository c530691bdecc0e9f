// The puzzle mode of the main window: the board set out as a puzzle of the chosen size and
// rule, judged at the player's first move, rated, and explained once answered (a miss by
// the position it left and the opponent's reply, marked on the board); the series from
// easy to hard, a missed puzzle tried again, and the review of the missed ones, counted.
// The game that was running is set aside on the way in and taken up on the way out.
#pragma once

#include "game/JeuParfait.h"
#include "game/Partie.h"
#include "main/TextesEnigmes.h"
#include "training/GenerateurEnigmes.h"
#include "training/Progres.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <optional>

class QAction;
class QMenu;
class TAccueil;

namespace platform {
class IniFile;
}

class TEnigmes {
public:
    explicit TEnigmes(TAccueil& accueil);

    // The items of the options menu: "Énigmes" (F6), "Série", "Revoir mes erreurs",
    // "Réessayer".
    void CreerMenu(QMenu& menu);
    void ChargerTextes(const platform::IniFile& langue);
    const TTextesEnigmes& Textes() const { return textes_; }

    bool Actif() const { return actif_; }
    // A puzzle set out and not answered yet: the hint and the teaching view keep quiet.
    bool EnAttente() const { return actif_ && !repondue_; }

    // In or out of the puzzle mode (F6, the item).
    void Basculer();
    // Starts a series, the review of the missed puzzles, a retry of the missed puzzle.
    void CommencerSerie();
    void RevoirErreurs();
    void Reessayer();

    // The window's new game while the mode is on: chooses the next puzzle of n rows (or
    // the one to try again) and gives the rows of its board.
    int Preparer(int n);
    // Sets it out on the game, the board being built.
    void Poser();
    // The player's move was played: judges it, records it, explains.
    void Juger();
    // What the window's caption says during a puzzle.
    QString Titre() const;
    // The line under the board, which the board announces too: the task, the puzzle's
    // rating and the player's before the answer; the verdict after it.
    QString TexteAccessible() const;
    // The hint during a puzzle: nothing that gives the answer away.
    QString Conseil() const;

private:
    enum class Sorte { Classee, Serie, Revue };
    // In the mode if need be, then the first puzzle of this kind.
    void Lancer(Sorte sorte);
    void Entrer(Sorte sorte);
    void Sortir();
    void MettreAJourMenu();
    int Cote(double cote) const;
    // The next puzzle of each kind; false when the review has none left.
    bool PreparerRevue();
    void PreparerSerie(int n, const std::vector<TPosition>& vues);
    // The series' and the review's words for the verdict.
    QString SuiteVerdict(bool reussie);
    // Under another rule than Nim's (the review's puzzles are Nim's): the puzzle drawn near
    // a rating, and the answer judged.
    bool SousVariante() const;
    TEnigmeVariante TirerVariante(int n, double cote);
    void JugerVariante();
    double CoteCourante() const;
    // Files an answer and gives the verdict's words about the rating and what follows.
    QString Noter(TReponseEnigme reponse);

    TAccueil& accueil_;
    TTextesEnigmes textes_;
    QAction* menu_ = nullptr;
    QAction* serie_ = nullptr;
    QAction* revoir_ = nullptr;
    QAction* reessayer_ = nullptr;

    bool actif_ = false;
    Sorte sorte_ = Sorte::Classee;
    std::optional<Partie::Sauvegarde> partie_; // the game set aside
    bool enseignementOuvert_ = false;
    std::uint64_t graine_ = 0;

    TEnigme enigme_;
    // The rule the puzzles are drawn under (the game's), its perfect player and its puzzle
    // when it is not Nim's, and the puzzles of this session under it.
    TRegle regle_;
    std::optional<TJeuParfait> parfait_;
    TEnigmeVariante variante_;
    std::vector<TPositionRegle> vuesVariantes_;
    bool pose_ = false;     // a puzzle is on the board
    bool repondue_ = false; // and was answered
    bool classee_ = true;   // its answer moves the rating
    bool reessai_ = false;  // the next puzzle is the one just missed
    bool rateeDerniere_ = false;
    int longueurSerie_ = 0; // puzzles solved in the running series
    int numeroSerie_ = 0;   // puzzles set out in the running series
    double plancher_ = 0;   // the rating the series' next puzzle may not go below
    bool serieFinie_ = false;
    std::deque<TPosition> aRevoir_; // the missed puzzles still to review, in turn
    int numeroRevue_ = 0;           // the mistakes set out in this review
    bool revueFinie_ = false;
    QString verdict_; // the last answer's verdict, shown and announced
};
