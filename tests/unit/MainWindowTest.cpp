// The main window: start-up state, new games, turns and validation, the end of a game,
// the colour toggle, the keyboard commands and the failures of its files.
#include "TestSupport.h"
#include "WindowTest.h"
#include "dialogs/AboutBox.h"
#include "dialogs/Gagnant.h"
#include "main/AccueilNim.h"
#include "platform/io/Cursors.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPaintEvent>
#include <QTest>
#include <QToolButton>
#include <memory>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

// Fixture that drives the window as a player would, with keys and mouse clicks, then reads the
// state back from its public members and from the global Plateau. Nothing exists until a test
// calls start(), so a test that needs a file absent removes it from dir first. Warnings, errors
// and modal boxes end up in recorder, where the tests count them.
class MainWindow : public WindowTest {
protected:
    // Sends the key to the focused widget when that belongs to this window, otherwise to the
    // window itself. Focus may be nowhere or in another window, and the key must still arrive
    // here.
    void key(int k, Qt::KeyboardModifiers mods = {}) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window.get() ? focus : window.get(),
                        static_cast<Qt::Key>(k), mods);
    }
    // Rows and pawns both count from 1. The board must exist: Plateau is null after a failed start
    // and after the window closes.
    static TAllum& pion(int ligne, int i) { return *Plateau->Lignes[ligne]->Allums[i]; }
    // The point is in the pawn's own coordinates. A click on a free pawn selects it and a second
    // click frees it again.
    static void clic(TAllum& a) { QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(16, 16)); }
    // Selects the first n pawns left in a row and validates with F5.
    void jouer(int ligne, int n) {
        // The index walks the row while pris counts only the pawns clicked, so pawns removed or
        // already selected are passed over. After three pawns are taken from row 5, jouer(5, 1)
        // clicks pawn 4. The row must still hold n free pawns, as nothing else ends the loop.
        for (int i = 1, pris = 0; pris < n; ++i)
            if (pion(ligne, i).Etat == eaLibre) {
                clic(pion(ligne, i));
                ++pris;
            }
        key(Qt::Key_F5);
    }
    QString caption() const { return window->windowTitle(); }
    // Counts the boards among the window's direct children, which shows a board left behind by an
    // earlier game even though Plateau points only to the latest.
    int boards() const {
        int n = 0;
        for (QObject* child : window->children())
            n += dynamic_cast<TPlateau*>(child) != nullptr;
        return n;
    }

    ProgramDir dir{true, true};
    Recorder recorder;
};

