// Playing with the keyboard alone, and the board as assistive technology sees it: the
// board's focus at each game, Tab between it and the tool bar, the arrow keys over the
// pawns left, Space and Enter, and the names, states and events of Qt's accessibility
// interface.
#include "TestSupport.h"
#include "WindowTest.h"
#include "board/Accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <utility>
#include <vector>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

class Keyboard : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        start();
        QApplication::processEvents();
    }
    void key(int k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), mods);
    }
    static TAllum& pion(int ligne, int i) { return *Plateau->Lignes[ligne]->Allums[i]; }
    // The row and number of the focused pawn.
    static std::pair<int, int> focus() {
        const TAllum* p = Plateau->PionFocus();
        return p ? std::pair{p->Ligne().Numero(), p->Numero()} : std::pair{0, 0};
    }

    ProgramDir dir{true, true};
    Recorder recorder;
};

TEST_F(Keyboard, BoardTakesTheFocusAtEachGameAndTabReachesTheToolBar) {
    EXPECT_EQ(QApplication::focusWidget(), Plateau);
    QWidget* chaine[] = {
        window->B_Nouveau, window->BoxNbLignes, window->BoxFormes, window->B_Options,
        window->B_Jouer,   window->B_About,     window->B_Quitter, Plateau};
    for (QWidget* attendu : chaine) {
        key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), attendu) << attendu->objectName().toStdString();
    }
    key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), window->B_Quitter);
    window->B_Nouveau->setFocus();
    key(Qt::Key_F2);
    EXPECT_EQ(QApplication::focusWidget(), Plateau);
}

TEST_F(Keyboard, ArrowsWalkThePawnsLeftSpaceSelectsEnterValidates) {
    window->FormatTitre = QStringLiteral("T%d J%d");
    const QRect avant = Plateau->Lignes[3]->geometry();
    EXPECT_EQ(focus(), (std::pair{1, 1}));
    EXPECT_FALSE(Plateau->FocusVisible()); // drawn once the keyboard moves it
    // Rows are shifted: pawn i of a row stands above pawn i + 1 of the next.
    const std::pair<int, std::pair<int, int>> pas[] = {
        {Qt::Key_Down, {2, 2}},  {Qt::Key_Down, {3, 3}}, {Qt::Key_Right, {3, 4}},
        {Qt::Key_Up, {2, 3}},    {Qt::Key_Up, {1, 1}},   {Qt::Key_Up, {1, 1}},
        {Qt::Key_Left, {1, 1}},  {Qt::Key_Down, {2, 2}}, {Qt::Key_Right, {2, 3}},
        {Qt::Key_Right, {2, 3}}, {Qt::Key_Down, {3, 4}},
    };
    for (const auto& [touche, attendu] : pas) {
        key(touche);
        EXPECT_EQ(focus(), attendu) << touche;
    }
    EXPECT_TRUE(Plateau->FocusVisible());
    EXPECT_EQ(Plateau->Lignes[3]->geometry(), avant); // the focus moves nothing

    key(Qt::Key_Space);
    key(Qt::Key_Right);
    key(Qt::Key_Space);
    key(Qt::Key_Space); // unselected again
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_Space);
    EXPECT_EQ(pion(3, 3).Etat, eaSelectionne);
    EXPECT_EQ(pion(3, 4).Etat, eaSelectionne);
    EXPECT_EQ(pion(3, 5).Etat, eaLibre);
    key(Qt::Key_Return);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("T2 J2"));
    EXPECT_EQ(Plateau->Lignes[3]->NbRestants(), 3);
    // The focused pawn went: the nearest left in its row takes the focus, and the walk
    // skips the pawns taken.
    EXPECT_EQ(focus(), (std::pair{3, 2}));
    key(Qt::Key_Right);
    EXPECT_EQ(focus(), (std::pair{3, 5}));
    key(Qt::Key_Space);
    key(Qt::Key_Enter);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("T3 J1"));
    // Enter elsewhere does not validate.
    pion(1, 1).Selectionner();
    window->BoxFormes->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("T3 J1"));
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(Keyboard, FocusLeavesEmptiedRows) {
    key(Qt::Key_Space);
    key(Qt::Key_Return);                   // row 1 is empty now
    EXPECT_EQ(focus(), (std::pair{2, 2})); // the pawn below it
    key(Qt::Key_Up);
    EXPECT_EQ(focus(), (std::pair{2, 2}));
    for (int i = 0; i < 3; ++i)
        pion(2, i + 1).Selectionner();
    key(Qt::Key_Return);
    EXPECT_EQ(focus(), (std::pair{3, 3}));
    key(Qt::Key_Up);
    EXPECT_EQ(focus(), (std::pair{3, 3}));
}

