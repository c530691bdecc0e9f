// The program: the command line, read before anything needs a display; then the
// application, the main window and the pictures of the about box and the end-of-game
// dialog, in that order, then the game the command line names, then the message loop. The
// dialogs themselves are built when first shown.
#include "dialogs/Dialogues.h"
#include "main/AccueilNim.h"
#include "main/LigneCommande.h"
#include "platform/app/Application.h"
#include "platform/widgets/FormFont.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QStyleFactory>
#include <cstdio>

int main(int argc, char** argv) {
    TLigneCommande ligne;
    // Without arguments there is nothing to read, and no application object is made for it.
    if (argc > 1) {
        // Arguments decoded as Qt decodes them, with no window system yet.
        const QCoreApplication lecture(argc, argv);
        ligne = LireLigneCommande(QCoreApplication::arguments());
    }
    if (ligne.Quitter) {
        std::fputs(ligne.Sortie.toLocal8Bit().constData(), stdout);
        std::fputs(ligne.Erreur.toLocal8Bit().constData(), stderr);
        return ligne.Code;
    }

    QApplication app(argc, argv);
    platform::Application::setTitle(QStringLiteral("Nim"));
    // Desktops find the menu entry, and with it the icon, under this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.pionnade"));
    // The game's look is Fusion's, unless -style asked for another.
    if (!ligne.StyleQt)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont::insertSubstitution(platform::formFontFamily(), QStringLiteral("DejaVu Sans"));

    // Each window sets its global (Accueil, AboutBoxWindow, GagnantWindow) itself.
    TAccueil accueil;
    dialogues::preparer(accueil);
    if (ligne.Misere && !ligne.Position) {
        // For this game only: the remembered rule stays.
        accueil.Jeu->ChangerRegle(true);
    }
    accueil.show();
    // Once shown, the window speaks its language: a record that cannot be opened is told
    // in it.
    if (!ligne.Fichier.isEmpty())
        accueil.OuvrirPartie(ligne.Fichier);
    else if (ligne.Position)
        accueil.CommencerPosition(*ligne.Position, ligne.Variante, ligne.Places);
    return QApplication::exec();
}
