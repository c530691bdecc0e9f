// The teaching view: a window of its own beside the main window that shows, for the
// position on the board, each row's count in binary, the parity of each column of bits,
// the nim-sum, and in one sentence the winning move, its absence, or what the pawns
// selected would leave; under it, the moves of the game judged, and once the game is over,
// where it was decided. Under another rule than Nim's it shows each heap's Grundy value and
// why one heap has it (heap games), or each column's 1s modulo k + 1 (Moore's Nim_k). It
// draws itself; the lesson comes from CalculerLecon or CalculerLeconVariante, the review
// from Revoir.
#pragma once

#include "board/TextesLeconVariante.h"
#include "board/TextesRevue.h"
#include "game/JeuParfait.h"
#include "game/Lecon.h"
#include "game/LeconVariante.h"
#include "game/Revue.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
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
    TTextesLeconVariante Variante;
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
    // The position on the board under any rule, with the selection when it is one legal move.
    // Nim is shown as Afficher shows it.
    void Afficher(const TRegle& regle, const TPositionVariante& position,
                  const std::optional<TCoupVariante>& selection);
    void ChargerTextes(const TTextesEnseignement& textes);
    // The moves of the game, judged: the first joues played, the others ahead of the
    // position (taken back, that redo would play again).
    void AfficherRevue(const TRevue& revue, int joues);
    const TRevue& Revue() const { return revue_; }
    // Made with the first move.
    TListeCoups* ListeCoups() const { return liste_; }

    const TLecon& Lecon() const { return lecon_; }
    // Under another rule than Nim's; Genre Nim under Nim's.
    const TLeconVariante& LeconVariante() const { return variante_; }
    // What the winner aims for, and why the heap explained has its value (heap games).
    const QString& But() const { return but_; }
    const QString& Raison() const { return raison_; }
    // The sentence under the grid, and the misère end game's when it applies; above them,
    // what the winning player aims for.
    const QString& Phrase() const { return phrase_; }
    const QString& PhraseMisere() const { return phraseMisere_; }
    // A row's (or, past the last row, the nim-sum's) binary form, as assistive technology
    // reads it; under a variant, a line of the grid's: a heap's, a row's, then the nim-sum's
    // or the remainders'.
    QString TexteLigne(int ligne) const;
    // The heap pointed at (a place of a row), explained when no pawn is selected.
    void Pointer(TPointLecon pointe);
    // The perfect player of a rule other than Nim's that the view keeps (its Grundy table, its
    // misère search), for the review of the same game to share.
    TJeuParfait& Joueur(const TRegle& regle);

    // Called when the user closes the window (not when the program hides it).
    std::function<void()> SurFermeture;
    // A move of the list activated, by its index: the game goes back to the moves played
    // before it, or, for a move ahead, forward to just after it.
    std::function<void(int coupsGardes)> SurRetour;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    struct Disposition;
    Disposition Disposer() const;
    QString ComposerPhrase() const;
    // The game's end: where it was decided, when the review can tell.
    QString TexteFin() const;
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
    // The variants' grid: a line per heap or row, their headings, and the remainders' row.
    bool Variante() const { return regle_.Famille != TFamille::Nim; }
    int NbLignesGrille() const;
    int ColonnesGrille() const { return Variante() ? variante_.NbColonnes : lecon_.NbColonnes; }
    int SommeGrille() const { return Variante() ? variante_.SommeNim : lecon_.SommeNim; }
    int UnsColonne(int b) const;
    bool ColonneMarquee(int b) const;
    // Heap games show each heap's value, and explain one.
    bool AvecValeurs() const {
        return variante_.Genre == TGenreLecon::Tas ||
               variante_.Genre == TGenreLecon::MisereCherchee;
    }
    QString NomLigne(int i) const;
    QString NomObjetLigne(int i, bool somme) const;
    QString TexteLigneVariante(int ligne) const;
    bool LigneSelectionnee(int i) const;
    void DisposerRaisonAccessible(const Disposition& d);
    void CalculerVariante();
    void DessinerLignesVariante(QPainter& p, const Disposition& d) const;
    void DessinerReste(QPainter& p, const Disposition& d) const;

    TTextesEnseignement textes_;
    TComptes comptes_{};
    int n_ = 0;
    int ligneSel_ = 0;
    int nombreSel_ = 0;
    bool misere_ = false;
    TLecon lecon_;
    // Under a variant: its rule, the board's position and selection, the heap pointed at,
    // and the perfect player that keeps its Grundy table and search from one move to the next.
    TRegle regle_;
    TPositionVariante position_;
    std::optional<TCoupVariante> selection_;
    TPointLecon pointe_;
    std::optional<TJeuParfait> jeu_;
    TLeconVariante variante_;
    QString but_;
    QString titreRaison_;
    QString raison_;
    TRevue revue_;
    int joues_ = 0;
    TListeCoups* liste_ = nullptr;
    QString phrase_;
    QString phraseMisere_;
    // One child per row and one for the nim-sum, over their lines: they carry the texts
    // assistive technology reads, and draw nothing.
    std::vector<QWidget*> lignesAccessibles_;
    // Under a heap game, the reason's text for assistive technology.
    QWidget* raisonAccessible_ = nullptr;
};
