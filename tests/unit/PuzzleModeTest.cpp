// The puzzle mode of the main window: F6 and its item set a puzzle out, with its rating and
// the player's in the caption and in the line under the board, both players human, the
// game set aside; the hint, the teaching view and undo give nothing away before the
// answer; the answer is judged at once in the line, with no box to close: why a right move
// wins, what a wrong one left and the reply that wins from there (marked on the board),
// the winning move, the rating and its change; the teaching view explains after the
// answer, without the coach's list, and the board keeps the keys; "Réessayer" replays a
// missed puzzle unrated; a series climbs from its start, numbered, and ends at its first
// miss; the missed puzzles come back under review, counted, until solved; F6 again gives
// back the game as it was, the board holding the keys; each day without an answer widens
// the rating's deviation, by the record's clock.
#include "PlayingWindowTest.h"
#include "board/Enseignement.h"
#include "main/Enigmes.h"
#include "platform/app/Application.h"
#include "platform/io/ScopedOverride.h"
#include "training/EnigmesVariantes.h"
#include "training/GenerateurEnigmes.h"
#include "training/Glicko.h"
#include "training/MagasinProgres.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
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
    // The line under the board, shown whole.
    QString ligne() const {
        EXPECT_NE(window->Bandeau, nullptr);
        if (!window->Bandeau)
            return QString();
        EXPECT_TRUE(window->Bandeau->isVisible());
        EXPECT_GE(window->height(), window->Bandeau->geometry().bottom() + 1);
        EXPECT_GE(window->Bandeau->height(),
                  window->Bandeau->heightForWidth(window->Bandeau->width()));
        return window->Bandeau->text();
    }
    // The main window active and the board holding the keys.
    bool clavierAuPlateau() const {
        QCoreApplication::processEvents(); // the window system's activations, queued
        return QApplication::activeWindow() == window.get() &&
               QApplication::focusWidget() == Plateau;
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

    // The task and both ratings in the line under the board, as the board announces them.
    EXPECT_TRUE(ligne().startsWith(u8("Énigme de cote "))) << ligne().toStdString();
    EXPECT_TRUE(ligne().endsWith(u8("Classement : 1500")));
    EXPECT_EQ(Plateau->TexteTour, ligne());

    // Solved: the line says why and by how much the rating went up, no box to close; the
    // view explains the puzzle's position, no list; the board keeps the keys.
    const std::size_t messagesAvant = recorder.messages.size();
    const TComptes enigme = jeu().Comptes();
    const TCoupChoisi solution = gagnants()[0];
    jouer(solution);
    EXPECT_EQ(recorder.messages.size(), messagesAvant);
    const QString juste = u8("Juste ! Le coup gagnant : sur la ligne %1, prendre %2. Il laisse "
                             "une somme de Nim de 0 : ")
                              .arg(solution.Ligne)
                              .arg(solution.Nombre);
    EXPECT_TRUE(ligne().startsWith(juste)) << ligne().toStdString();
    EXPECT_EQ(Plateau->TexteTour, ligne());
    const int apresReussite = classement();
    EXPECT_GT(apresReussite, 1500);
    EXPECT_TRUE(ligne().endsWith(
        QStringLiteral("Classement : %1 (+%2).").arg(apresReussite).arg(apresReussite - 1500)))
        << ligne().toStdString();
    EXPECT_EQ(jeu().Comptes(), enigme);
    ASSERT_NE(window->Enseignement, nullptr);
    EXPECT_TRUE(window->Enseignement->isVisible());
    EXPECT_EQ(window->Enseignement->Lecon().Ligne, solution.Ligne);
    EXPECT_TRUE(window->Enseignement->Revue().Coups.empty());
    EXPECT_TRUE(clavierAuPlateau());
    // A move once answered is not judged again.
    const std::size_t messages = recorder.messages.size();
    jouer(solution);
    EXPECT_EQ(dernierMessage(), u8("Énigme terminée : F2 pour la suivante."));
    EXPECT_EQ(recorder.messages.size(), messages + 1);
    EXPECT_EQ(classement(), apresReussite);
    EXPECT_FALSE(item("M_Reessayer")->isEnabled());

    // F2: the next puzzle, the view closed again. Missed: the line tells what the move left
    // and the reply that wins from there, marked on the board, then the winning move; the
    // rating goes down by what it says.
    QTest::keyClick(Plateau, Qt::Key_F2);
    EXPECT_FALSE(window->Enseignement->isVisible());
    ASSERT_EQ(gagnants().size(), 1U);
    const TComptes ratee = jeu().Comptes();
    const TCoupChoisi bon = gagnants()[0];
    const TCoupChoisi mauvais = perdant();
    jouer(mauvais);
    EXPECT_EQ(recorder.messages.size(), messages + 1);
    TComptes laissee = ratee;
    laissee[mauvais.Ligne] -= mauvais.Nombre;
    EXPECT_EQ(jeu().Comptes(), laissee);
    const int reponse = jeu().LigneSel();
    ASSERT_GE(reponse, 1);
    TComptes apresReponse = laissee;
    apresReponse[reponse] -= jeu().NbSelectionnes();
    EXPECT_TRUE(PositionPerdante(apresReponse, jeu().NbLignes(), false));
    EXPECT_TRUE(ligne().startsWith(u8("Faux. Votre coup laisse les lignes ")))
        << ligne().toStdString();
    EXPECT_TRUE(ligne().contains(u8("L'adversaire gagne alors : sur la ligne %1, prendre %2")
                                     .arg(reponse)
                                     .arg(jeu().NbSelectionnes())))
        << ligne().toStdString();
    EXPECT_TRUE(ligne().contains(
        u8("Le coup gagnant : sur la ligne %1, prendre %2.").arg(bon.Ligne).arg(bon.Nombre)));
    const int apresEchec = classement();
    EXPECT_LT(apresEchec, apresReussite);
    EXPECT_TRUE(ligne().endsWith(
        u8("Classement : %1 (−%2).").arg(apresEchec).arg(apresReussite - apresEchec)))
        << ligne().toStdString();
    EXPECT_TRUE(window->Enseignement->isVisible());
    EXPECT_TRUE(clavierAuPlateau());

    // Réessayer: the same puzzle at once, unrated.
    ASSERT_TRUE(item("M_Reessayer")->isEnabled());
    item("M_Reessayer")->trigger();
    EXPECT_EQ(jeu().Comptes(), ratee);
    jouer(bon);
    EXPECT_TRUE(ligne().endsWith(u8("Essai non classé."))) << ligne().toStdString();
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
    EXPECT_FALSE(window->Bandeau->isVisible());
    EXPECT_EQ(window->size(), QSize(500, 378));
    EXPECT_TRUE(clavierAuPlateau());

    // The rating survives a restart.
    restart();
    item("M_Enigmes")->trigger();
    EXPECT_EQ(classement(), apresEchec);
    EXPECT_EQ(window->Progression().Donnees().Reponses().size(), 3U);
}