TEST_F(Keyboard, AccessibleNamesAndStates) {
    QAccessibleInterface* p = QAccessible::queryAccessibleInterface(&pion(3, 2));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->role(), QAccessible::CheckBox);
    EXPECT_EQ(p->text(QAccessible::Name), QStringLiteral("Ligne 3, pion 2"));
    EXPECT_FALSE(p->state().checked);
    EXPECT_FALSE(p->state().focused);
    p->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(pion(3, 2).Etat, eaSelectionne);
    EXPECT_EQ(p->text(QAccessible::Name), QStringLiteral("Ligne 3, pion 2, sélectionné"));
    EXPECT_TRUE(p->state().checked);

    QAccessibleInterface* ligne = QAccessible::queryAccessibleInterface(Plateau->Lignes[3]);
    EXPECT_EQ(ligne->text(QAccessible::Name), QStringLiteral("Ligne 3, 5 pions"));
    QAccessibleInterface* ligne1 = QAccessible::queryAccessibleInterface(Plateau->Lignes[1]);
    EXPECT_EQ(ligne1->text(QAccessible::Name), QStringLiteral("Ligne 1, 1 pion"));
    QAccessibleInterface* plateau = QAccessible::queryAccessibleInterface(Plateau);
    EXPECT_EQ(plateau->text(QAccessible::Name), QStringLiteral("Plateau"));
    EXPECT_EQ(plateau->text(QAccessible::Description),
              QStringLiteral("Tour 1 : au joueur 1 de jouer"));
    EXPECT_EQ(plateau->focusChild(), QAccessible::queryAccessibleInterface(&pion(1, 1)));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&pion(1, 1))->state().focused);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(window->B_Nouveau)->text(QAccessible::Name),
              QStringLiteral("Nouvelle partie (F2)"));
    // A list's name is its current item; its tool tip describes it.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(window->BoxFormes)->text(QAccessible::Description),
        QStringLiteral("Forme des pions"));

    // In English, and with a bad format, which a screen reader gets as it is.
    window->findChild<QAction*>(QStringLiteral("M_NLG1"))->trigger();
    EXPECT_EQ(p->text(QAccessible::Name), QStringLiteral("Row 3, pawn 2, selected"));
    EXPECT_EQ(ligne1->text(QAccessible::Name), QStringLiteral("Row 1, 1 pawn"));
    EXPECT_EQ(plateau->text(QAccessible::Description), QStringLiteral("Move 1: player 1 to play"));
    Plateau->Textes.Ligne = QStringLiteral("%s");
    EXPECT_EQ(ligne->text(QAccessible::Name), QStringLiteral("%s"));
}

TEST_F(Keyboard, TurnsStatesAndFocusAreAnnounced) {
    window->findChild<QAction*>(QStringLiteral("M_NLG1"))->trigger();
    std::vector<std::pair<QAccessible::Event, QObject*>> evenements;
    {
        const platform::ScopedOverride ecoute(&setAccessibleHook, [&](QAccessibleEvent& e) {
            evenements.push_back({e.type(), e.object()});
        });
        key(Qt::Key_Right);
        key(Qt::Key_Space);
        key(Qt::Key_Return);
    }
    const auto vu = [&](QAccessible::Event type, QObject* objet) {
        return std::count(evenements.begin(), evenements.end(), std::pair{type, objet}) > 0;
    };
    EXPECT_TRUE(vu(QAccessible::Focus, &pion(1, 1)));
    EXPECT_TRUE(vu(QAccessible::StateChanged, &pion(1, 1)));
    EXPECT_TRUE(vu(QAccessible::NameChanged, &pion(1, 1)));
    EXPECT_TRUE(vu(QAccessible::DescriptionChanged, Plateau));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Plateau)->text(QAccessible::Description),
              QStringLiteral("Move 2: player 2 to play"));
}

