// Games with computer players in the main window: a computer moves when its turn comes,
// Esc stops a game between computers, and input handled during a computer's pauses can
// neither nest games, nor give a turn two moves, nor touch a destroyed board.
#include "TestSupport.h"
#include "WindowTest.h"
#include "dialogs/AboutBox.h"
#include "dialogs/Gagnant.h"
#include "main/AccueilNim.h"
#include "platform/app/Random.h"
#include "platform/io/ScopedOverride.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <functional>
#include <memory>
#include <random>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

class ComputerGame : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        recorder.onModal = [this](QDialog& d) {
            if (&d == GagnantWindow)
                winners.push_back({window->Joueur, window->Tour});
        };
        start();
        window->FormatTitre = QStringLiteral("T%d J%d");
    }
    void TearDown() override {
        duringPause = nullptr;
        WindowTest::TearDown();
    }
    bool over() const { return !window->B_Jouer->isEnabled(); }
    void post(int key, Qt::KeyboardModifiers mods = {}) {
        QWidget* focus = QApplication::focusWidget();
        QCoreApplication::postEvent(focus ? focus : window.get(),
                                    new QKeyEvent(QEvent::KeyPress, key, mods));
    }
    void newGame(int rows) {
        window->BoxNbLignes->setCurrentIndex(rows - 3);
        emit window->BoxNbLignes->activated(rows - 3);
    }

    ProgramDir dir{true, true};
    Recorder recorder;
    std::function<void()> duringPause;
    std::vector<std::pair<int, int>> winners;
    int pauses = 0;
    // Each pause's wait serves what is waiting (the deferred start of a new game among
    // them), then runs the test's action in place of the time passing: what it posts is
    // handled at the next pumping point.
    platform::ScopedOverride<platform::Application::WaitHook> sommeil_{
        &platform::Application::setWaitHook, [this](int, const std::function<void()>& serve) {
            ++pauses;
            serve();
            if (duringPause)
                duringPause();
        }};
};

TEST_F(ComputerGame, ComputerPlaysFirstMoveAtOnce) {
    window->B_1_pcClick(); // player 1 is to move: it plays now
    EXPECT_EQ(window->TypesJoueurs[1], tjPC);
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("T2 J2"));
    EXPECT_EQ(Plateau->Lignes[5]->NbRestants(), 0); // 1 3 5 7 9: the whole row
    window->B_1_pcClick();                          // not to move: recorded only
    EXPECT_EQ(pauses, 2);
    window->B_Nouveau->click();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("T2 J2"));
    EXPECT_EQ(pauses, 4);
}

// The expert is the fourth item of each player's menu; chosen by the player to move, it
// plays at once the move that leaves a lost position, where "PC" would not (7 full rows).
TEST_F(ComputerGame, ExpertItemPlaysThePerfectMove) {
    for (QMenu* menu : {window->Joueur11, window->Joueur21}) {
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), int(GenresJoueurs.size())); // "PC à ta mesure" after it
        EXPECT_EQ(items[3]->objectName(), menu == window->Joueur11
                                              ? QStringLiteral("B_1_pc_expert")
                                              : QStringLiteral("B_2_pc_expert"));
        EXPECT_EQ(items[3]->text(), QStringLiteral("PC expert"));
        EXPECT_EQ(items[2], menu == window->Joueur11 ? window->B_1_pc_bete : window->B_2_pc_bete);
    }
    newGame(7);
    pauses = 0;
    auto* expert = window->findChild<QAction*>(QStringLiteral("B_1_pc_expert"));
    expert->trigger();
    EXPECT_TRUE(expert->isChecked());
    EXPECT_FALSE(window->B_1_humain->isChecked());
    EXPECT_EQ(window->TypesJoueurs[1], tjPCExpert);
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("T2 J2"));
    // 1 3 5 7 9 11 13 has the nim-sum 15: the first row that can cancel it is row 5.
    std::vector<int> comptes;
    for (int l = 1; l <= Plateau->NbLignes; ++l)
        comptes.push_back(Plateau->Lignes[l]->NbRestants());
    EXPECT_EQ(comptes, (std::vector<int>{1, 3, 5, 7, 6, 11, 13}));

    // Player 2, to move in that lost position, takes one pawn from the fullest row.
    window->B_1_humainClick();
    window->findChild<QAction*>(QStringLiteral("B_2_pc_expert"))->trigger();
    EXPECT_EQ(pauses, 4);
    EXPECT_EQ(Plateau->Lignes[7]->NbRestants(), 12);
    // And it answers the human's move with a lost position again.
    Plateau->Lignes[7]->Allums[13]->Selectionner(); // 1 3 5 7 6 11 11: nim-sum 6
    window->B_Jouer->click();
    EXPECT_EQ(pauses, 6);
    int somme = 0;
    for (int l = 1; l <= Plateau->NbLignes; ++l)
        somme ^= Plateau->Lignes[l]->NbRestants();
    EXPECT_EQ(somme, 0);
    EXPECT_EQ(window->Joueur, 1);
    EXPECT_EQ(window->Tour, 5);
}

