// Undo and redo: how many moves each takes back or plays again, and in the main window
// the board, caption, move, player and colours as they were, the end of a game reopened,
// a new game clearing the history, and both ignored during a computer's move.
#include "TestSupport.h"
#include "WindowTest.h"
#include "board/Accessible.h"
#include "game/Historique.h"
#include "platform/io/ScopedOverride.h"

#include <QAccessibleEvent>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <functional>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

TEST(History, UndoAndRedoReachAHumansTurn) {
    const auto H = tjHumain, P = tjPC, B = tjPCBete;
    struct Cas {
        std::array<TTypeJoueur, 3> types;
        std::vector<int> joueurs; // the players of the moves played, in order
        int annuler;              // moves one undo takes back
    };
    const Cas cas[] = {
        {{H, H, H}, {1, 2, 1}, 1},
        {{H, H, P}, {1, 2, 1, 2}, 2}, // the computer's answer and the human's move
        {{H, H, B}, {1, 2, 1}, 1},    // the human's move: the game was over
        {{H, P, H}, {1, 2, 1}, 2},    // the computer moved first: back to move 2
        {{H, P, H}, {1}, 0},          // only the computer's first move: no human turn
        {{H, P, P}, {1, 2, 1}, 0},
        {{H, H, H}, {}, 0},
    };
    for (const Cas& c : cas) {
        THistorique h;
        for (size_t i = 0; i < c.joueurs.size(); ++i)
            h.Jouer({1, {int(i) + 1}, c.joueurs[i], int(i) + 1, 2, 2});
        EXPECT_EQ(h.AAnnuler(c.types), c.annuler) << ::testing::PrintToString(c.joueurs);
        EXPECT_EQ(h.ARetablir(c.types), 0);
        for (int i = 0; i < c.annuler; ++i)
            h.Annuler();
        // Redo plays the same moves again, the last taken back first.
        EXPECT_EQ(h.ARetablir(c.types), c.annuler);
        for (int i = 0; i < c.annuler; ++i)
            EXPECT_EQ(h.Retablir().Tour, int(c.joueurs.size()) - c.annuler + i + 1);
        EXPECT_EQ(h.Joues().size(), c.joueurs.size());
    }
    // A move played forgets the moves taken back.
    THistorique h;
    h.Jouer({1, {1}, 1, 1, 2, 2});
    h.Annuler();
    h.Jouer({2, {1}, 1, 1, 2, 2});
    EXPECT_EQ(h.ARetablir({H, H, H}), 0);
    EXPECT_EQ(h.Joues().back().Ligne, 2);
}

class Undo : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        start();
        window->FormatTitre = QStringLiteral("T%d J%d");
    }
    void key(int k, Qt::KeyboardModifiers mods = {}) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window.get() ? focus : window.get(),
                        static_cast<Qt::Key>(k), mods);
    }
    static TAllum& pion(int ligne, int i) { return *Plateau->Lignes[ligne]->Allums[i]; }
    void jouer(int ligne, std::initializer_list<int> pions) {
        for (int i : pions)
            pion(ligne, i).Selectionner();
        key(Qt::Key_F5);
    }
    // The state of every pawn, row after row: '.' free, 'x' removed, 's' selected.
    static QString etat() {
        QString s;
        for (int l = 1; l <= Plateau->NbLignes; ++l) {
            for (int i = 1; i <= Plateau->Lignes[l]->NbAllum; ++i)
                s += QLatin1Char("."
                                 "x"
                                 "s"[pion(l, i).Etat]);
            s += QLatin1Char('/');
        }
        return s;
    }
    QString caption() const { return window->windowTitle(); }

    ProgramDir dir{true, true};
    Recorder recorder;
    std::function<void()> duringPause;
    platform::ScopedOverride<platform::Application::WaitHook> sommeil_{
        &platform::Application::setWaitHook, [this](int, const std::function<void()>&) {
            if (duringPause)
                duringPause();
        }};
};