// The series starts at the easiest step of the model, never steps down, and numbers its
// puzzles on, the missed one included.
TEST_F(PuzzleWindow, ASeriesClimbsFromItsStartAndEndsAtItsFirstMiss) {
    start();
    item("M_Serie")->trigger();
    ASSERT_TRUE(enigmes().Actif());
    const auto coteAffichee = [this] {
        return QRegularExpression(QStringLiteral("de cote (\\d+)"))
            .match(window->windowTitle())
            .captured(1)
            .toInt();
    };
    int cote = 0;
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(
            window->windowTitle().startsWith(u8("Pionnade [Série, énigme %1 de cote ").arg(i)))
            << window->windowTitle().toStdString();
        EXPECT_TRUE(ligne().startsWith(u8("Série, énigme %1. Énigme de cote ").arg(i)));
        const int suivante = coteAffichee();
        if (i == 1) {
            EXPECT_LT(suivante, CoteSerieDepart + PasSerie);
        }
        EXPECT_GE(suivante, cote);
        cote = suivante;
        if (i == 4)
            break;
        jouer(gagnants().at(0));
        EXPECT_TRUE(ligne().endsWith(u8("Série : %1. Meilleure série : %1.").arg(i)))
            << ligne().toStdString();
        QTest::keyClick(Plateau, Qt::Key_F2);
    }
    jouer(perdant());
    EXPECT_TRUE(ligne().endsWith(u8("Série terminée : 3. Meilleure série : 3.")))
        << ligne().toStdString();
    EXPECT_TRUE(ligne().startsWith(u8("Série, énigme 4. Faux.")));
    EXPECT_TRUE(window->windowTitle().startsWith(u8("Pionnade [Série, énigme 4 de cote ")));
    EXPECT_EQ(window->Progression().Donnees().MeilleureSerie(), 3);
    // The next puzzle is no more of the series.
    QTest::keyClick(Plateau, Qt::Key_F2);
    EXPECT_TRUE(window->windowTitle().startsWith(u8("Pionnade [Énigme ")));
    // A shorter series keeps the best; a new one starts again at 1.
    item("M_Serie")->trigger();
    EXPECT_TRUE(window->windowTitle().startsWith(u8("Pionnade [Série, énigme 1 de cote ")));
    jouer(perdant());
    EXPECT_TRUE(ligne().endsWith(u8("Série terminée : 0. Meilleure série : 3.")));
}

