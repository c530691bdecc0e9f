// The end-of-game dialog: it names the winner and the number of moves of the game.
#pragma once

#include <QDialog>
#include <QString>

namespace platform {
class IniFile;
}

class TGagnantWindow : public QDialog {
public:
    explicit TGagnantWindow(QWidget* parent = nullptr);

    // Winner format: the winning player's number, then the number of moves.
    QString TexteGagnant;

    // Shows the dialog modally with the winner's line; returns when it is closed.
    void Annoncer(int NumJoueur, int NbCoups);
    // Applies the texts of the section Gagnant of the open language file.
    void ChargerLangue(const platform::IniFile& FichierLangue);
};

extern TGagnantWindow* GagnantWindow;
