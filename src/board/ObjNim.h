// The game board: the pawns, the rows that own them and the board that owns the rows,
// with the four pawn pictures they share, the computer players and the hint.
#pragma once

#include "board/Strategie.h"
#include "platform/Bitmap.h"
#include "platform/Panel.h"
#include "platform/Picture.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Kind of a player; what each kind is and does stands in GenresJoueurs.h.
enum TTypeJoueur : std::uint8_t { tjHumain = 0, tjPC = 1, tjPCBete = 2, tjPCExpert = 3 };

class TLigne;
class TPlateau;

// One pawn: a picture control that shows the board's picture for its state.
class TAllum : public platform::Picture {
public:
    explicit TAllum(TLigne* owner);

    TEtatAllum Etat = eaLibre;

    void Selectionner();
    void Deselectionner();
    bool Retirer();
    void Remettre();
    void Afficher();
    // What a click does: selects a free pawn, unselects a selected one.
    void Basculer();
    // Its number in its row, from 1.
    int Numero() const;
    // "Ligne 3, pion 2, sélectionné": what assistive technology reads.
    QString NomAccessible() const;
    TLigne& Ligne() const;

protected:
    void Click() override;
};

// One row of the pyramid: a panel that creates, places and owns its pawns.
class TLigne : public platform::Panel {
public:
    static constexpr int Capacite = 20;

    TLigne(TPlateau* owner, int n);
    ~TLigne() override;

    int NbAllum = 0;
    std::array<TAllum*, Capacite + 1> Allums{}; // 1-based

    int Couleur() const;
    int NbRestants() const;
    void SignalerSelection();
    void ToutDeselectionner();
    void ToutRemettre();
    void ToutAfficher();
    bool RetirerSelection();
    // Computer players: select count pawns (a count of 0 or less draws one at random).
    void Prendre(int count);
    void PrendreHasard();
    // Its number on the board, from 1.
    int Numero() const;
    // "Ligne 3, 2 pions": what assistive technology reads.
    QString NomAccessible() const;
    TPlateau& Plateau() const;

protected:
    // Draws the keyboard focus around the focused pawn, outside the pawn itself.
    void paintEvent(QPaintEvent* event) override;
};

// The texts of the board that a language file may give: the hint, and the names that
// assistive technology reads. The formats go through platform::Format.
struct TTextesPlateau {
    QString Conseil = QStringLiteral("Sélectionnez %d pions sur la ligne numéro %d"); // count, row
    QString ConseilLibre = QStringLiteral("Vous pouvez jouer ce que vous voulez ...");
    QString Plateau = QStringLiteral("Plateau");
    QString Ligne = QStringLiteral("Ligne %d, %d pions");                       // row, pawns left
    QString Pion = QStringLiteral("Ligne %d, pion %d");                         // row, pawn
    QString PionSelectionne = QStringLiteral("Ligne %d, pion %d, sélectionné"); // row, pawn
};

// The board of one game.
class TPlateau : public platform::Panel {
public:
    static constexpr int Capacite = NbLignesMax;

    TPlateau(QWidget* owner, int n, int forme);
    ~TPlateau() override;

    int NbLignes = 0;
    std::array<TLigne*, Capacite + 1> Lignes{}; // 1-based
    TLigne* LigneSel = nullptr;
    int NbClics = 0;

    int Couleur() const { return couleur_; }
    void SelectionDansLigne(TLigne* ligne);
    bool ValiderSelection(int couleur);
    int NbLignesRestantes() const;
    void ChargerImages(int forme);
    void Reinitialiser(int forme);

    // The rule of the game: whoever takes the last pawn loses when set.
    bool Misere = false;
    TTextesPlateau Textes;

    // Computer players and hint.
    void CalculerCoup(int& ligne, int& nombre) const;
    bool JouerOrdinateur(TTypeJoueur type);
    void Conseil(QString& texte) const;
    // Makes a computer move in progress on this board stop at its next pumping point,
    // selecting nothing more and answering False.
    void Abandonner() { abandon_ = true; }
    bool Abandonne() const { return abandon_; }

    // Undo and redo: the pawns (by number) of a row put back or taken again, with the
    // colour set the board shows then. Either drops the pending selection.
    void RemettreCoup(int ligne, const std::vector<int>& pions, int couleur);
    void RejouerCoup(int ligne, const std::vector<int>& pions, int couleur);
    void AnnulerSelection();

    // The keyboard: the arrow keys move a focus over the pawns left, Space selects or
    // unselects the focused pawn. The focus is drawn once the keyboard has moved it.
    TAllum* PionFocus() const;
    bool FocusVisible() const { return focusVisible_ && hasFocus(); }
    // What assistive technology reads as the board's description: whose turn it is.
    QString TexteTour;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void DetruirePieces();
    // Moves the focus to the pawn nearest the focused one (or to the first pawn left)
    // when that pawn is gone.
    void AjusterFocus();
    void DeplacerFocus(int dLigne, int dPion);
    void FocusChange();
    void RedessinerLignes();

    int couleur_ = 2;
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
// handling the events already waiting: the time they take comes out of the wait.
void Pause();