// The review counts the mistakes left, brings a missed one back after the others, and
// says when none is left, the next puzzle being a rated one.
TEST_F(PuzzleWindow, MissedPuzzlesComeBackUnratedUntilSolved) {
    start();
    item("M_RevoirErreurs")->trigger();
    EXPECT_EQ(dernierMessage(), u8("Aucune erreur à revoir."));
    EXPECT_FALSE(enigmes().Actif());

    QTest::keyClick(Plateau, Qt::Key_F6);
    const TComptes premiere = jeu().Comptes();
    jouer(perdant());
    QTest::keyClick(Plateau, Qt::Key_F2);
    const TComptes seconde = jeu().Comptes();
    jouer(perdant());
    const int classementApres = classement();
    // Another size: the review sets each missed puzzle out on its own board.
    window->BoxNbLignes->setCurrentIndex(4);
    window->BoxNbLignesChange();
    EXPECT_EQ(jeu().NbLignes(), 7);
    item("M_RevoirErreurs")->trigger();
    EXPECT_EQ(jeu().NbLignes(), 5);
    EXPECT_EQ(jeu().Comptes(), premiere);
    EXPECT_TRUE(window->windowTitle().startsWith(u8("Pionnade [Erreur à revoir")));
    EXPECT_TRUE(ligne().startsWith(u8("Erreur 1 sur 2. Énigme de cote "))) << ligne().toStdString();
    jouer(perdant()); // missed again: it comes back after the other
    EXPECT_EQ(classement(), classementApres);
    EXPECT_TRUE(ligne().startsWith(u8("Erreur 1 sur 2. Faux."))) << ligne().toStdString();
    QTest::keyClick(Plateau, Qt::Key_F2);
    EXPECT_EQ(jeu().Comptes(), seconde);
    EXPECT_TRUE(ligne().startsWith(u8("Erreur 2 sur 3."))) << ligne().toStdString();
    jouer(gagnants().at(0));
    EXPECT_FALSE(ligne().contains(u8("Plus d'erreur")));
    QTest::keyClick(Plateau, Qt::Key_F2);
    EXPECT_EQ(jeu().Comptes(), premiere);
    EXPECT_TRUE(ligne().startsWith(u8("Erreur 3 sur 3."))) << ligne().toStdString();
    jouer(gagnants().at(0));
    EXPECT_EQ(classement(), classementApres);
    EXPECT_TRUE(ligne().endsWith(u8("Plus d'erreur à revoir : F2 reprend les énigmes classées.")))
        << ligne().toStdString();
    EXPECT_TRUE(window->Progression().Donnees().Ratees().empty());
    QTest::keyClick(Plateau, Qt::Key_F2);
    EXPECT_TRUE(window->windowTitle().startsWith(u8("Pionnade [Énigme ")));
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

// Under the game's rule: Kayles' puzzles, one winning move counting a run's ends as one; a
// miss said with the opponent's reply in words and marked on the board, a right answer with
// why; each answer filed with its position code and moving the one rating; F6 again gives
// back the game under Kayles.
TEST_F(PuzzleWindow, PuzzlesUnderTheGamesRule) {
    start();
    jeu().ChangerRegle(Kayles());
    QTest::keyClick(Plateau, Qt::Key_F6);
    ASSERT_TRUE(enigmes().Actif());
    ASSERT_EQ(jeu().Regle(), Kayles());
    TJeuParfait parfait(Kayles());
    const auto gagnantsKayles = [&] {
        return *GagnantsDistincts(parfait, jeu().PositionVariante());
    };
    const auto jouerCoup = [&](const TCoupVariante& coup) {
        for (const TPrise& p : coup.Prises)
            for (int k = 0; k < p.Nombre; ++k)
                jeu().Selectionner(p.Ligne, p.Place + k);
        window->B_Jouer->click();
    };
    ASSERT_EQ(gagnantsKayles().size(), 1U);

    // A losing move: the first legal one that does not win.
    const TPositionVariante depart = jeu().PositionVariante();
    for (const TCoupVariante& coup : CoupsLegaux(Kayles(), depart))
        if (parfait.Perdante(Appliquer(depart, coup)) == false) {
            jouerCoup(coup);
            break;
        }
    EXPECT_TRUE(ligne().startsWith(u8("Faux."))) << ligne().toStdString();
    EXPECT_TRUE(ligne().contains(u8("Le coup gagnant : sur la ligne "))) << ligne().toStdString();
    const TReponseEnigme ratee = window->Progression().Donnees().Reponses().back();
    EXPECT_FALSE(ratee.Reussie);
    EXPECT_TRUE(ratee.Variante.endsWith(QStringLiteral(" kayles"))) << ratee.Variante.toStdString();
    EXPECT_TRUE(window->Progression().Donnees().Ratees().empty());
    EXPECT_LT(classement(), 1500);

    QTest::keyClick(Plateau, Qt::Key_F2);
    ASSERT_EQ(gagnantsKayles().size(), 1U);
    jouerCoup(gagnantsKayles().front());
    EXPECT_TRUE(ligne().startsWith(u8("Juste ! Le coup gagnant : sur la ligne ")))
        << ligne().toStdString();
    EXPECT_TRUE(ligne().contains(u8("somme de Nim de 0"))) << ligne().toStdString();
    EXPECT_TRUE(window->Progression().Donnees().Reponses().back().Reussie);

    QTest::keyClick(Plateau, Qt::Key_F6);
    EXPECT_FALSE(enigmes().Actif());
    EXPECT_EQ(jeu().Regle(), Kayles());
}

} // namespace
