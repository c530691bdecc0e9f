// The game board: the pawns, the rows that own them and the board that owns the rows,
// with the four pawn pictures they share, the computer players and the hint.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Panel.h"
#include "platform/Picture.h"

#include <QString>
#include <array>
#include <cstdint>

// State of a pawn.
enum TEtatAllum : std::uint8_t { eaLibre = 0, eaRetire = 1, eaSelectionne = 2 };

// Kind of a player.
enum TTypeJoueur : std::uint8_t { tjHumain = 0, tjPC = 1, tjPCBete = 2 };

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

protected:
    void Click() override;

private:
    TLigne& Ligne() const;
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

private:
    TPlateau& Plateau() const;
};

// The board of one game.
class TPlateau : public platform::Panel {
public:
    static constexpr int Capacite = 10;

    TPlateau(QWidget* owner, int n, int forme);
    ~TPlateau() override;

    int NbLignes = 0;
    std::array<TLigne*, Capacite + 1> Lignes{}; // 1-based
    TLigne* LigneSel = nullptr;
    int NbClics = 0;

    int Couleur() const { return FCouleur; }
    void SelectionDansLigne(TLigne* ligne);
    bool ValiderSelection(int couleur);
    int NbLignesRestantes() const;
    void ChargerImages(int forme);
    void Reinitialiser(int forme);

    // Computer players and hint.
    void CalculerCoup(int& ligne, int& nombre) const;
    bool JouerOrdinateur(TTypeJoueur type);
    void Conseil(QString& texte) const;
    // Makes a computer move in progress on this board stop at its next pumping point,
    // selecting nothing more and answering False.
    void Abandonner() { FAbandon = true; }

private:
    void DetruirePieces();

    int FCouleur = 2;
    bool FAbandon = false;
};

// The board class the main window builds; it adds nothing.
class Tplateau1 : public TPlateau {
public:
    using TPlateau::TPlateau;
};

// The pictures of a free and of a selected pawn in one colour set.
struct TImagesCouleur {
    platform::Bitmap* Normale = nullptr;
    platform::Bitmap* Choisie = nullptr;
};

// Indexed by colour set, 1 and 2. They belong to the board that exists.
extern std::array<TImagesCouleur, 3> ImagesCouleurs;

// The nim-sum of counts 1 to n of a 1-based table of 10 rows.
using TComptes = std::array<int, TPlateau::Capacite + 1>;
int SommeNim(TComptes comptes, int n);

// Holds the screen with the cursor hidden until half a second after its start, after
// handling the events already waiting: the time they take comes out of the wait.
void Pause();
