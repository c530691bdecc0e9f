// The moves of the game in the teaching view: one line per move with its verdict, the
// first thrown-away win marked, where the game was decided as the view's description;
// the list after undo, redo, a new game, a rule and a language; a line activated takes the
// game back through the undo, stopping at a human's turn against each computer; the view
// placed clear of the tool bar and the board.
#include "PlayingWindowTest.h"
#include "board/ListeCoups.h"
#include "board/TextesRevue.h"
#include "game/GenresJoueurs.h"
#include "game/Strategie.h"
#include "main/PlaceEnseignement.h"
#include "platform/app/Random.h"
#include "platform/io/IniFile.h"
#include "platform/io/ScopedOverride.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

class ReviewList : public PlayingWindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        start();
        QTest::keyClick(Plateau, Qt::Key_F3);
        ASSERT_NE(vue(), nullptr);
    }
    TEnseignement* vue() const { return window->Enseignement; }
    TListeCoups& liste() const { return *vue()->ListeCoups(); }
    // What assistive technology reads of the list: its items' names.
    QStringList noms() const {
        QStringList noms;
        QAccessibleInterface* corps = QAccessible::queryAccessibleInterface(liste().widget());
        EXPECT_EQ(corps->role(), QAccessible::List);
        for (int i = 0; i < corps->childCount(); ++i) {
            EXPECT_EQ(corps->child(i)->role(), QAccessible::ListItem);
            noms << corps->child(i)->text(QAccessible::Name);
        }
        return noms;
    }
    // The accessible action of line i (from 1), as a screen reader would press it.
    void activer(int i) {
        QAccessibleInterface* ligne = QAccessible::queryAccessibleInterface(liste().Ligne(i - 1));
        ASSERT_NE(ligne, nullptr);
        ASSERT_TRUE(ligne->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        ligne->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // One pawn from the first row that has any.
    void jouerUn() {
        for (int i = 1; i <= window->Jeu->NbLignes(); ++i)
            if (window->Jeu->NbRestants(i) > 0) {
                jouer(i, 1);
                return;
            }
    }
    int joues() const { return int(window->Jeu->Historique().Joues().size()); }

    platform::ScopedOverride<platform::Application::WaitHook> attente_{
        &platform::Application::setWaitHook, [](int, const std::function<void()>&) {}};
    platform::ScopedOverride<platform::Random::Clock> horloge_{&platform::Random::setClock,
                                                               [] { return 4242u; }};
};

// 1 3 5 7 9: the 9 (wins), the 7; 1 3 5: 3 of the 5, then 2 of the 3; on 1 1 2, one of
// the 2 leaves 1 1 1 and throws the win away (the 2 wins), under the normal rule only.
const std::pair<int, int> UneErreur[] = {{5, 9}, {4, 7}, {3, 3}, {2, 2}, {3, 1}};

TEST_F(ReviewList, LinesFollowUndoRedoRuleLanguageAndNewGame) {
    EXPECT_EQ(vue()->ListeCoups(), nullptr); // no move yet
    for (const auto& [ligne, nombre] : UneErreur)
        jouer(ligne, nombre);
    EXPECT_TRUE(liste().isVisible());
    EXPECT_EQ(noms(),
              QStringList({u8("1. Joueur 1 (Humain) — ligne 5, prend 9 — coup gagnant"),
                           u8("2. Joueur 2 (Humain) — ligne 4, prend 7 — aucun coup gagnant "
                              "n'existait"),
                           u8("3. Joueur 1 (Humain) — ligne 3, prend 3 — coup gagnant"),
                           u8("4. Joueur 2 (Humain) — ligne 2, prend 2 — aucun coup gagnant "
                              "n'existait"),
                           u8("5. Joueur 1 (Humain) — ligne 3, prend 1 — laisse la victoire : il "
                              "fallait ligne 3, prendre 2 (première victoire laissée)")}));
    EXPECT_TRUE(liste().Lignes()[4].Marque);
    EXPECT_FALSE(liste().Lignes()[0].Marque);

    // The move taken back stays, as not yet played.
    QTest::keyClick(Plateau, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(noms().size(), 5);
    EXPECT_TRUE(liste().Lignes()[4].AVenir);
    EXPECT_FALSE(liste().Lignes()[3].AVenir);
    EXPECT_TRUE(noms()[4].endsWith(u8("(première victoire laissée) (pas encore joué)")));
    QTest::keyClick(Plateau, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(noms().size(), 5);
    EXPECT_FALSE(liste().Lignes()[4].AVenir);

    // Under misère, 1 1 1 is the win.
    window->M_Misere->trigger();
    EXPECT_TRUE(noms()[4].endsWith(u8("— coup gagnant")));
    window->M_Misere->trigger();

    window->findChild<QAction*>(QStringLiteral("M_NLG1"))->trigger();
    EXPECT_EQ(noms()[4], u8("5. Player 1 (Human) — row 3, takes 1 — throws the win away: row 3, "
                            "take 2 was winning (first win thrown away)"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(liste().widget())->text(QAccessible::Name),
              u8("The moves of the game"));

    window->B_Nouveau->click();
    EXPECT_TRUE(noms().isEmpty());
    EXPECT_FALSE(liste().isVisible());
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

// A person's comment in a record opened is shown with its move, in the language's words,
// and goes with the move when another is played in its place.
TEST_F(ReviewList, ARecordsCommentIsShownWithItsMove) {
    dir.write(QStringLiteral("notes.pionnade"),
              "[Start \"1 3 5\"]\n{before any move} 1. 3:1 {too greedy?} 2. 2:1\n");
    ASSERT_TRUE(window->OuvrirPartie(dir.path() + QStringLiteral("notes.pionnade")));
    ASSERT_EQ(noms().size(), 2);
    EXPECT_TRUE(noms()[0].endsWith(u8(" — note : « too greedy? »"))) << noms()[0].toStdString();
    EXPECT_FALSE(noms()[1].contains(u8("note")));
    window->findChild<QAction*>(QStringLiteral("M_NLG1"))->trigger();
    EXPECT_TRUE(noms()[0].endsWith(u8(" — note: “too greedy?”"))) << noms()[0].toStdString();

    QTest::keyClick(Plateau, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Plateau, Qt::Key_Z, Qt::ControlModifier);
    jouer(1, 1);
    ASSERT_EQ(noms().size(), 1);
    EXPECT_FALSE(noms()[0].contains(u8("note"))) << noms()[0].toStdString();
}

TEST_F(ReviewList, TheEndSentenceSaysWhereTheGameWasDecided) {
    struct Cas {
        std::vector<std::pair<int, int>> coups;
        bool misere;
        const char* phrase;
    };
    const Cas cas[] = {
        {{{5, 9}, {4, 7}, {3, 3}, {2, 2}, {3, 1}, {1, 1}, {2, 1}, {3, 1}},
         false,
         "Joueur 1 tenait la victoire depuis le coup 1 et l'a laissée au coup 5 (ligne 3, prendre "
         "1 ; il fallait ligne 3, prendre 2)."},
        {{{5, 9}, {4, 7}, {3, 3}, {2, 2}, {3, 1}, {1, 1}, {2, 1}, {3, 1}},
         true,
         "Joueur 1 a tenu la victoire du coup 1 jusqu'à la fin : aucun coup ne l'a laissée."},
        // Player 1 throws the win away at once, then player 2 does, at once too.
        {{{5, 1}, {5, 7}, {1, 1}, {4, 7}, {3, 3}, {2, 3}, {3, 1}, {3, 1}, {5, 1}},
         false,
         "Joueur 2 a laissé au coup 2 la victoire qu'il tenait (ligne 5, prendre 7 ; il fallait "
         "ligne 5, prendre 8)."},
    };
    for (const Cas& c : cas) {
        window->B_Nouveau->click();
        if (window->Jeu->Misere() != c.misere)
            window->M_Misere->trigger();
        for (const auto& [ligne, nombre] : c.coups)
            jouer(ligne, nombre);
        ASSERT_FALSE(window->B_Jouer->isEnabled()) << c.phrase;
        EXPECT_EQ(vue()->Phrase(), u8(c.phrase));
        EXPECT_EQ(vue()->accessibleDescription(), u8(c.phrase));
    }
}

TEST_F(ReviewList, ALineTakesTheGameBackAndRedoGoesForward) {
    for (const auto& [ligne, nombre] : UneErreur)
        jouer(ligne, nombre);
    jouer(1, 1);
    jouer(2, 1);
    jouer(3, 1); // player 2 takes the last pawn
    ASSERT_FALSE(window->B_Jouer->isEnabled());

    activer(5); // the mistake: back to the position before it
    EXPECT_EQ(joues(), 4);
    EXPECT_EQ(window->Tour, 5);
    EXPECT_EQ(window->Joueur, 1);
    EXPECT_TRUE(window->B_Jouer->isEnabled());
    EXPECT_EQ(noms().size(), 8); // the moves from the mistake on, ahead
    EXPECT_TRUE(liste().Lignes()[4].AVenir);
    EXPECT_FALSE(liste().Lignes()[3].AVenir);
    EXPECT_EQ(vue()->Phrase(), u8("Coup gagnant : sur la ligne 3, prendre 2."));

    // Redo from the view's keys, then back again with Enter on a line and with a click. The
    // list marks where the game stands: a key goes to its last line.
    ASSERT_EQ(vue()->focusWidget(), liste().Ligne(3));
    QTest::keyClick(vue()->focusWidget(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(joues(), 5);
    EXPECT_EQ(vue()->focusWidget(), liste().Ligne(4));
    QApplication::setActiveWindow(vue());
    liste().Ligne(1)->setFocus();
    QTest::keyClick(liste().Ligne(1), Qt::Key_Down);
    ASSERT_EQ(vue()->focusWidget(), liste().Ligne(2));
    QTest::keyClick(vue()->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(joues(), 2);
    QTest::mouseClick(liste().Ligne(0), Qt::LeftButton);
    EXPECT_EQ(joues(), 0);
    // A move ahead: forward to just after it, through redo.
    activer(6);
    EXPECT_EQ(joues(), 6);
    EXPECT_EQ(window->Tour, 7);
    activer(8); // the last: the game over again
    EXPECT_EQ(joues(), 8);
    EXPECT_FALSE(window->B_Jouer->isEnabled());
    activer(1);
    EXPECT_EQ(joues(), 0);
    EXPECT_EQ(noms().size(), 8);

    // Tried again, the win is kept this time.
    for (const auto& [ligne, nombre] : UneErreur)
        if (ligne != 3 || nombre != 1)
            jouer(ligne, nombre);
    jouer(3, 2);
    // A new move drops the moves ahead.
    EXPECT_EQ(noms().size(), 5);
    EXPECT_EQ(liste().Lignes().back().Verdict, TVerdict::Gagne);
    EXPECT_FALSE(liste().Lignes().back().AVenir);
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

// Against a computer, going back to its move stops at the human's turn before it; with the
// computer first, its first move stays.
TEST_F(ReviewList, AgainstEachComputerBackToAHumansTurn) {
    for (const TTypeJoueur genre : {tjPC, tjPCBete, tjPCExpert}) {
        SCOPED_TRACE(int(genre));
        window->B_Nouveau->click();
        window->ChoisirTypeJoueur(1, tjHumain);
        window->ChoisirTypeJoueur(2, genre);
        jouerUn();
        jouerUn();
        ASSERT_EQ(joues(), 4);
        EXPECT_TRUE(liste().Lignes()[1].Texte.startsWith(
            u8("2. Joueur 2 (") + QString::fromUtf8(GenreJoueur(genre).Texte) + u8(") — ")))
            << liste().Lignes()[1].Texte.toStdString();
        activer(4); // the computer's move: back before the human's move 3
        EXPECT_EQ(joues(), 2);
        EXPECT_EQ(window->Joueur, 1);
        activer(2);
        EXPECT_EQ(joues(), 0);
        EXPECT_EQ(window->Tour, 1);

        window->ChoisirTypeJoueur(2, tjHumain);
        window->B_Nouveau->click();
        window->ChoisirTypeJoueur(1, genre); // plays move 1 at once
        jouerUn();
        ASSERT_EQ(joues(), 3);
        activer(1);
        EXPECT_EQ(joues(), 1);
        EXPECT_EQ(window->Joueur, 2);
        window->ChoisirTypeJoueur(1, tjHumain);
    }
}

// The view comes clear of the tool bar and the board: beside the window when there is
// room, moving the window aside if that makes room, and off the tool bar when nothing
// does.
// A kind added to the table has its text in the review with no other edit: the texts are
// as many as the rows, and a sixth kind's line names it, from the language or its own.
TEST(ReviewTexts, EveryKindOfTheTableGetsItsText) {
    EXPECT_EQ(TTextesRevue().Genres.size(), GenresJoueurs.size());
    const std::array<TGenreJoueur, 6> six = {
        GenresJoueurs[0],
        GenresJoueurs[1],
        GenresJoueurs[2],
        GenresJoueurs[3],
        TGenreJoueur{TTypeJoueur(4), "pc_cinq", "pc-five", "MenuJoueurCinq", "PC cinq", CoupExpert},
        TGenreJoueur{TTypeJoueur(5), "pc_six", "pc-six", "MenuJoueurSix", "PC six", CoupExpert},
    };
    testing_support::ProgramDir dossier(false);
    dossier.write(QStringLiteral("9.nlg"), "Test\r\n[AccueilNim]\r\nMenuJoueurSix=Sixth\r\n");
    const platform::IniFile langue(dossier.path() + QStringLiteral("9.nlg"));
    TCoupJuge coup;
    coup.Numero = 1;
    coup.Joueur = 2;
    coup.Genre = TTypeJoueur(5);
    coup.Ligne = 3;
    coup.Nombre = 1;
    const std::pair<const platform::IniFile*, const char*> sources[] = {{&langue, "Sixth"},
                                                                        {nullptr, "PC six"}};
    for (const auto& [source, attendu] : sources) {
        TTextesRevue textes;
        textes.Genres = TextesGenres(six, source);
        ASSERT_EQ(textes.Genres.size(), six.size());
        EXPECT_EQ(textes.Genres[4], u8("PC cinq"));
        EXPECT_TRUE(TexteCoupJuge(textes, coup).startsWith(u8("1. Joueur 2 (%1)").arg(u8(attendu))))
            << TexteCoupJuge(textes, coup).toStdString();
    }
}

TEST(TeachingPlacement, BesideTheWindowElseClearOfTheToolBar) {
    // The main window's frame, centred, with its tool bar strip and rows of pawns.
    struct Fenetre {
        QRect cadre, barre;
        std::vector<QRect> lignes;
    };
    const auto centree = [](QRect ecran, int n) {
        Fenetre f;
        const QSize taille(100 * n, 28 + 50 * n + 100);
        f.cadre = QRect(QPoint(), taille);
        f.cadre.moveCenter(ecran.center());
        f.barre = QRect(f.cadre.topLeft(), QSize(taille.width(), 28));
        for (int i = 1; i <= n; ++i)
            f.lignes.emplace_back(f.cadre.left() + 50 * n - 25 - 42 * (i - 1),
                                  f.cadre.top() + 28 + 50 * i, 42 * (2 * i - 1) + 10, 50);
        return f;
    };
    struct Cas {
        const char* nom;
        QRect ecran;
        int n;
        QSize vue;
        bool fenetreBouge, place, pionsLibres;
    };
    const Cas cas[] = {
        {"1920x1080, 5 rows", {0, 0, 1920, 1080}, 5, {270, 480}, false, true, true},
        // Scale 2 on 1600x1000: 800x500 logical pixels; the window moves aside.
        {"1600x1000 at scale 2", {0, 0, 800, 500}, 5, {270, 440}, true, true, true},
        {"1024x768, 5 rows", {0, 0, 1024, 768}, 5, {250, 500}, false, true, true},
        {"1024x768, 5 rows, a wider view", {0, 0, 1024, 768}, 5, {300, 500}, true, true, true},
        // 9 rows on 1024x768: no room beside, above or below. A short view fits in the
        // corner that the pyramid leaves free under the tool bar; a tall one cannot.
        {"1024x768, 9 rows", {0, 0, 1024, 768}, 9, {270, 330}, false, false, true},
        {"1024x768, 9 rows, a tall view", {0, 0, 1024, 768}, 9, {270, 560}, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Fenetre f = centree(c.ecran, c.n);
        const TPlaceEnseignement p = PlacerEnseignement(c.ecran, f.cadre, f.barre, f.lignes, c.vue);
        const QPoint decalage = p.Fenetre - f.cadre.topLeft();
        EXPECT_EQ(decalage != QPoint(), c.fenetreBouge);
        const QRect vue(p.Vue, c.vue);
        EXPECT_TRUE(c.ecran.contains(vue));
        EXPECT_TRUE(c.ecran.contains(f.cadre.translated(decalage)));
        EXPECT_FALSE(vue.intersects(f.barre.translated(decalage)));
        EXPECT_EQ(!vue.intersects(f.cadre.translated(decalage)), c.place);
        bool pionsLibres = true;
        for (const QRect& ligne : f.lignes)
            pionsLibres = pionsLibres && !vue.intersects(ligne.translated(decalage));
        EXPECT_EQ(pionsLibres, c.pionsLibres);
    }
}

TEST_F(ReviewList, TheViewStaysClearOfTheMainWindowAsItsListGrows) {
    const QRect ecran = window->screen()->availableGeometry();
    for (const auto& [ligne, nombre] : UneErreur) {
        jouer(ligne, nombre);
        EXPECT_FALSE(vue()->frameGeometry().intersects(window->frameGeometry()));
        EXPECT_TRUE(ecran.contains(vue()->frameGeometry()));
    }
}

// A list that fits its room shows every line whole, with no scroll bar: one that came and
// went as the list grew would wrap the lines narrower than the room they were given.
TEST_F(ReviewList, AListThatFitsShowsEveryLineWhole) {
    for (const auto& [ligne, nombre] : {std::pair{1, 1}, std::pair{4, 1}}) {
        jouer(ligne, nombre);
        QCoreApplication::processEvents();
        EXPECT_FALSE(liste().verticalScrollBar()->isVisible());
        EXPECT_LE(liste().widget()->height(), liste().viewport()->height());
        for (int i = 0; liste().Ligne(i); ++i)
            EXPECT_GE(liste().Ligne(i)->height(),
                      liste().Ligne(i)->HauteurPour(liste().viewport()->width()));
    }
}

} // namespace
