// The rule dialog: the family, its parameter (the set, an octal game by its name or its
// code, k), normal or misère, and the sentences that say how to move in the rule chosen and
// when it applies. A parameter refused shows why beside its field and disables OK. Misère is
// offered only when the perfect player's search fits on the board chosen: that search runs
// when the dialog opens and each time a parameter is settled (a family or a game chosen, a
// field left), never while a field is being typed in.
#pragma once

#include "dialogs/ChoixRegle.h"
#include "dialogs/TextesRegle.h"
#include "game/Regle.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <map>

class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform {
class IniFile;
}

// What the dialog starts from.
struct TContexteRegle {
    TRegle Regle;         // the rule shown first: the one chosen last
    TRegle EnCours;       // the rule of the game that runs
    int NbLignes = 5;     // the rows of the board the rule is for
    bool Enigmes = false; // puzzles run: they keep their own rule
    // Whether misère is offered, by the rule's words and the rows ("kayles normal@9"): the
    // answers known before, to which the dialog adds its own (none: its own only).
    std::map<QString, bool>* MisereConnue = nullptr;
};

// The key of a rule on n rows in TContexteRegle::MisereConnue.
QString CleMisere(const TRegle& regle, int n);

// Whether the misère rule of a rule can be played perfectly on n rows (MisereJouable).
using TMisereJouable = std::function<bool(const TRegle&, int n)>;

class TRegleWindow : public QDialog {
public:
    // langue: the language applied last (none: the French texts); jouable: the check of
    // misère, MisereJouable unless a test gives its own.
    TRegleWindow(QWidget* parent, const platform::IniFile* langue, const TContexteRegle& contexte,
                 TMisereJouable jouable = {});

    // The rule the fields give; nothing while a parameter is refused.
    std::optional<TRegle> Regle() const;

    QLabel* L_Famille = nullptr;
    QComboBox* BoxFamille = nullptr;
    QLabel* L_Ensemble = nullptr;
    QLineEdit* E_Ensemble = nullptr;
    QLabel* L_Jeu = nullptr;
    QComboBox* BoxJeu = nullptr;
    QLabel* L_Code = nullptr;
    QLineEdit* E_Code = nullptr;
    QLabel* L_K = nullptr;
    QLineEdit* E_K = nullptr;
    QLabel* L_Faute = nullptr;
    QGroupBox* G_Fin = nullptr;
    QRadioButton* R_Normale = nullptr;
    QRadioButton* R_Misere = nullptr;
    QLabel* L_Misere = nullptr;
    QLabel* L_Phrase = nullptr;
    QLabel* L_Application = nullptr;
    QDialogButtonBox* Boutons = nullptr;

    // The texts of the names and sentences, as read from the language.
    const TTextesRegle& Textes() const { return textes_; }

    void done(int resultat) override;

private:
    void CreerParametres(QGridLayout* grille);
    void CreerFin(QGridLayout* grille);
    QLineEdit* CreerChamp(QGridLayout* grille, int ligne, QLabel*& etiquette, const char* nom,
                          const char* nomEtiquette);
    void Relier();
    void Montrer(const TChoixRegle& choix);
    TChoixRegle Choix() const;
    // After every change: the fields of the family, the fault, the sentences, OK.
    void Actualiser();
    // The game named by the code in its field, or "other code".
    void SuivreCode();
    void ChoisirJeu(int index);
    // Checks misère for the rule of the fields (once per rule), and shows the answer.
    void VerifierMisere();
    void MontrerMisere(bool offerte);

    TContexteRegle contexte_;
    TTextesRegle textes_;
    TMisereJouable jouable_;
    // The answers known, the context's or the dialog's own.
    std::map<QString, bool> misereOfferte_;
    std::map<QString, bool>* connues_ = &misereOfferte_;
};