TEST_F(MainWindow, StartState) {
    start();
    EXPECT_EQ(Accueil, window.get());
    ASSERT_NE(Plateau, nullptr);
    EXPECT_EQ(Plateau->NbLignes, 5);
    EXPECT_EQ(window->BoxFormes->currentIndex(), 1);
    EXPECT_EQ(window->BoxFormes->currentText(), QStringLiteral("Balles"));
    EXPECT_EQ(window->TypesJoueurs[1], tjHumain);
    EXPECT_EQ(window->TypesJoueurs[2], tjHumain);
    EXPECT_TRUE(window->B_1_humain->isChecked());
    EXPECT_TRUE(window->B_2_humain->isChecked());
    EXPECT_FALSE(window->M_ChangeCouleur->isChecked());
    EXPECT_EQ(window->Joueur, 1);
    EXPECT_EQ(window->Tour, 1);
    EXPECT_EQ(window->size(), QSize(500, 378));
    // The board starts under the 28 pixels of the bars and fills the rest: 28 + 350 gives the
    // window's height of 378.
    EXPECT_EQ(Plateau->geometry(), QRect(0, 28, 500, 350));
    EXPECT_TRUE(window->B_Jouer->isEnabled());
    EXPECT_EQ(caption(), QStringLiteral("Pionnade [Tour 1 : Joueur 1]"));
    EXPECT_EQ(window->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(window->B_Options->menu(), window->PopupMenu1);
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
    // Looked up by object name, not by member, so renaming an object breaks this check even when
    // the pointer to it is still good.
    for (const char* name :
         {"B_Nouveau",   "B_Jouer",     "B_Quitter",  "B_About",         "B_Options",
          "BoxNbLignes", "BoxFormes",   "PopupMenu1", "M_ChangeCouleur", "Joueur11",
          "Joueur21",    "B_1_humain",  "B_1_pc",     "B_1_pc_bete",     "B_2_humain",
          "B_2_pc",      "B_2_pc_bete", "Langue1",    "ToolBar1",        "CoolBar1"})
        EXPECT_NE(window->findChild<QObject*>(QLatin1String(name)), nullptr) << name;
}

// The tool bar's buttons show their pictures from the start; the sub-menus' pictures are
// decoded when the options menu first opens, and each is there from then on.
TEST_F(MainWindow, EveryPictureIsThereWhenItShows) {
    start();
    for (QToolButton* bouton : {window->B_Nouveau, window->B_Jouer, window->B_Quitter,
                                window->B_About, window->B_Options})
        EXPECT_FALSE(bouton->icon().isNull()) << bouton->objectName().toStdString();
    // Emitted by hand: the signal is what triggers the decoding, and opening the menu for real
    // would block the test.
    emit window->PopupMenu1->aboutToShow();
    for (QMenu* menu : {window->Joueur11, window->Joueur21, window->Langue1})
        EXPECT_FALSE(menu->icon().isNull()) << menu->objectName().toStdString();
    // Equal cache keys mean that the menu's icon shares its data with entry 5 of the list, which a
    // separately decoded copy of the same picture would not.
    EXPECT_EQ(window->Joueur11->icon().cacheKey(), window->ImageList1[5].cacheKey());
    // The window's icon, once its first frame is painted.
    QPaintEvent peinture(window->rect());
    // The paint event is sent directly, then the event loop runs once, so that work queued by the
    // painting is done before the icon is checked.
    QCoreApplication::sendEvent(window.get(), &peinture);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(MainWindow, WithoutLanguageTheDesignTextsStand) {
    dir.remove(QStringLiteral("0.nlg"));
    dir.remove(QStringLiteral("1.nlg"));
    dir.remove(QStringLiteral("2.nlg"));
    dir.remove(QStringLiteral("3.nlg"));
    start();
    // The design caption, shown as a format without placeholders.
    EXPECT_EQ(caption(), QStringLiteral("Pionnade"));
    EXPECT_EQ(window->FormatTitre, QStringLiteral("Pionnade"));
    // The first shape reads "Boules" here, the text set in the design, and the choice is not the
    // "Balles" that a start with the French file gives.
    EXPECT_EQ(window->BoxFormes->currentText(), QStringLiteral("Boules"));
    // Exactly one message: the failure is reported once and the start goes on to build the board.
    EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("Menu index out of range.")});
    ASSERT_NE(Plateau, nullptr);
}

TEST_F(MainWindow, RowCountChoiceStartsANewGameOfThatSize) {
    start();
    clic(pion(5, 1));
    // QComboBox emits activated only for a choice by the user, so setting the index leaves the 5
    // rows alone. The test emits the signal itself to stand for that choice; index 6 then gives 9
    // rows, the index plus 3.
    window->BoxNbLignes->setCurrentIndex(6); // set by the program: no new game
    EXPECT_EQ(Plateau->NbLignes, 5);
    emit window->BoxNbLignes->activated(6);
    EXPECT_EQ(Plateau->NbLignes, 9);
    EXPECT_EQ(window->size(), QSize(900, 578));
    EXPECT_EQ(window->Tour, 1);
    EXPECT_EQ(window->Joueur, 1);
    // The pawn selected before the change does not carry over to the new game.
    EXPECT_EQ(Plateau->NbClics, 0);
    // Each row adds 100 to the width and 50 to the height. With n rows the window is 100n wide and
    // 28 + 50(n + 2) high: 3 rows give 300 by 278, 9 rows give 900 by 578.
    const int sizes[7][2] = {{300, 278}, {400, 328}, {500, 378}, {600, 428},
                             {700, 478}, {800, 528}, {900, 578}};
    for (int i = 0; i < 7; ++i) {
        window->BoxNbLignes->setCurrentIndex(i);
        emit window->BoxNbLignes->activated(i);
        EXPECT_EQ(window->size(), QSize(sizes[i][0], sizes[i][1]));
    }
    // However many games were started above, a single board remains, so each new game has to
    // remove the one before it.
    EXPECT_EQ(boards(), 1);
}

