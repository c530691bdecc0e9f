// The lessons' mode of the main window: "Leçons" sets out the first lesson not passed, with
// its rule and position on the board, its text and question in the line under the board
// and in the lessons' window, both players human; a wrong move is refused with why and the
// position comes back, a right one passes the lesson, kept in the progress record and
// marked in the list; a value is typed, the mex table filled in cell by cell; a lesson's
// game is won against "PC expert" with no winner's box; the item again gives back the game
// as it was.
#include "PlayingWindowTest.h"
#include "board/PanneauLecons.h"
#include "board/TableMex.h"
#include "game/JeuParfait.h"
#include "main/ModeLecons.h"
#include "platform/app/Application.h"
#include "platform/io/ScopedOverride.h"
#include "training/Lecons.h"
#include "training/MagasinProgres.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

class LessonWindow : public PlayingWindowTest {
protected:
    Partie& jeu() const { return *window->Jeu; }
    TModeLecons& lecons() const { return *window->Lecons; }
    TPanneauLecons& panneau() const { return *lecons().Panneau(); }
    QAction* item() const {
        return window->PopupMenu1->findChild<QAction*>(QStringLiteral("M_Lecons"));
    }
    // Selects the places a move takes, then plays it.
    void jouerCoup(const char* texte) {
        const std::optional<TCoupVariante> coup = LireCoupVariante(QString::fromLatin1(texte));
        ASSERT_TRUE(coup) << texte;
        for (const TPrise& p : coup->Prises)
            for (int k = 0; k < p.Nombre; ++k)
                jeu().Selectionner(p.Ligne, (p.Place == 0 ? 1 : p.Place) + k);
        window->B_Jouer->click();
    }
    void taper(QLineEdit* champ, const QString& texte) {
        QTest::keyClicks(champ, texte);
        QTest::keyClick(champ, Qt::Key_Return);
    }
    bool reussie(const char* id) const {
        return window->Progression().Donnees().LeconReussie(QByteArray(id));
    }

    // The computer's pauses pass at once.
    platform::ScopedOverride<platform::Application::WaitHook> attente_{
        &platform::Application::setWaitHook,
        [](int, const std::function<void()>& serve) { serve(); }};
};

