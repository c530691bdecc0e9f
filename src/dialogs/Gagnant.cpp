#include "dialogs/Gagnant.h"

#include "platform/Dialogs.h"
#include "platform/Format.h"

TGagnantWindow* GagnantWindow = nullptr;

TGagnantWindow::TGagnantWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GagnantWindow"));
}

void TGagnantWindow::Annoncer(int NumJoueur, int NbCoups) {
    setWindowTitle(platform::Format(TexteGagnant, {NumJoueur, NbCoups}));
    platform::execModal(*this);
}

void TGagnantWindow::ChargerLangue(const platform::IniFile&) {}
