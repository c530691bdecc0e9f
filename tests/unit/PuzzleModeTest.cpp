// The puzzle mode of the main window: F6 and its item set a puzzle out, with its rating and
// the player's in the caption, both players human, the game set aside; the hint, the
// teaching view and undo give nothing away before the answer; the answer is judged at
// once, the winning move named, the rating moved and kept; the teaching view explains
// after the answer, without the coach's list; "Réessayer" replays a missed puzzle unrated;
// a series ends at its first miss; the missed puzzles come back under review until solved;
// F6 again gives back the game as it was; each day without an answer widens the rating's
// deviation, by the record's clock.
#include "PlayingWindowTest.h"
#include "board/Enseignement.h"
#include "main/Enigmes.h"
#include "platform/app/Application.h"
#include "platform/io/ScopedOverride.h"
#include "training/GenerateurEnigmes.h"
#include "training/Glicko.h"
#include "training/MagasinProgres.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

namespace {

class PuzzleWindow : public PlayingWindowTest {
protected:
    Partie& jeu() const { return *window->Jeu; }
    TEnigmes& enigmes() const { return *window->Enigmes; }
    QAction* item(const char* nom) const {
        return window->PopupMenu1->findChild<QAction*>(QLatin1String(nom));
    }
    int classement() const {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Classement : (\\d+)")).match(window->windowTitle());
        EXPECT_TRUE(m.hasMatch()) << window->windowTitle().toStdString();
        return m.captured(1).toInt();
    }
    // The puzzle on the board: its moves that win.
    std::vector<TCoupChoisi> gagnants() const {
        return CoupsGagnants(jeu().Comptes(), jeu().NbLignes(), jeu().Misere());
    }
    using PlayingWindowTest::jouer;
    void jouer(const TCoupChoisi& coup) { jouer(coup.Ligne, coup.Nombre); }
    // A move that loses: any other than the one winning move.
    TCoupChoisi perdant() const {
        const TCoupChoisi gagnant = gagnants().at(0);
        for (int l = 1; l <= jeu().NbLignes(); ++l)
            if (jeu().NbRestants(l) > 0 &&
                !(l == gagnant.Ligne && jeu().NbRestants(l) == gagnant.Nombre))
                return {l, l == gagnant.Ligne ? gagnant.Nombre + 1 : 1};
        return {gagnant.Ligne, gagnant.Nombre == 1 ? 2 : 1};
    }
    QString dernierMessage() const {
        return recorder.messages.empty() ? QString() : recorder.messages.back().text;
    }

