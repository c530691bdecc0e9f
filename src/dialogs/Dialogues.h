// The about box and the end-of-game dialog are built the first time they are needed, not
// at start-up, so that the main window shows sooner and the program holds less while
// neither is open. Their pictures are still read at start-up, so that a missing one is
// reported there, in the order of the windows; a language applied before a dialog exists
// is kept and applied when it is built.
#pragma once

class QWidget;
class TAboutBoxWindow;
class TGagnantWindow;

namespace platform {
class IniFile;
} // namespace platform

namespace dialogues {

// At start-up, after the main window, which becomes the dialogs' owner: reads the about
// box's picture, then the cup, each failure reported as the dialog's creation reports it.
// What was kept for an earlier owner is forgotten; all of it goes with the owner.
void preparer(QWidget& proprietaire);

// The dialog, built now if it does not exist yet, with the pictures read at start-up and
// the language applied last, owned by the window given to preparer(); without it, throws
// std::logic_error.
TAboutBoxWindow& aboutBox();
TGagnantWindow& gagnant();

// Applies the open language file to the end-of-game dialog, then to the about box; a dialog
// not built yet gets it when it is. The about box's history is checked now either way, and
// a failure throws here, as TAboutBoxWindow::ChargerLangue does.
void chargerLangue(const platform::IniFile& langue);

} // namespace dialogues