TEST_F(MainWindow, ShapeChangeKeepsTheGame) {
    start();
    window->FormatTitre = QStringLiteral("T%d J%d");
    jouer(5, 2);
    // Leaves three kinds of pawn to compare after the change: removed in row 5, selected and free
    // in row 4. The selected one must come back with the new shape's second picture, the free one
    // with its first.
    clic(pion(4, 1));
    window->BoxFormes->setCurrentIndex(3);
    emit window->BoxFormes->activated(3);
    EXPECT_EQ(window->Tour, 2);
    EXPECT_EQ(window->Joueur, 2);
    EXPECT_EQ(pion(4, 1).Etat, eaSelectionne);
    EXPECT_EQ(pion(5, 1).Etat, eaRetire);
    EXPECT_EQ(pion(4, 1).picture().image(), QImage(dir.path() + "res/tetra_orange2.bmp"));
    EXPECT_EQ(pion(4, 2).picture().image(), QImage(dir.path() + "res/tetra_orange1.bmp"));
}

TEST_F(MainWindow, TurnsAndCaption) {
    start();
    window->FormatTitre = QStringLiteral("Pionnade [Tour %d : Joueur %d]");
    jouer(5, 3);
    EXPECT_EQ(caption(), QStringLiteral("Pionnade [Tour 2 : Joueur 2]"));
    // The last of 5 rows starts with 9 pawns, so taking 3 leaves 6.
    EXPECT_EQ(Plateau->Lignes[5]->NbRestants(), 6);
    jouer(1, 1);
    EXPECT_EQ(caption(), QStringLiteral("Pionnade [Tour 3 : Joueur 1]"));
}

// A game that is not normal Nim says so at the head of the caption, which a small board
// cuts at its end; the rule's item changes it at once.
TEST_F(MainWindow, TheRuleInTheCaption) {
    start();
    window->M_Misere->trigger();
    ASSERT_TRUE(window->Jeu->Misere());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Misère - Pionnade [Tour 1 : Joueur 1]"));
    window->M_Misere->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pionnade [Tour 1 : Joueur 1]"));
}

TEST_F(MainWindow, ValidationWithoutSelectionWarnsAndChangesNothing) {
    start();
    window->TexteAucunPion = QStringLiteral("Aucun pion sélectionné");
    key(Qt::Key_F5);
    // Selecting and unselecting the same pawn brings the selection back to nothing, so the button
    // must warn just as F5 did on the untouched board.
    clic(pion(3, 1));
    clic(pion(3, 1)); // selected, then unselected
    window->B_Jouer->click();
    ASSERT_EQ(recorder.messages.size(), 2u);
    for (const auto& m : recorder.messages) {
        EXPECT_EQ(m.kind, platform::MessageKind::Warning);
        EXPECT_EQ(m.title, QStringLiteral("Avertissement")); // the French file's title
        EXPECT_EQ(m.text, QStringLiteral("Aucun pion sélectionné"));
    }
    EXPECT_EQ(window->Tour, 1);
    EXPECT_EQ(window->Joueur, 1);
}

