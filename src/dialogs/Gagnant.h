// The end-of-game dialog: a cup on each side of the title, the winner's line under it and
// an OK button below. It names the winner and the number of moves of the game, and under
// it, when the record says so, why the game counts as assisted or the adaptive player's
// new strength.
#pragma once

#include "platform/io/FormText.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QKeyEvent;
class QShowEvent;

namespace platform {
class Bitmap;
class IniFile;
class Panel;
class Picture;
} // namespace platform

// The winner's sentence (winner, moves) of the dialog's section of a language file, which
// the main window also announces to assistive technology.
extern const platform::FormText FormeGagnant;

// What the record made of the game that ended, for the note under the winner's line.
struct TBilanFin {
    bool Aidee = false;     // filed as assisted: help was used
    bool Adaptatif = false; // filed against "PC à ta mesure", which it moved
    double ForceAvant = 0;  // its strength before and after, from 0 to 1
    double ForceApres = 0;
};

class TGagnantWindow : public QDialog {
public:
    // The cup is read by the creation handler, unless it was read before (an empty picture
    // when that read failed, which was reported then).
    explicit TGagnantWindow(QWidget* parent = nullptr, const platform::Bitmap* trophee = nullptr);
    ~TGagnantWindow() override;

    // Controls, in the order of their declaration.
    platform::Panel* Panel1 = nullptr;
    QLabel* L_PartieTerminee = nullptr;
    QLabel* L_Texte = nullptr;
    QLabel* L_Note = nullptr;
    platform::Picture* Image1 = nullptr;
    platform::Picture* Image2 = nullptr;
    platform::Panel* Panel2 = nullptr;
    QPushButton* B_OK = nullptr;

    // Winner format: the winning player's number, then the number of moves. Empty until a
    // language has been applied.
    QString TexteGagnant;
    // The notes: why a game is assisted; the adaptive player's strength (%1) and its change
    // (%2).
    QString NoteAidee;
    QString NoteForce;

    // Shows the dialog modally with the winner's line; returns when it is closed. A format
    // that does not take two integers raises EConvertError and nothing is shown.
    void Annoncer(int NumJoueur, int NbCoups, const TBilanFin& bilan = {});
    // Applies the texts of the section Gagnant of the open language file.
    void ChargerLangue(const platform::IniFile& FichierLangue);

    // The cup, from res/coupe.bmp; throws as Bitmap::loadFromFile does.
    static platform::Bitmap ChargerTrophee();

    // Event handlers.
    void FormCreate();
    void B_OKClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Enter, of the main keys or the keypad, closes the dialog as OK does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreerControles();
    void MontrerTrophee(const platform::Bitmap& trophee);
};

// The end-of-game dialog that exists: set by its constructor, cleared by its destructor.
extern TGagnantWindow* GagnantWindow;
