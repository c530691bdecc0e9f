// The game board: the pawns, the rows that own them and the board that owns the rows,
// with the four pawn pictures they share, the computer players and the hint.
#pragma once

#include "board/AnimationPions.h"
#include "game/Adaptatif.h"
#include "game/JeuParfait.h"
#include "game/Partie.h"
#include "game/Strategie.h"
#include "platform/io/Bitmap.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Picture.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {
class IniFile;
}

class CadreFocus;
class TAllum;
class TLigne;
class TPlateau;

// A pawn's state as the game holds it: reads as the state, and a state written goes to the
// game, which tells the views.
class TEtatPion {
public:
    explicit TEtatPion(const TAllum& pion) : pion_(pion) {}
    operator TEtatAllum() const;
    TEtatPion& operator=(TEtatAllum etat);

private:
    const TAllum& pion_;
};

// One pawn: a picture control that shows the board's picture for its state.
class TAllum : public platform::Picture {
public:
    // numero: its place in its row, from 1. The row's board holds the pawn's game.
    TAllum(TLigne* owner, int numero);

    TEtatPion Etat{*this};

    void Selectionner();
    void Deselectionner();
    bool Retirer();
    void Remettre();
    void Afficher();
    // What a click does: selects a free pawn, unselects a selected one.
    void Basculer();
    int Numero() const { return numero_; }
    // "Ligne 3, pion 2, sélectionné": what assistive technology reads.
    QString NomAccessible() const;
    TLigne& Ligne() const { return ligne_; }

protected:
    void Click() override;
    // Paints the pawn's change of picture while it lasts.
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TEtatPion;
    friend class TPlateau;
    Partie& Jeu() const { return jeu_; }

    TLigne& ligne_;
    Partie& jeu_;
    const int numero_;
    // The state it shows, that assistive technology was last told of.
    TEtatAllum montre_ = eaLibre;
};

// One row of the pyramid: a panel that creates, places and owns its pawns.
class TLigne : public platform::Panel {
public:
    static constexpr int Capacite = 20;

    // n pawns; numero: its place on the board, from 1.
    TLigne(TPlateau* owner, int n, int numero);
    ~TLigne() override;

    int NbAllum = 0;
    std::array<TAllum*, Capacite + 1> Allums{}; // 1-based

    int Couleur() const;
    int NbRestants() const;
    void ToutDeselectionner();
    void ToutRemettre();
    void ToutAfficher();
    bool RetirerSelection();
    // Computer players: select count pawns (a count of 0 or less draws one at random).
    void Prendre(int count);
    void PrendreHasard();
    int Numero() const { return numero_; }
    // "Ligne 3, 2 pions": what assistive technology reads.
    QString NomAccessible() const;
    TPlateau& Plateau() const { return plateau_; }

protected:
    // Paints the pawns of the row that fade away.
    void paintEvent(QPaintEvent* event) override;

private:
    TPlateau& plateau_;
    const int numero_;
};

// The row of the selection, as the game holds it: reads as the row, or as none.
class TLigneSel {
public:
    explicit TLigneSel(const TPlateau& plateau) : plateau_(plateau) {}
    operator TLigne*() const;
    TLigne* operator->() const { return *this; }

private:
    const TPlateau& plateau_;
};

// The texts of the board that a language file may give: the hint, and the names that
// assistive technology reads. The formats go through platform::Format. Built with the
// French texts.
struct TTextesPlateau {
    TTextesPlateau();

    QString Conseil; // count, row
    QString ConseilLibre;
    QString Plateau;
    QString Ligne;           // row, pawns left
    QString LigneUnPion;     // row, 1
    QString Pion;            // row, pawn
    QString PionSelectionne; // row, pawn
};

// The board's texts in a section of an open language file; a missing key keeps the French
// text, and a language that gives no singular keeps its own plural for one pawn.
TTextesPlateau LireTextesPlateau(const platform::IniFile& langue, const QString& section);

