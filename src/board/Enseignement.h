// The teaching view: a window of its own beside the main window that shows, for the
// position on the board, each row's count in binary, the parity of each column of bits,
// the nim-sum, and in one sentence the winning move, its absence, or what the pawns
// selected would leave; under it, the moves of the game judged, and once the game is over,
// where it was decided. It draws itself; the lesson comes from CalculerLecon, the review
// from Revoir.
#pragma once

#include "board/TextesRevue.h"
#include "game/Lecon.h"
#include "game/Revue.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace platform {
class IniFile;
}

// The view's texts, as the language gives them (section Enseignement). Formats go through
// platform::Format; a format that does not fit its numbers is shown as written.
struct TTextesEnseignement {
    TTextesEnseignement(); // the French texts

    QString Caption;
    QString Menu;  // the main window's item
    QString Ligne; // row
    QString Parite;
    QString SommeNim;
    QString FinPartie;
    QString CoupGagnant; // row, count
    QString AucunCoupGagnant;
    QString SelectionGagnante; // row, count
    QString SelectionPerdante; // row, count
    QString ExceptionMisere;
    QString DernierPion;    // misère, one pawn left
    QString UnsImpairs;     // misère, an odd number of single pawns
    QString But;            // what the winning player aims for
    QString AccLigne;       // row, count
    QString AccLigneUnPion; // row, 1
    QString AccSommeNim;    // nim-sum
    TTextesRevue Revue;
};

// Reads the section Enseignement of an open language file; a missing key keeps the
// French text.
TTextesEnseignement LireTextesEnseignement(const platform::IniFile& langue);
// The main window's item alone, as LireTextesEnseignement reads it: the view's other texts
// are read when it is first built.
QString LireMenuEnseignement(const platform::IniFile& langue);

class QPainter;
class TListeCoups;

class TEnseignement : public QWidget {
public:
    explicit TEnseignement(QWidget* parent = nullptr);

    // The position on the board: the pawns left in rows 1 to n (selected ones included),
    // nombreSel pawns selected in row ligneSel (0 for none), and the rule.
    void Afficher(const TComptes& comptes, int n, int ligneSel, int nombreSel, bool misere);
    void ChargerTextes(const TTextesEnseignement& textes);
    // The moves of the game, judged: the first joues played, the others ahead of the
    // position (taken back, that redo would play again).
    void AfficherRevue(const TRevue& revue, int joues);
    const TRevue& Revue() const { return revue_; }
    // Made with the first move.
    TListeCoups* ListeCoups() const { return liste_; }

    const TLecon& Lecon() const { return lecon_; }
    // The sentence under the grid, and the misère end game's when it applies; above them,
    // what the winning player aims for.
    const QString& Phrase() const { return phrase_; }
    const QString& PhraseMisere() const { return phraseMisere_; }
    // A row's (or, past the last row, the nim-sum's) binary form, as assistive technology
    // reads it.
    QString TexteLigne(int ligne) const;

    // Called when the user closes the window (not when the program hides it).
    std::function<void()> SurFermeture;
    // A move of the list activated, by its index: the game goes back to the moves played
    // before it, or, for a move ahead, forward to just after it.
    std::function<void(int coupsGardes)> SurRetour;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Disposition;
    Disposition Disposer() const;
    QString ComposerPhrase() const;
    void Rafraichir();
    void DisposerLignesAccessibles(const Disposition& d);
    // The moves' lines, the list made with the first move.
    void AfficherLignes();
    // The parts of the drawing, from the back to the front.
    void DessinerBandes(QPainter& p, const Disposition& d) const;
    void DessinerNom(QPainter& p, const Disposition& d, int y, const QString& nom,
                     const QString& compte) const;
    void DessinerCellules(QPainter& p, const Disposition& d, int y, int valeur) const;
    void DessinerParite(QPainter& p, const Disposition& d) const;

    TTextesEnseignement textes_;
    TComptes comptes_{};
    int n_ = 0;
    int ligneSel_ = 0;
    int nombreSel_ = 0;
    bool misere_ = false;
    TLecon lecon_;
    TRevue revue_;
    int joues_ = 0;
    TListeCoups* liste_ = nullptr;
    QString phrase_;
    QString phraseMisere_;
    // One child per row and one for the nim-sum, over their lines: they carry the texts
    // assistive technology reads, and draw nothing.
    std::vector<QWidget*> lignesAccessibles_;
};