TEST_F(Undo, UndoRestoresEveryStateAndRedoPlaysAgain) {
    window->M_ChangeCouleur->trigger(); // each player's colour set
    const QString debut = etat();
    jouer(5, {2, 3});
    const QString apres1 = etat();
    jouer(4, {7});
    pion(3, 1).Selectionner(); // pending: an undo drops it
    ASSERT_EQ(Plateau->Couleur(), 2);
    ASSERT_EQ(caption(), QStringLiteral("T3 J1"));

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(etat(), apres1);
    EXPECT_EQ(caption(), QStringLiteral("T2 J2"));
    EXPECT_EQ(window->Tour, 2);
    EXPECT_EQ(window->Joueur, 2);
    EXPECT_EQ(Plateau->Couleur(), 1); // as player 1's move left it
    EXPECT_EQ(Plateau->NbClics, 0);
    EXPECT_EQ(pion(5, 1).picture().image(), ImagesCouleurs[1].Normale->image());
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(etat(), debut);
    EXPECT_EQ(caption(), QStringLiteral("T1 J1"));
    EXPECT_EQ(Plateau->Couleur(), 2);
    key(Qt::Key_Z, Qt::ControlModifier); // nothing more to take back
    EXPECT_EQ(etat(), debut);

    key(Qt::Key_Y, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(etat().count('x'), 3);
    EXPECT_EQ(caption(), QStringLiteral("T3 J1"));
    EXPECT_EQ(Plateau->Couleur(), 2);
    key(Qt::Key_Y, Qt::ControlModifier); // nothing more to play again
    EXPECT_EQ(caption(), QStringLiteral("T3 J1"));
    // Other modifiers do nothing.
    key(Qt::Key_Z, Qt::AltModifier | Qt::ControlModifier);
    key(Qt::Key_Z);
    EXPECT_EQ(caption(), QStringLiteral("T3 J1"));
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(Undo, UndoReopensAnEndedGameAndANewGameClearsTheHistory) {
    window->BoxNbLignes->setCurrentIndex(0);
    emit window->BoxNbLignes->activated(0);
    jouer(1, {1});
    jouer(2, {1, 2, 3});
    jouer(3, {1, 2, 3, 4, 5});
    ASSERT_FALSE(window->B_Jouer->isEnabled());
    ASSERT_EQ(recorder.modals.size(), 1u);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->B_Jouer->isEnabled());
    EXPECT_EQ(caption(), QStringLiteral("T3 J1"));
    EXPECT_EQ(Plateau->Lignes[3]->NbRestants(), 5);
    // Played again, the last move ends the game again.
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(window->B_Jouer->isEnabled());
    EXPECT_EQ(recorder.modals.size(), 2u);

    key(Qt::Key_F2);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(caption(), QStringLiteral("T1 J1"));
    EXPECT_EQ(Plateau->NbLignesRestantes(), 3);
    EXPECT_TRUE(window->Jeu->Historique().Joues().empty());
}

TEST_F(Undo, AgainstTheComputerUndoTakesBackItsAnswerToo) {
    window->B_2_pcClick();
    jouer(5, {1});
    ASSERT_EQ(window->Tour, 3); // the computer answered
    const int restants = Plateau->Lignes[1]->NbRestants() + Plateau->Lignes[2]->NbRestants() +
                         Plateau->Lignes[3]->NbRestants() + Plateau->Lignes[4]->NbRestants() +
                         Plateau->Lignes[5]->NbRestants();
    ASSERT_LT(restants, 24);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->Tour, 1);
    EXPECT_EQ(window->Joueur, 1);
    EXPECT_EQ(Plateau->NbLignesRestantes(), 5);
    EXPECT_EQ(Plateau->Lignes[5]->NbRestants(), 9);
    // Redo plays the human's move and the computer's answer again, without a new pause.
    int pauses = 0;
    duringPause = [&] { ++pauses; };
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->Tour, 3);
    EXPECT_EQ(window->Joueur, 1);
    EXPECT_EQ(pauses, 0);
}

// The computer takes the last pawn; undone and played again, that end shows the same
// caption and has announced the same turn as when it was played.
TEST_F(Undo, ARedoThatEndsTheGameShowsTheEndsTurn) {
    QString annonce; // the turn assistive technology was told last
    const AccessibleHook avant = setAccessibleHook([&](QAccessibleEvent& e) {
        if (e.type() == QAccessible::DescriptionChanged && e.object() == Plateau)
            annonce = Plateau->TexteTour;
    });
    const auto restaurer = qScopeGuard([&] { setAccessibleHook(avant); });
    QStringList fins;
    recorder.onModal = [&](QDialog&) { fins << caption() + QStringLiteral(" / ") + annonce; };

    window->BoxNbLignes->setCurrentIndex(0); // rows of 1, 3 and 5
    emit window->BoxNbLignes->activated(0);
    window->B_2_pcClick();
    jouer(3, {1, 2, 3, 4, 5}); // the computer leaves one pawn in rows 1 and 2
    jouer(1, {1});             // and takes the last one at move 4
    ASSERT_EQ(fins, QStringList{QStringLiteral("T4 J2 / Le Joueur 2 a gagné en 4 coups !")});

    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(caption(), QStringLiteral("T3 J1"));
    key(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EQ(fins.size(), 2);
    EXPECT_EQ(fins[1], fins[0]);
    EXPECT_EQ(caption(), QStringLiteral("T4 J2"));
    EXPECT_FALSE(window->B_Jouer->isEnabled());
}

TEST_F(Undo, IgnoredDuringAComputersMoveAsF5Is) {
    jouer(5, {1});
    jouer(4, {1});
    window->Jeu->ChangerTypeJoueur(2, tjPC);
    const auto post = [](int k, Qt::KeyboardModifiers m) {
        QCoreApplication::postEvent(QApplication::focusWidget(),
                                    new QKeyEvent(QEvent::KeyPress, k, m));
    };
    int pauses = 0;
    duringPause = [&] {
        if (++pauses == 1) {
            post(Qt::Key_Z, Qt::ControlModifier);
            post(Qt::Key_Y, Qt::ControlModifier);
            post(Qt::Key_F5, {});
        }
    };
    jouer(5, {2}); // the computer answers; the keys arrive in its second pause
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(window->Tour, 5);
    EXPECT_EQ(window->Joueur, 1);
    EXPECT_EQ(window->Jeu->Historique().Joues().size(), 4u);
    EXPECT_TRUE(recorder.messages.empty());
}

} // namespace
