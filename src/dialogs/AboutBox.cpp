#include "dialogs/AboutBox.h"

TAboutBoxWindow* AboutBoxWindow = nullptr;

TAboutBoxWindow::TAboutBoxWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBoxWindow"));
}

void TAboutBoxWindow::ChargerLangue(const platform::IniFile&) {}
