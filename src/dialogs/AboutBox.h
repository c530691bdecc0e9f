// The about box: title and version above the pages of the creator, the history and the
// credits.
#pragma once

#include <QDialog>

namespace platform {
class IniFile;
}

class TAboutBoxWindow : public QDialog {
public:
    explicit TAboutBoxWindow(QWidget* parent = nullptr);

    // Applies the texts of the section AboutBox of the open language file, then loads the
    // history file that goes with it.
    void ChargerLangue(const platform::IniFile& FichierLangue);
};

extern TAboutBoxWindow* AboutBoxWindow;