// The board of one game: it shows the position and the selection that the game holds,
// and passes the clicks on its pawns to it.
class TPlateau : public platform::Panel {
    // First: the fields below are views of it.
    Partie& jeu_;

public:
    static constexpr int Capacite = NbLignesMax;

    // n rows that show the game given, which the caller then starts with n rows; or a game
    // of its own, started with n rows.
    TPlateau(QWidget* owner, int n, int forme, Partie* jeu = nullptr);
    ~TPlateau() override;

    int NbLignes = 0;
    std::array<TLigne*, Capacite + 1> Lignes{}; // 1-based
    TLigneSel LigneSel{*this};
    const int& NbClics;

    Partie& Jeu() const { return jeu_; }
    int Couleur() const { return jeu_.Couleur(); }
    bool ValiderSelection(int couleur, std::optional<TTypeJoueur> genre = std::nullopt);
    int NbLignesRestantes() const;
    void ChargerImages(int forme);
    void Reinitialiser(int forme);

    TTextesPlateau Textes;

    // The motion of the pawns, drawn over what they show.
    AnimationPions& Animations() const { return *animations_; }

    // Computer players and hint.
    void CalculerCoup(int& ligne, int& nombre) const;
    // The computer of that kind selects its move; "PC à ta mesure" plays at strength force.
    bool JouerOrdinateur(TTypeJoueur type, double force = ForceAdaptatifDepart);
    void Conseil(QString& texte) const;
    // Makes a computer move in progress on this board stop at its next pumping point,
    // selecting nothing more and answering False.
    void Abandonner() { abandon_ = true; }
    bool Abandonne() const { return abandon_; }

    // The keyboard: the arrow keys move a focus over the pawns left, Space selects or
    // unselects the focused pawn. The focus is drawn, by the board alone, once the
    // keyboard has moved it.
    TAllum* PionFocus() const;
    bool FocusVisible() const { return focusVisible_ && hasFocus(); }
    // What assistive technology reads as the board's description: whose turn it is.
    QString TexteTour;
    // A position being set out: a click (or Space) marks a free pawn as taken off, shown
    // selected, or puts a marked one back, in any row; no move is played.
    bool Edition = false;
    // The position set out: the pawns not marked, row by row.
    TComptes ComptesEdition() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void DetruirePieces();
    // Shows every pawn whose state in the game is not the one it shows.
    void Synchroniser();
    // Moves the focus to the pawn nearest the focused one (or to the first pawn left)
    // when that pawn is gone.
    void AjusterFocus();
    void DeplacerFocus(int dLigne, int dPion);
    void FocusChange();
    void MontrerCadre();

    // The perfect player of the game's rule, kept with what it computed between moves.
    TJeuParfait& Parfait();
    // Selects the pawns a move takes: the places it names, else the first pawns left.
    void SelectionnerCoup(const TCoupVariante& coup);

    std::optional<TJeuParfait> parfait_;
    AnimationPions* animations_ = nullptr;
    CadreFocus* cadre_ = nullptr;
    bool abandon_ = false;
    int focusLigne_ = 1;
    int focusPion_ = 1;
    bool focusVisible_ = false;
};

// The board class the main window builds; it adds nothing.
class Tplateau1 : public TPlateau {
public:
    using TPlateau::TPlateau;
};

// The pictures of a free and of a selected pawn in one colour set.
struct TImagesCouleur {
    std::optional<platform::Bitmap> Normale;
    std::optional<platform::Bitmap> Choisie;
};

// Indexed by colour set, 1 and 2. They belong to the board that exists.
extern std::array<TImagesCouleur, 3> ImagesCouleurs;

// Holds the screen with the cursor hidden until half a second after its start, after
// handling the events already waiting: the time they take comes out of the wait. The
// window goes on painting and answering assistive technology during the wait; the
// user's input made then is handled at the next pumping point.
void Pause();