TEST_F(LessonWindow, LessonsJudgedOnTheBoardAndTheGameComesBack) {
    start();
    jouer(5, 2);
    window->ChoisirTypeJoueur(2, tjPC);
    const TComptes avant = jeu().Comptes();
    ASSERT_EQ(jeu().Historique().Joues().size(), 2U);

    ASSERT_NE(item(), nullptr);
    EXPECT_EQ(item()->text(), QString::fromUtf8("Leçons\tF8"));
    item()->trigger();
    ASSERT_TRUE(lecons().Actif());
    EXPECT_TRUE(item()->isChecked());
    EXPECT_TRUE(panneau().isVisible());
    EXPECT_EQ(panneau().Liste()->count(), int(Lecons().size()));
    EXPECT_EQ(panneau().Liste()->accessibleName(), QString::fromUtf8("Les leçons"));
    EXPECT_EQ(window->windowTitle(),
              QString::fromUtf8("Pionnade [Leçon 1 sur 10 : Prendre 1, 2 ou 3]"));
    EXPECT_EQ(jeu().Regle(), PositionLecon(Lecons()[0]).Regle);
    EXPECT_EQ(jeu().PositionVariante(), PositionLecon(Lecons()[0]).Position);
    EXPECT_EQ(jeu().TypesJoueurs()[2], tjHumain);
    EXPECT_TRUE(window->Bandeau->text().endsWith(QString::fromUtf8("Jouez le coup gagnant.")));
    EXPECT_EQ(Plateau->TexteTour, window->Bandeau->text());

    // Wrong: said, and the lesson's position again; right: passed, kept and marked.
    jouerCoup("5:3");
    EXPECT_TRUE(panneau().Verdict().startsWith(QString::fromUtf8("Ce coup laisse")));
    EXPECT_TRUE(window->Bandeau->text().endsWith(panneau().Verdict()));
    EXPECT_EQ(jeu().PositionVariante(), PositionLecon(Lecons()[0]).Position);
    EXPECT_FALSE(reussie("soustraction"));
    jouerCoup("5:1");
    EXPECT_EQ(panneau().Verdict(), QString::fromUtf8("Bravo, c'est juste ! Leçon réussie."));
    EXPECT_TRUE(reussie("soustraction"));
    EXPECT_TRUE(panneau().Liste()->item(0)->text().endsWith(QString::fromUtf8("(réussie)")));

    // A value typed.
    lecons().Choisir(2);
    ASSERT_TRUE(panneau().Reponse()->isVisible());
    taper(panneau().Reponse(), QStringLiteral("7"));
    EXPECT_EQ(panneau().Verdict(), QString::fromUtf8("Ce n'est pas 7. Essayez encore."));
    taper(panneau().Reponse(), QStringLiteral("3"));
    EXPECT_TRUE(reussie("valeur"));

    // The mex table, cell by cell.
    lecons().Choisir(3);
    TTableMex& table = *panneau().Table();
    ASSERT_TRUE(table.isVisible());
    EXPECT_FALSE(panneau().Reponse()->isVisible());
    taper(table.Case(0), QStringLiteral("1"));
    EXPECT_EQ(table.CaseOuverte(), 0);
    EXPECT_FALSE(reussie("mex"));
    for (int n = 0; n <= 9; ++n)
        taper(table.Case(n), QString::number(ValeurCase(Lecons()[3], n)));
    EXPECT_TRUE(reussie("mex"));

    // Two rows at once under Moore's rule.
    lecons().Choisir(7);
    jouerCoup("2:1+3:2");
    EXPECT_TRUE(reussie("moore"));

    // F8 takes the keyboard to the list, Enter there sets a lesson out, Esc goes back to the
    // board.
    QTest::keyClick(Plateau, Qt::Key_F8);
    EXPECT_TRUE(panneau().Liste()->hasFocus());
    panneau().Liste()->setCurrentRow(8);
    QTest::keyClick(panneau().Liste(), Qt::Key_Return);
    EXPECT_EQ(lecons().Lecon(), 8);
    EXPECT_EQ(jeu().Regle().Misere, true);
    QTest::keyClick(panneau().Liste(), Qt::Key_Escape);
    QCoreApplication::processEvents(); // the window system's activations, queued
    EXPECT_EQ(QApplication::focusWidget(), Plateau);

    // The record keeps them; the item again gives the game back.
    EXPECT_EQ(window->Progression().Donnees().Lecons().size(), 4U);
    item()->trigger();
    EXPECT_FALSE(lecons().Actif());
    EXPECT_FALSE(panneau().isVisible());
    EXPECT_EQ(jeu().Comptes(), avant);
    EXPECT_EQ(jeu().Regle(), TRegle{});
    EXPECT_EQ(jeu().TypesJoueurs()[2], tjPC);
    EXPECT_EQ(jeu().Historique().Joues().size(), 2U);
}

// The last lesson is a game against "PC expert": won by perfect play, lost otherwise, each
// said in the line with no winner's box; "Recommencer" sets it out again.
TEST_F(LessonWindow, GameLessonWonAgainstTheExpert) {
    start();
    item()->trigger();
    const int derniere = int(Lecons().size()) - 1;
    lecons().Choisir(derniere);
    ASSERT_EQ(jeu().TypesJoueurs()[2], tjPCExpert);
    // Losing on purpose: the first legal move that leaves the expert a win.
    TJeuParfait parfait(jeu().Regle());
    while (jeu().EnCours() && jeu().Joueur() == 1) {
        std::optional<TCoupVariante> coup;
        for (const TCoupVariante& c : CoupsLegaux(jeu().Regle(), jeu().PositionVariante()))
            if (parfait.Perdante(Appliquer(jeu().PositionVariante(), c)) == false) {
                coup = c;
                break;
            }
        if (!coup)
            coup = CoupsLegaux(jeu().Regle(), jeu().PositionVariante()).front();
        jouerCoup(TexteCoupVariante(*coup).toLatin1().constData());
    }
    EXPECT_FALSE(jeu().EnCours());
    EXPECT_TRUE(panneau().Verdict().startsWith(QStringLiteral("PC expert")));
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_FALSE(reussie("kayles-misere"));

    panneau().findChild<QPushButton*>(QStringLiteral("B_Recommencer"))->click();
    EXPECT_EQ(jeu().PositionVariante(), PositionLecon(Lecons()[std::size_t(derniere)]).Position);
    while (jeu().EnCours() && jeu().Joueur() == 1)
        jouerCoup(
            TexteCoupVariante(*parfait.Coup(jeu().PositionVariante())).toLatin1().constData());
    EXPECT_TRUE(reussie("kayles-misere"));
    EXPECT_EQ(panneau().Verdict(), QString::fromUtf8("Bravo, c'est juste ! Leçon réussie."));
}

} // namespace