// The tool bar's actions run from the event loop, as a click does: the caller
// has its answer before a move ends the game in a modal dialog, or a menu opens. (Qt's own
// interface of a button whose menu opens at once offers ShowMenu and does nothing.)
TEST_F(Keyboard, ToolBarActionsRunFromTheEventLoop) {
    QAccessibleInterface* jouer = QAccessible::queryAccessibleInterface(window->B_Jouer);
    ASSERT_NE(jouer, nullptr);
    EXPECT_EQ(jouer->role(), QAccessible::PushButton);
    EXPECT_EQ(jouer->text(QAccessible::Name), QStringLiteral("Jouer (F5)"));
    ASSERT_EQ(jouer->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    pion(1, 1).Selectionner();
    jouer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->Tour, 1);
    QApplication::processEvents();
    EXPECT_EQ(window->Tour, 2);

    QAccessibleInterface* options = QAccessible::queryAccessibleInterface(window->B_Options);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->role(), QAccessible::ButtonMenu);
    EXPECT_EQ(options->text(QAccessible::Name), QStringLiteral("Options"));
    EXPECT_TRUE(options->state().hasPopup);
    ASSERT_EQ(options->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::showMenuAction()});
    // The menu runs its own loop; it closes itself once open.
    int ouvertures = 0;
    QObject::connect(window->PopupMenu1, &QMenu::aboutToShow, window->PopupMenu1, [&] {
        ++ouvertures;
        QTimer::singleShot(0, window->PopupMenu1, &QMenu::close);
    });
    options->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_EQ(ouvertures, 0); // the caller has its answer before the menu opens
    QApplication::processEvents();
    EXPECT_EQ(ouvertures, 1);
    EXPECT_TRUE(recorder.messages.empty());
}

// A screen reader speaks a shown notification wherever the focus is: every new turn is
// one, named after it, whatever brought it, and so is the end of the game.
TEST_F(Keyboard, EveryNewTurnAndTheEndAreShownAsANotification) {
    QStringList annonces;
    const AccessibleHook avant = setAccessibleHook([&](QAccessibleEvent& e) {
        QAccessibleInterface* objet = e.accessibleInterface();
        if (e.type() == QAccessible::ObjectShow && objet &&
            objet->role() == QAccessible::Notification)
            annonces << objet->text(QAccessible::Name);
    });
    const auto entendu = [&] { return std::exchange(annonces, {}); };
    const QString tour1 = QStringLiteral("Tour 1 : au joueur 1 de jouer");
    const QString tour2 = QStringLiteral("Tour 2 : au joueur 2 de jouer");

    window->BoxNbLignes->setCurrentIndex(0); // 3 rows
    key(Qt::Key_F2);
    EXPECT_EQ(entendu(), QStringList{tour1});
    pion(3, 1).Selectionner();
    key(Qt::Key_F5);
    EXPECT_EQ(entendu(), QStringList{tour2});
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(entendu(), QStringList{tour1});
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(entendu(), QStringList{tour2});
    for (int i = 2; i <= 5; ++i)
        pion(3, i).Selectionner();
    key(Qt::Key_F5);
    EXPECT_EQ(entendu(), QStringList{QStringLiteral("Tour 3 : au joueur 1 de jouer")});
    // The end in the language's own words, those of the end-of-game dialog.
    window->findChild<QAction*>(QStringLiteral("M_NLG1"))->trigger();
    for (int i = 1; i <= 3; ++i)
        pion(2, i).Selectionner();
    key(Qt::Key_F5);
    pion(1, 1).Selectionner();
    key(Qt::Key_F5);
    EXPECT_EQ(entendu(), (QStringList{QStringLiteral("Move 4: player 2 to play"),
                                      QStringLiteral("Player 2 won in 4 moves!")}));
    EXPECT_EQ(recorder.modals.size(), 1u);
    setAccessibleHook(avant);
}

} // namespace
