// The puzzle mode of the main window: the board set out as a puzzle of the chosen size and
// rule, judged at the player's first move, rated, and explained once answered; the series
// from easy to hard, a missed puzzle tried again, and the review of the missed ones. The
// game that was running is set aside on the way in and taken up on the way out.
#pragma once

#include "game/Partie.h"
#include "training/GenerateurEnigmes.h"

#include <QString>
#include <cstdint>
#include <optional>

class QAction;
class QMenu;
class TAccueil;

namespace platform {
class IniFile;
}

// The texts of the puzzles, as the language gives them (section Enigmes).
struct TTextesEnigmes {
    QString Menu;
    QString MenuSerie;
    QString MenuRevoir;
    QString MenuReessayer;
    QString Titre;      // puzzle's rating, player's rating
    QString TitreSerie; // number in the series, puzzle's rating, player's rating
    QString TitreRevue; // puzzle's rating, player's rating
    QString AccEnigme;  // puzzle's rating, player's rating
    QString Juste;      // row, count of the winning move
    QString Faux;       // row, count of the winning move
    QString Classement; // player's rating
    QString NonClassee;
    QString SerieEnCours; // series, best series
    QString SerieFinie;   // series, best series
    QString PasDeConseil;
    QString Repondue;
    QString AucuneErreur;
};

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
    // What the window's caption and the board's announcement say during a puzzle.
    QString Titre() const;
    QString TexteAccessible() const;
    // The hint during a puzzle: nothing that gives the answer away.
    QString Conseil() const;

private:
    enum class Sorte { Classee, Serie, Revue };
    void Entrer(Sorte sorte);
    void Sortir();
    void MettreAJourMenu();
    int Cote(double cote) const;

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
    bool pose_ = false;     // a puzzle is on the board
    bool repondue_ = false; // and was answered
    bool classee_ = true;   // its answer moves the rating
    bool reessai_ = false;  // the next puzzle is the one just missed
    bool rateeDerniere_ = false;
    int longueurSerie_ = 0; // puzzles solved in the running series
    std::size_t revue_ = 0; // the turn of the missed puzzles under review
    bool serieFinie_ = false;
    QString verdict_; // the last answer's verdict, announced
};
