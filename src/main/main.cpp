// The program: the application, then the main window and the pictures of the about box
// and the end-of-game dialog, in that order, then the message loop. The dialogs
// themselves are built when first shown.
#include "dialogs/Dialogues.h"
#include "main/AccueilNim.h"
#include "platform/app/Application.h"
#include "platform/widgets/FormFont.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::Application::setTitle(QStringLiteral("Nim"));
    // Desktops find the menu entry, and with it the icon, under this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.pionnade"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont::insertSubstitution(platform::formFontFamily(), QStringLiteral("DejaVu Sans"));

    // Each window sets its global (Accueil, AboutBoxWindow, GagnantWindow) itself.
    TAccueil accueil;
    dialogues::preparer(accueil);
    accueil.show();
    return QApplication::exec();
}