TEST_F(ComputerGame, OtherPlayerBecomesComputerAndPlaysAfterTheHumanMove) {
    window->B_2_pc_beteClick();
    EXPECT_EQ(pauses, 0);
    Plateau->Lignes[5]->Allums[1]->Selectionner();
    window->B_Jouer->click();
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(window->Joueur, 1);
    EXPECT_EQ(window->Tour, 3);
}

TEST_F(ComputerGame, TwoComputersPlayAWholeGame) {
    for (int rows : {3, 5, 9}) {
        window->Jeu->ChangerTypeJoueur(1, tjPC);
        window->Jeu->ChangerTypeJoueur(2, tjPCBete);
        winners.clear();
        newGame(rows);
        ASSERT_TRUE(over()) << rows;
        ASSERT_EQ(winners.size(), 1u);
        EXPECT_EQ(winners[0].first, window->Joueur);
        EXPECT_EQ(winners[0].second, window->Tour);
        EXPECT_EQ(Plateau->NbLignesRestantes(), 0);
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("T%1 J%2").arg(window->Tour).arg(window->Joueur));
    }
    // After the end, a change of kind only records it.
    const int avant = pauses;
    window->B_1_pc_beteClick();
    EXPECT_EQ(pauses, avant);
}

TEST_F(ComputerGame, MisereGameIsWonByThePlayerWhoLeavesTheLastPawn) {
    window->M_Misere->trigger();
    dialogues::gagnant().TexteGagnant = QStringLiteral("%d/%d");
    QStringList annonces;
    recorder.onModal = [&](QDialog&) { annonces << dialogues::gagnant().L_Texte->text(); };
    for (int rows : {3, 5, 9}) {
        window->Jeu->ChangerTypeJoueur(1, tjPC);
        window->Jeu->ChangerTypeJoueur(2, tjPCBete);
        annonces.clear();
        newGame(rows);
        ASSERT_TRUE(over()) << rows;
        // The caption names who took the last pawn; the dialog, the other player.
        EXPECT_EQ(annonces,
                  QStringList{QStringLiteral("%1/%2").arg(3 - window->Joueur).arg(window->Tour)});
    }
    // The "PC" player against a human who leaves it a position lost in misère play.
    window->Jeu->ChangerTypeJoueur(1, tjHumain);
    window->Jeu->ChangerTypeJoueur(2, tjPC);
    newGame(3);
    // 1 3 5 -> 1 3 1, which the computer makes 1 1 1; then one single pawn each.
    const int coups[][2] = {{3, 4}, {2, 1}, {0, 1}};
    for (const auto& [choisie, nombre] : coups) {
        ASSERT_FALSE(over());
        int ligne = choisie;
        for (int l = 1; ligne == 0; ++l)
            if (Plateau->Lignes[l]->NbRestants() > 0)
                ligne = l;
        for (int i = 1, pris = 0; pris < nombre; ++i)
            if (Plateau->Lignes[ligne]->Allums[i]->Etat == eaLibre) {
                Plateau->Lignes[ligne]->Allums[i]->Selectionner();
                ++pris;
            }
        window->B_Jouer->click();
    }
    ASSERT_TRUE(over());
    EXPECT_EQ(window->Joueur, 1); // the human took the last pawn
    EXPECT_EQ(annonces.last(), QStringLiteral("2/%1").arg(window->Tour));
}