TEST_F(MainWindow, GameWonByPlayerTwoAtMoveSix) {
    start();
    window->FormatTitre = QStringLiteral("T%d J%d");
    window->BoxNbLignes->setCurrentIndex(0);
    emit window->BoxNbLignes->activated(0);
    std::vector<int> annonce;
    window->TexteAucunPion = QStringLiteral("rien");
    dialogues::gagnant().TexteGagnant = QStringLiteral("%d/%d");
    // Runs while the winner's box is up, the only moment to see what it announces: the player and
    // turn of the last move, before anything resets them.
    recorder.onModal = [&](QDialog& d) {
        EXPECT_EQ(&d, GagnantWindow);
        EXPECT_TRUE(window->B_Jouer->isEnabled()); // disabled once the dialog is closed
        annonce = {window->Joueur, window->Tour};
    };
    // Row and number for each move, from 1, 3, 5: after the two moves in row 3 the rows hold 1, 3,
    // 0, then 1, 2, 0, then 1, 1, 0, then 0, 1, 0, then nothing. The sixth move is player 2's, and
    // taking the last pawn wins.
    const int coups[6][2] = {{3, 4}, {3, 1}, {2, 1}, {2, 1}, {1, 1}, {2, 1}};
    for (const auto& c : coups)
        jouer(c[0], c[1]);
    EXPECT_EQ(annonce, (std::vector<int>{2, 6}));
    EXPECT_EQ(recorder.modals.size(), 1u);
    EXPECT_FALSE(window->B_Jouer->isEnabled());
    // The winning move does not pass the turn, so the caption stays on turn 6 and player 2.
    EXPECT_EQ(caption(), QStringLiteral("T6 J2"));
    EXPECT_EQ(Plateau->NbLignesRestantes(), 0);

    // After the end: F5 warns, the disabled button does nothing, F2 starts again.
    key(Qt::Key_F5);
    // F5 does not go through the button, so it still validates after the end and finds nothing
    // selected.
    EXPECT_EQ(recorder.texts(), QStringList{QStringLiteral("rien")});
    window->B_Jouer->click();
    EXPECT_EQ(recorder.messages.size(), 1u);
    key(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_TRUE(window->B_Jouer->isEnabled());
    EXPECT_EQ(window->Joueur, 1);
    EXPECT_EQ(window->Tour, 1);
    EXPECT_EQ(Plateau->NbLignesRestantes(), 3);
}

TEST_F(MainWindow, ColourSetFollowsThePlayerWhenToggled) {
    start();
    window->M_ChangeCouleur->trigger();
    EXPECT_TRUE(window->M_ChangeCouleur->isChecked());
    const QImage bleue(dir.path() + "res/boule_bleue.bmp"),
        verte(dir.path() + "res/boule_verte.bmp");
    // Pawn 9 is at the far end of the row and jouer takes from the start, so it stays free through
    // the three moves below and its picture shows the colour set in use.
    EXPECT_EQ(pion(5, 9).picture().image(), bleue); // player 1: set 2
    jouer(5, 1);
    EXPECT_EQ(pion(5, 9).picture().image(), verte); // player 2: set 1
    jouer(5, 1);
    EXPECT_EQ(pion(5, 9).picture().image(), bleue);
    window->M_ChangeCouleur->trigger(); // off: the next move sets colour set 2
    EXPECT_FALSE(window->M_ChangeCouleur->isChecked());
    // This move gives the turn to player 2, who would get the green set with the option on. Blue
    // here shows that the set no longer follows the player.
    jouer(5, 1);
    EXPECT_EQ(pion(5, 9).picture().image(), bleue);
    EXPECT_EQ(Plateau->Couleur(), 2);
}

TEST_F(MainWindow, FunctionKeysWithAnyModifiers) {
    start();
    window->FormatTitre = QStringLiteral("T%d J%d");
    const Qt::KeyboardModifiers toutes[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                            Qt::AltModifier,
                                            Qt::ShiftModifier | Qt::ControlModifier};
    for (auto mods : toutes) {
        // The F2 at the end of each pass puts a new board in place, so pawn 1 of row 5 is free to
        // be selected again on the next one.
        clic(pion(5, 1));
        const int tour = window->Tour;
        key(Qt::Key_F5, mods);
        EXPECT_EQ(window->Tour, tour + 1);
        key(Qt::Key_F2, mods);
        EXPECT_EQ(window->Tour, 1);
    }
    // F1 shows the about box, except with Shift alone, which shows the hint.
    const Qt::KeyboardModifiers apropos[] = {Qt::NoModifier, Qt::ControlModifier, Qt::AltModifier,
                                             Qt::ShiftModifier | Qt::ControlModifier};
    for (auto mods : apropos)
        key(Qt::Key_F1, mods);
    EXPECT_EQ(recorder.modals, std::vector<QDialog*>(4, AboutBoxWindow));
    EXPECT_TRUE(recorder.messages.empty());
    // The hint is a message and not a modal box, so it is counted in messages, which was empty
    // until now.
    key(Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].kind, platform::MessageKind::Information);
    EXPECT_EQ(recorder.messages[0].title, QStringLiteral("Information"));
}

TEST_F(MainWindow, KeysStillReachTheFocusedControl) {
    start();
    window->BoxFormes->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), window->BoxFormes);
    // Down is no command of the window, so it has to get through to the list, which moves from
    // shape 1 to shape 2.
    key(Qt::Key_Down);
    EXPECT_EQ(window->BoxFormes->currentIndex(), 2);
    key(Qt::Key_F2); // handled once, not once per parent
    EXPECT_EQ(window->Tour, 1);
    EXPECT_EQ(Plateau->NbLignes, 5);
}