    // The computer's pauses pass at once.
    platform::ScopedOverride<platform::Application::WaitHook> attente_{
        &platform::Application::setWaitHook,
        [](int, const std::function<void()>& serve) { serve(); }};
};

TEST_F(PuzzleWindow, SolvedAndMissedMoveTheRatingAndTheGameComesBack) {
    start();
    // A game under way: one move, player 2 the computer "PC", the teaching view closed.
    jouer({5, 2});
    window->ChoisirTypeJoueur(2, tjPC);
    const TComptes avant = jeu().Comptes();
    const int tour = jeu().Tour();
    const int joueur = jeu().Joueur();
    ASSERT_EQ(jeu().Historique().Joues().size(), 2U); // the computer answered

    EXPECT_EQ(item("M_Enigmes")->text(), u8("Énigmes\tF6"));
    QTest::keyClick(Plateau, Qt::Key_F6);
    ASSERT_TRUE(enigmes().Actif());
    EXPECT_TRUE(window->windowTitle().startsWith(u8("Pionnade [Énigme ")))
        << window->windowTitle().toStdString();
    EXPECT_EQ(classement(), 1500);
    EXPECT_EQ(jeu().TypesJoueurs()[2], tjHumain);
    EXPECT_EQ(jeu().NbLignes(), 5);
    ASSERT_EQ(gagnants().size(), 1U);
    EXPECT_TRUE(Plateau->TexteTour.startsWith(u8("Énigme de cote ")))
        << Plateau->TexteTour.toStdString();

    // Before the answer: no hint, no teaching view, no undo.
    QTest::keyClick(Plateau, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(dernierMessage(),
              u8("Pas d'indice pendant une énigme : cherchez le seul coup gagnant."));
    QTest::keyClick(Plateau, Qt::Key_F3);
    EXPECT_TRUE(window->Enseignement == nullptr || !window->Enseignement->isVisible());
    EXPECT_FALSE(window->M_Enseignement->isChecked());

    // Solved: the rating goes up, the view explains the puzzle's position, no list.
    const TComptes enigme = jeu().Comptes();
    const TCoupChoisi solution = gagnants()[0];
    jouer(solution);
    const QString juste = u8("Juste ! Le coup gagnant : sur la ligne %1, prendre %2.")
                              .arg(solution.Ligne)
                              .arg(solution.Nombre);
    EXPECT_TRUE(dernierMessage().startsWith(juste)) << dernierMessage().toStdString();
    EXPECT_TRUE(Plateau->TexteTour.startsWith(juste));
    const int apresReussite = classement();
    EXPECT_GT(apresReussite, 1500);
    EXPECT_TRUE(dernierMessage().contains(QStringLiteral("Classement : %1").arg(apresReussite)));
    EXPECT_EQ(jeu().Comptes(), enigme);
    ASSERT_NE(window->Enseignement, nullptr);
    EXPECT_TRUE(window->Enseignement->isVisible());
    EXPECT_EQ(window->Enseignement->Lecon().Ligne, solution.Ligne);
    EXPECT_TRUE(window->Enseignement->Revue().Coups.empty());
    // A move once answered is not judged again.
    const std::size_t messages = recorder.messages.size();
    jouer(solution);
    EXPECT_EQ(dernierMessage(), u8("Énigme terminée : F2 pour la suivante."));
    EXPECT_EQ(recorder.messages.size(), messages + 1);
    EXPECT_EQ(classement(), apresReussite);
    EXPECT_FALSE(item("M_Reessayer")->isEnabled());

    // F2: the next puzzle, the view closed again; missed: the rating goes down.
    QTest::keyClick(Plateau, Qt::Key_F2);
    EXPECT_FALSE(window->Enseignement->isVisible());
    ASSERT_EQ(gagnants().size(), 1U);
    const TComptes ratee = jeu().Comptes();
    const TCoupChoisi bon = gagnants()[0];
    jouer(perdant());
    EXPECT_TRUE(dernierMessage().startsWith(
        u8("Faux. Le coup gagnant : sur la ligne %1, prendre %2.").arg(bon.Ligne).arg(bon.Nombre)))
        << dernierMessage().toStdString();
    const int apresEchec = classement();
    EXPECT_LT(apresEchec, apresReussite);

    // Réessayer: the same puzzle at once, unrated.
    ASSERT_TRUE(item("M_Reessayer")->isEnabled());
    item("M_Reessayer")->trigger();
    EXPECT_EQ(jeu().Comptes(), ratee);
    jouer(bon);
    EXPECT_TRUE(dernierMessage().endsWith(u8("Essai non classé.")))
        << dernierMessage().toStdString();
    EXPECT_EQ(classement(), apresEchec);

    // F6: the game as it was, the computer still player 2.
    QTest::keyClick(Plateau, Qt::Key_F6);
    EXPECT_FALSE(enigmes().Actif());
    EXPECT_EQ(jeu().Comptes(), avant);
    EXPECT_EQ(jeu().Tour(), tour);
    EXPECT_EQ(jeu().Joueur(), joueur);
    EXPECT_EQ(jeu().TypesJoueurs()[2], tjPC);
    EXPECT_EQ(jeu().Historique().Joues().size(), 2U);
    EXPECT_EQ(window->windowTitle(), u8("Pionnade [Tour %1 : Joueur %2]").arg(tour).arg(joueur));
    EXPECT_FALSE(window->Enseignement->isVisible());

    // The rating survives a restart.
    restart();
    item("M_Enigmes")->trigger();
    EXPECT_EQ(classement(), apresEchec);
    EXPECT_EQ(window->Progression().Donnees().Reponses().size(), 3U);
}

TEST_F(PuzzleWindow, ASeriesEndsAtItsFirstMissAndTheBestIsKept) {
    start();
    item("M_Serie")->trigger();
    ASSERT_TRUE(enigmes().Actif());
    double cote = 0;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(
            window->windowTitle().startsWith(u8("Pionnade [Série, énigme %1 de cote ").arg(i)))
            << window->windowTitle().toStdString();
        jouer(gagnants().at(0));
        EXPECT_TRUE(dernierMessage().endsWith(u8("Série : %1. Meilleure série : %1.").arg(i)))
            << dernierMessage().toStdString();
        // From easy to hard.
        const double suivante = window->Progression().Donnees().Reponses().back().CoteEnigme;
        EXPECT_GE(suivante, cote);
        cote = suivante;
        QTest::keyClick(Plateau, Qt::Key_F2);
    }
    jouer(perdant());
    EXPECT_TRUE(dernierMessage().endsWith(u8("Série terminée : 3. Meilleure série : 3.")))
        << dernierMessage().toStdString();
    EXPECT_EQ(window->Progression().Donnees().MeilleureSerie(), 3);
    // The next puzzle is no more of the series.
    QTest::keyClick(Plateau, Qt::Key_F2);
    EXPECT_TRUE(window->windowTitle().startsWith(u8("Pionnade [Énigme ")));
    // A shorter series keeps the best.
    item("M_Serie")->trigger();
    jouer(perdant());
    EXPECT_TRUE(dernierMessage().endsWith(u8("Série terminée : 0. Meilleure série : 3.")));
}

TEST_F(PuzzleWindow, MissedPuzzlesComeBackUnratedUntilSolved) {
    start();
    item("M_RevoirErreurs")->trigger();
    EXPECT_EQ(dernierMessage(), u8("Aucune erreur à revoir."));
    EXPECT_FALSE(enigmes().Actif());

    QTest::keyClick(Plateau, Qt::Key_F6);
    const TComptes ratee = jeu().Comptes();
    jouer(perdant());
    const int classementApres = classement();
    // Another size: the review sets the missed puzzle out on its own board.
    window->BoxNbLignes->setCurrentIndex(4);
    window->BoxNbLignesChange();
    EXPECT_EQ(jeu().NbLignes(), 7);
    item("M_RevoirErreurs")->trigger();
    EXPECT_EQ(jeu().NbLignes(), 5);
    EXPECT_EQ(jeu().Comptes(), ratee);
    EXPECT_TRUE(window->windowTitle().startsWith(u8("Pionnade [Erreur à revoir")));
    jouer(perdant()); // missed again: it stays to review
    EXPECT_EQ(classement(), classementApres);
    QTest::keyClick(Plateau, Qt::Key_F2);
    EXPECT_EQ(jeu().Comptes(), ratee);
    jouer(gagnants().at(0));
    EXPECT_EQ(classement(), classementApres);
    EXPECT_TRUE(window->Progression().Donnees().Ratees().empty());
    item("M_RevoirErreurs")->trigger();
    EXPECT_EQ(dernierMessage(), u8("Aucune erreur à revoir."));
}

// The days away are rating periods without a game: after 90 days, the answer moves the
// rating from a wider deviation than the same answer the next day.
TEST_F(PuzzleWindow, DaysWithoutAnAnswerWidenTheDeviation) {
    QDateTime maintenant(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    const platform::ScopedOverride<MagasinProgres::Horloge> horloge{
        &MagasinProgres::setHorloge, [&maintenant] { return maintenant; }};
    start();
    QTest::keyClick(Plateau, Qt::Key_F6);
    jouer(gagnants().at(0));
    for (const int jours : {1, 90}) {
        SCOPED_TRACE(jours);
        const TReponseEnigme avant = window->Progression().Donnees().Reponses().back();
        maintenant = maintenant.addDays(jours);
        QTest::keyClick(Plateau, Qt::Key_F2);
        jouer(gagnants().at(0));
        const TReponseEnigme reponse = window->Progression().Donnees().Reponses().back();
        EXPECT_EQ(reponse.Date, maintenant);
        EXPECT_EQ(reponse.Apres, NoterReponse(avant.Apres, reponse.CoteEnigme, true, jours - 1));
    }
}

} // namespace