TEST_F(ComputerGame, EscapeStopsAGameBetweenComputersAfterTheMoveInProgress) {
    window->B_1_pc->setChecked(true);
    window->B_2_pc->setChecked(true);
    window->Jeu->ChangerTypeJoueur(1, tjPC);
    window->Jeu->ChangerTypeJoueur(2, tjPC);
    int tourAuEsc = 0;
    duringPause = [&] {
        if (pauses == 3) { // first pause of the second move
            tourAuEsc = window->Tour;
            post(Qt::Key_Escape);
        }
    };
    newGame(9);
    EXPECT_FALSE(over());
    EXPECT_EQ(window->TypesJoueurs[1], tjHumain);
    EXPECT_EQ(window->TypesJoueurs[2], tjHumain);
    EXPECT_TRUE(window->B_1_humain->isChecked());
    EXPECT_TRUE(window->B_2_humain->isChecked());
    EXPECT_EQ(window->Tour, tourAuEsc + 1); // that move was still played
    EXPECT_EQ(pauses, 4);
    // Both moves are the computers', the one Esc interrupted as well.
    const std::vector<TCoup>& joues = window->Jeu->Historique().Joues();
    ASSERT_EQ(joues.size(), 2u);
    for (const TCoup& coup : joues)
        EXPECT_EQ(coup.Genre, tjPC) << coup.Tour;
}

TEST_F(ComputerGame, HintAndAboutDuringAPause) {
    duringPause = [&] {
        if (pauses == 1) {
            post(Qt::Key_F1, Qt::ShiftModifier);
            post(Qt::Key_F1);
        }
    };
    window->B_1_pcClick();
    EXPECT_EQ(window->Tour, 2);
    EXPECT_EQ(recorder.texts(),
              QStringList{QStringLiteral("Sélectionnez 9 pions sur la ligne numéro 5")});
    EXPECT_EQ(recorder.modals, std::vector<QDialog*>{AboutBoxWindow});
}

TEST_F(ComputerGame, NewGameDuringAPauseStartsPromptlyWithoutTouchingTheOldBoard) {
    window->Jeu->ChangerTypeJoueur(2, tjPC);
    Plateau->Lignes[5]->Allums[1]->Selectionner();
    duringPause = [&] {
        if (pauses == 1)
            post(Qt::Key_F2);
    };
    window->B_Jouer->click(); // player 2 (computer) answers; F2 arrives in its first pause
    // F2, pressed during the first wait, is handled in the second pause; the move stops
    // there, selects nothing more, and the new game starts from the event loop.
    EXPECT_EQ(pauses, 2);
    QApplication::processEvents();
    EXPECT_EQ(window->Tour, 1);
    EXPECT_EQ(window->Joueur, 1);
    EXPECT_EQ(Plateau->NbLignesRestantes(), 5);
    EXPECT_EQ(Plateau->Lignes[5]->NbRestants(), 9);
}