TEST_F(MainWindow, KeyOpeningAModalBoxIsHandledOnce) {
    start();
    window->BoxNbLignes->setCurrentIndex(0);
    emit window->BoxNbLignes->activated(0);
    window->BoxFormes->setFocus();
    QApplication::processEvents();
    // Rows 1 and 2 are emptied, leaving the 5 pawns of row 3 for the winning move, which is
    // selected by hand below so that its F5 can be sent separately.
    jouer(1, 1);
    jouer(2, 3);
    // While the box is up the window loses the activation; F5 then goes on from the
    // focused list to its parents, and must not be taken for a second key.
    recorder.onModal = [](QDialog&) { QApplication::setActiveWindow(nullptr); };
    for (int i = 1; i <= 5; ++i)
        clic(pion(3, i));
    // Sent straight to the list and not through key(), which would follow the focus. Were F5
    // handled a second time, it would find nothing selected and add a warning, which the empty
    // message list rules out.
    QTest::keyClick(window->BoxFormes, Qt::Key_F5);
    EXPECT_EQ(recorder.modals.size(), 1u);
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

TEST_F(MainWindow, BadCaptionFormatFailsAtEveryTurnAndTheGameGoesOn) {
    start();
    // Three ways for the format not to fit the two whole numbers, turn and player: a text is asked
    // for, a third value is asked for, a real number is asked for. Each is set after the start, so
    // only the next turn meets it.
    for (const char* format : {"%s", "%d%d%d", "%f"}) {
        recorder.messages.clear();
        window->FormatTitre = QLatin1String(format);
        const int joueur = window->Joueur;
        jouer(5, 1);
        ASSERT_EQ(recorder.messages.size(), 1u) << format;
        EXPECT_EQ(recorder.messages[0].kind, platform::MessageKind::Error);
        EXPECT_EQ(recorder.messages[0].title, QStringLiteral("Nim"));
        // The turn has passed in spite of the error, so a caption that cannot be written does not
        // hold up the game.
        EXPECT_NE(window->Joueur, joueur);
    }
}

TEST_F(MainWindow, MissingCursorLeavesTheDefaultCursorSilently) {
    dir.remove(QStringLiteral("res/hand.cur"));
    start();
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_FALSE(platform::Cursors::get(1).has_value());
    // Without a cursor of its own the pawn shows its parent's, as Qt widgets do.
    EXPECT_FALSE(pion(1, 1).testAttribute(Qt::WA_SetCursor));
    // One missing file does not stop the other cursors from loading.
    EXPECT_TRUE(platform::Cursors::get(2).has_value());
}

TEST_F(MainWindow, PawnsTakeTheHandCursor) {
    start();
    ASSERT_TRUE(platform::Cursors::get(1).has_value());
    EXPECT_TRUE(pion(1, 1).testAttribute(Qt::WA_SetCursor));
    // BitmapCursor is Qt's shape for a cursor made from a picture, so this tells the loaded file
    // from Qt's built-in hand.
    EXPECT_EQ(pion(1, 1).cursor().shape(), Qt::BitmapCursor);
}

TEST_F(MainWindow, MissingPawnPictureLeavesNoBoardAndNothingCrashes) {
    dir.remove(QStringLiteral("res/boule_rouge.bmp"));
    start();
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text,
              QStringLiteral("Cannot open file ") + dir.path() + "res/boule_rouge.bmp.");
    EXPECT_EQ(Plateau, nullptr);
    // From here on each command runs with Plateau null, so every handler called must check for it.
    key(Qt::Key_F5);
    key(Qt::Key_F1, Qt::ShiftModifier);
    emit window->BoxFormes->activated(2);
    window->B_1_pcClick();
    window->B_1_humainClick();
    key(Qt::Key_F2); // fails again, reported again
    // One message from the start and one from F2, so F5 and Shift+F1 added none; with a board, the
    // first would warn that nothing is selected and the second would show the hint.
    EXPECT_EQ(recorder.messages.size(), 2u);
    // The board that failed to load must not stay behind as a child of the window.
    EXPECT_EQ(boards(), 0);
}

TEST_F(MainWindow, CloseDestroysTheBoard) {
    start();
    // Closing does the clearing itself: the window object is still alive afterwards, as the read
    // of its Langues member below needs.
    window->close();
    EXPECT_EQ(Plateau, nullptr);
    EXPECT_EQ(window->Langues, nullptr);
}

} // namespace
