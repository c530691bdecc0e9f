// A soak of the main window with random input: commands, keys, clicks, undo and redo, new
// games, kinds and languages, given at the computers' pauses and at idle points. At every
// idle point the window and the game agree: the board is the game's, the turn is the one
// its history leads to, and the caption, the button and the menus show the game. The turn
// agrees with the history at every notification of the game as well.
//
// PIONNADE_SOAK_GAMES sets the number of games (40 by default), PIONNADE_SOAK_SEED the
// seed, for longer runs by hand.
#include "TestSupport.h"
#include "WindowTest.h"
#include "main/AccueilNim.h"
#include "platform/io/Format.h"
#include "platform/io/ScopedOverride.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

int Reglage(const char* nom, int defaut) {
    const char* valeur = std::getenv(nom);
    return valeur && *valeur ? std::atoi(valeur) : defaut;
}

class Soak : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        start();
        window->FormatTitre = QStringLiteral("T%d J%d");
    }
    void TearDown() override {
        aLaPause = nullptr;
        WindowTest::TearDown();
    }

    int tirer(int n) { return int(rng() % unsigned(n)); }

    void touche(int key, Qt::KeyboardModifiers mods = {}) {
        QWidget* focus = QApplication::focusWidget();
        QCoreApplication::postEvent(focus ? focus : window.get(),
                                    new QKeyEvent(QEvent::KeyPress, key, mods));
    }
    void plusTard(std::function<void()> action) {
        QMetaObject::invokeMethod(window.get(), std::move(action), Qt::QueuedConnection);
    }
    void clicPion() {
        if (!Plateau)
            return;
        TLigne* l = Plateau->Lignes[1 + tirer(Plateau->NbLignes)];
        testing_support::postClick(l->Allums[1 + tirer(l->NbAllum)]);
    }
    void genre() {
        const int joueur = 1 + tirer(2);
        QAction* item = window->ItemsJoueurs[joueur][tirer(int(GenresJoueurs.size()))];
        QMetaObject::invokeMethod(item, "trigger", Qt::QueuedConnection);
    }
    void langue() {
        const QList<QAction*> items = window->Langue1->actions();
        if (!items.isEmpty())
            QMetaObject::invokeMethod(items[tirer(int(items.size()))], "trigger",
                                      Qt::QueuedConnection);
    }

    // One random input, queued for the event loop.
    void entree() {
        switch (tirer(16)) {
        case 0:
            touche(Qt::Key_F2);
            break;
        case 1: // a new game asked for again while the first one sets out its board
            touche(Qt::Key_F2);
            touche(Qt::Key_F2);
            break;
        case 2:
            touche(Qt::Key_F5);
            break;
        case 3:
            touche(Qt::Key_Escape);
            break;
        case 4:
            touche(Qt::Key_Z, Qt::ControlModifier);
            break;
        case 5:
            touche(Qt::Key_Y, Qt::ControlModifier);
            break;
        case 6:
            plusTard([this, i = tirer(7)] {
                window->BoxNbLignes->setCurrentIndex(i);
                emit window->BoxNbLignes->activated(i);
            });
            break;
        case 7:
        case 8:
            genre();
            break;
        case 9:
            langue();
            break;
        default:
            clicPion();
            break;
        }
    }

    // The move number and the player to move are those the moves played lead to: each
    // move adds one to the number, except the last one.
    static bool tourCoherent(const Partie& jeu) {
        const int joues = int(jeu.Historique().Joues().size());
        const int tour = jeu.EnCours() ? joues + 1 : joues;
        return jeu.Tour() == tour && jeu.Joueur() == (tour % 2 == 1 ? 1 : 2);
    }

    // What no idle point may show.
    void verifier(int pas) {
        const Partie& jeu = *window->Jeu;
        ASSERT_NE(Plateau, nullptr) << pas;
        ASSERT_EQ(Plateau->NbLignes, jeu.NbLignes()) << pas;
        const bool enCours = jeu.EnCours();
        EXPECT_TRUE(tourCoherent(jeu))
            << pas << ": move " << jeu.Tour() << ", player " << jeu.Joueur();
        EXPECT_EQ(window->windowTitle(),
                  platform::Format(window->FormatTitre, {jeu.Tour(), jeu.Joueur()}))
            << pas;
        EXPECT_EQ(window->B_Jouer->isEnabled(), enCours) << pas;
        for (int j : {1, 2})
            EXPECT_TRUE(window->ItemsJoueurs[j][jeu.TypesJoueurs()[j]]->isChecked()) << pas;
        for (int l = 1; l <= Plateau->NbLignes; ++l)
            for (int i = 1; i <= Plateau->Lignes[l]->NbAllum; ++i)
                ASSERT_EQ(Plateau->Lignes[l]->Allums[i]->isVisibleTo(Plateau),
                          jeu.Etat(l, i) != eaRetire)
                    << pas << ": row " << l << " pawn " << i;
    }

    ProgramDir dir{true, true};
    Recorder recorder;
    std::mt19937 rng{unsigned(Reglage("PIONNADE_SOAK_SEED", 2026))};
    std::function<void()> aLaPause;
    // Each wait serves what is waiting (timers, the deferred start of a new game), then the
    // test's input arrives, for the next pumping point.
    platform::ScopedOverride<platform::Application::WaitHook> attente_{
        &platform::Application::setWaitHook, [this](int, const std::function<void()>& serve) {
            serve();
            if (aLaPause)
                aLaPause();
        }};
};

TEST_F(Soak, NoIdlePointContradictsItself) {
    const int parties = Reglage("PIONNADE_SOAK_GAMES", 40);
    aLaPause = [this] {
        if (tirer(3) == 0)
            entree();
    };
    // Not even for the time of one notification, which a view may paint or read out.
    int incoherences = 0;
    window->Jeu->Ecouter(window.get(), [&](Partie::Changements) {
        if (!tourCoherent(*window->Jeu))
            ++incoherences;
    });
    int pas = 0;
    for (int partie = 0; partie < parties; ++partie) {
        // Computers play most games out; the inputs stop, undo and restart them.
        window->Jeu->ChangerTypeJoueur(1, TTypeJoueur(tirer(4)));
        window->Jeu->ChangerTypeJoueur(2, TTypeJoueur(1 + tirer(3)));
        touche(Qt::Key_F2);
        for (int i = 0; i < 60; ++i, ++pas) {
            QApplication::processEvents();
            verifier(pas);
            if (HasFatalFailure())
                return;
            entree();
        }
    }
    aLaPause = nullptr;
    QApplication::processEvents();
    verifier(pas);
    EXPECT_EQ(incoherences, 0);
    std::cout << "[ soak ] " << parties << " games, " << pas << " idle points\n";
}

} // namespace