// A new game is one step of the game, whenever it is asked for: no view is ever told of
// the rows of one game with the turn of another, and the new game starts on full rows at
// move 1 with player 1, its board the game's.
TEST_F(ComputerGame, ANewGameIsOneStepWheneverItIsAskedFor) {
    int incoherences = 0;
    window->Jeu->Ecouter(window.get(), [&](Partie::Changements) {
        const Partie& jeu = *window->Jeu;
        if (jeu.Historique().Joues().empty() && (jeu.Tour() != 1 || jeu.Joueur() != 1))
            ++incoherences;
    });
    const auto humains = [&] {
        window->B_1_humainClick();
        window->B_2_humainClick();
    };
    const auto jouerUnPion = [&](int ligne) {
        const int i = Plateau->Lignes[ligne]->NbAllum;
        Plateau->Lignes[ligne]->Allums[i]->Selectionner();
        window->B_Jouer->click();
    };
    struct Cas {
        const char* quoi;
        std::function<void()> demander;
    };
    const Cas cas[] = {
        {"during a computer's pause",
         [&] {
             window->B_2_pcClick();
             duringPause = [&] {
                 if (pauses == 1)
                     post(Qt::Key_F2);
             };
             jouerUnPion(5);
         }},
        {"during another new game's pumping",
         [&] {
             jouerUnPion(5);
             jouerUnPion(4);
             post(Qt::Key_F2); // handled right after the first one destroys the board
             window->B_NouveauClick();
         }},
        {"after the end",
         [&] {
             newGame(3);
             window->B_1_pcClick();
             window->B_2_pcClick();
             ASSERT_TRUE(over());
             humains();
             window->B_NouveauClick();
         }},
        {"after an undo",
         [&] {
             jouerUnPion(5);
             jouerUnPion(3);
             window->Annuler();
             ASSERT_EQ(window->Tour, 2);
             window->B_NouveauClick();
         }},
    };
    for (const Cas& c : cas) {
        newGame(5);
        humains();
        pauses = 0;
        c.demander();
        duringPause = nullptr;
        humains();
        QApplication::processEvents();
        const Partie& jeu = *window->Jeu;
        EXPECT_EQ(incoherences, 0) << c.quoi;
        EXPECT_EQ(window->Tour, 1) << c.quoi;
        EXPECT_EQ(window->Joueur, 1) << c.quoi;
        EXPECT_FALSE(window->Deroulement->nouvellePartieDemandee()) << c.quoi;
        ASSERT_NE(Plateau, nullptr) << c.quoi;
        EXPECT_EQ(Plateau->NbLignes, jeu.NbLignes()) << c.quoi;
        EXPECT_EQ(Plateau->NbLignesRestantes(), jeu.NbLignes()) << c.quoi;
        EXPECT_EQ(Plateau->Lignes[jeu.NbLignes()]->NbRestants(), 2 * jeu.NbLignes() - 1) << c.quoi;
        EXPECT_TRUE(window->B_Jouer->isEnabled()) << c.quoi;
    }
}

TEST_F(ComputerGame, SwitchingThePlayerToMoveDuringAPauseGivesNoSecondMove) {
    window->Jeu->ChangerTypeJoueur(2, tjHumain);
    duringPause = [&] {
        if (pauses == 1) // player 1 is moving: switch it again, and player 2 too
            QMetaObject::invokeMethod(window->B_1_pc_bete, "trigger", Qt::QueuedConnection);
        if (pauses == 2)
            QMetaObject::invokeMethod(window->B_2_pc, "trigger", Qt::QueuedConnection);
    };
    window->B_1_pcClick();
    EXPECT_EQ(window->Tour, 2); // one move, handed to player 2, still human then
    EXPECT_EQ(pauses, 2);
    // Player 2's switch, made during the second pause, is handled now: it plays, and
    // player 1, a random computer by now, answers, to the end of the game.
    QApplication::processEvents();
    EXPECT_EQ(window->TypesJoueurs[1], tjPCBete);
    EXPECT_EQ(window->TypesJoueurs[2], tjPC);
    EXPECT_TRUE(over());
    EXPECT_EQ(pauses, 2 * window->Tour);
    EXPECT_EQ(winners.size(), 1u);
}

TEST_F(ComputerGame, ClosingDuringAPauseEndsCleanly) {
    window->Jeu->ChangerTypeJoueur(1, tjPCBete);
    window->Jeu->ChangerTypeJoueur(2, tjPCBete);
    duringPause = [&] {
        if (pauses == 5)
            QMetaObject::invokeMethod(window.get(), "close", Qt::QueuedConnection);
    };
    newGame(7);
    EXPECT_EQ(Plateau, nullptr);
    EXPECT_LE(pauses, 6);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ComputerGame, ClosingWhileANewGamePumpsStartsNoGame) {
    window->Jeu->ChangerTypeJoueur(1, tjPC);
    window->Jeu->ChangerTypeJoueur(2, tjPC);
    QMetaObject::invokeMethod(window.get(), "close", Qt::QueuedConnection);
    window->NouvellePartie(); // handles the close right after destroying the old board
    EXPECT_EQ(Plateau, nullptr);
    EXPECT_EQ(pauses, 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ComputerGame, RepeatedNewGamesBetweenComputersDoNotNest) {
    window->Jeu->ChangerTypeJoueur(1, tjPC);
    window->Jeu->ChangerTypeJoueur(2, tjPC);
    std::uintptr_t top = 0, deepest = ~std::uintptr_t(0);
    int presses = 0;
    duringPause = [&] {
        char probe;
        const auto here = reinterpret_cast<std::uintptr_t>(&probe);
        if (!top)
            top = here;
        deepest = std::min(deepest, here);
        if (presses < 300) {
            ++presses;
            post(Qt::Key_F2);
        }
    };
    newGame(9);
    for (int i = 0; i < 2000 && presses < 300; ++i)
        QApplication::processEvents();
    EXPECT_EQ(presses, 300);
    // Nested games would grow the stack by several kilobytes per press.
    EXPECT_LT(top - deepest, 64u * 1024u);
    duringPause = nullptr;
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(over());
}

// Many games between computers with random commands and clicks injected at every pumping
// point. Built with the sanitizers, a use of a destroyed board or an endless search
// shows up here.
TEST_F(ComputerGame, RandomInputAtPumpingPointsNeverBreaksAGame) {
    std::mt19937 rng(12345);
    const auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const auto computers = [&] {
        window->Jeu->ChangerTypeJoueur(1, TTypeJoueur(1 + pick(2)));
        window->Jeu->ChangerTypeJoueur(2, TTypeJoueur(1 + pick(2)));
    };
    duringPause = [&] {
        switch (pick(14)) {
        case 0:
            post(Qt::Key_F2);
            break;
        case 1:
            post(Qt::Key_F5);
            break;
        case 2:
            post(Qt::Key_Escape);
            break;
        case 3:
            post(Qt::Key_F1, pick(2) ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case 4: {
            const int i = pick(7);
            QMetaObject::invokeMethod(
                window.get(),
                [this, i] {
                    window->BoxNbLignes->setCurrentIndex(i);
                    emit window->BoxNbLignes->activated(i);
                },
                Qt::QueuedConnection);
            break;
        }
        case 5: {
            QAction* items[] = {window->B_1_humain, window->B_1_pc, window->B_1_pc_bete,
                                window->B_2_humain, window->B_2_pc, window->B_2_pc_bete};
            QMetaObject::invokeMethod(items[pick(6)], "trigger", Qt::QueuedConnection);
            break;
        }
        case 6:
        case 7:
        case 8:
            if (Plateau) {
                TLigne* l = Plateau->Lignes[1 + pick(Plateau->NbLignes)];
                testing_support::postClick(l->Allums[1 + pick(l->NbAllum)]);
            }
            break;
        case 9:
            QMetaObject::invokeMethod(
                window.get(),
                [this, f = pick(6)] {
                    window->BoxFormes->setCurrentIndex(f);
                    emit window->BoxFormes->activated(f);
                },
                Qt::QueuedConnection);
            break;
        default:
            break;
        }
    };
    for (int game = 0; game < 40; ++game) {
        computers();
        newGame(3 + pick(7));
        // Whatever stopped the chain (Esc, a human kind, an emptied selection), put the
        // computers back until the game is over.
        for (int round = 0; round < 500 && !over(); ++round) {
            QApplication::processEvents();
            if (over())
                break;
            computers();
            window->ChangerTypeJoueur(window->Joueur, window->TypesJoueurs[window->Joueur]);
        }
        ASSERT_TRUE(over()) << "game " << game;
        EXPECT_EQ(Plateau->NbLignesRestantes(), 0);
    }
    duringPause = nullptr;
}

} // namespace
