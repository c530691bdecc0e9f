// The statistics: a table of games (won, lost, assisted, given up, against each opponent
// and rule) and the figures they make; the puzzles' figures and the charts' points; the
// window opened by F7, its charts' figures in their descriptions, and "Effacer les
// statistiques", which asks first.
#include "TestSupport.h"
#include "WindowTest.h"
#include "dialogs/Statistiques.h"
#include "training/CalculStatistiques.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

TPartieJouee Partie(TTypeJoueur j1, TTypeJoueur j2, int gagnant, bool misere = false,
                    bool assistee = false, std::array<int, 3> justes = {},
                    std::array<int, 3> occasions = {}) {
    TPartieJouee p;
    p.Depart.NbLignes = 3;
    p.Depart.Comptes = {0, 1, 3, 5};
    p.Depart.Misere = misere;
    p.Genres = {tjHumain, j1, j2};
    p.Gagnant = gagnant;
    p.Assistee = assistee;
    p.NbCoups = 10;
    p.Justes = justes;
    p.Occasions = occasions;
    return p;
}

TEST(Statistics, ATableOfGamesAndTheFiguresTheyMake) {
    const auto H = tjHumain, P = tjPC, X = tjPCExpert;
    TProgres progres;
    for (const TPartieJouee& p : {
             Partie(H, P, 1),              // won
             Partie(H, P, 1),              // won: a run of 2
             Partie(H, P, 1, false, true), // assisted: neither ends nor extends the run
             Partie(H, P, 1),              // won: 3
             Partie(H, P, 2),              // lost: the run ends
             Partie(P, H, 2),              // won as player 2
             Partie(H, P, 0),              // given up: the run ends
             Partie(H, P, 1, true),        // misère: a row of its own
             Partie(X, H, 1, false, false, {0, 0, 1}, {0, 0, 4}), // lost to the expert
             Partie(H, H, 2, false, false, {0, 1, 2}, {0, 3, 1}), // two humans: player 1's
             Partie(P, X, 1),                                     // no human: not counted
         })
        progres.AjouterPartie(p);
    const TStatistiques stats = CalculerStatistiques(progres);
    const std::vector<TLigneStats> attendu = {
        // kind, misère, games, won, lost, given up, assisted, run, best run
        {H, false, 1, 0, 1, 0, 0, 0, 0},
        {P, false, 7, 4, 1, 1, 1, 0, 3},
        {P, true, 1, 1, 0, 0, 0, 1, 1},
        {X, false, 1, 0, 1, 0, 0, 0, 0},
    };
    EXPECT_EQ(stats.Lignes, attendu);
    // How well the humans played: the games with a chance, in order.
    ASSERT_EQ(stats.CourbeJeu.size(), 2u);
    EXPECT_DOUBLE_EQ(stats.CourbeJeu[0].Valeur, 0.25);
    EXPECT_DOUBLE_EQ(stats.CourbeJeu[1].Valeur, 0.75);
}

TEST(Statistics, PuzzlesCountTheirFirstAttempts) {
    TProgres progres;
    const double cotes[] = {1520, 1490, 1490, 1530};
    const bool reussies[] = {true, false, true, true};
    const bool classees[] = {true, true, false, true};
    for (int i = 0; i < 4; ++i) {
        TReponseEnigme r;
        r.Position.NbLignes = 3;
        r.Position.Comptes = {0, 1, 2, 3 + i % 2};
        r.Reussie = reussies[i];
        r.Classee = classees[i];
        r.Apres = {cotes[i], 300 - 10.0 * i, 0.06};
        progres.AjouterReponse(r);
    }
    progres.NoterSerie(3);
    progres.ChangerForceAdaptatif(0.62);
    const TStatistiques stats = CalculerStatistiques(progres);
    EXPECT_EQ(stats.EnigmesTentees, 3);
    EXPECT_EQ(stats.EnigmesReussies, 2);
    EXPECT_EQ(stats.MeilleureSerie, 3);
    EXPECT_EQ(stats.Classement.Cote, 1530);
    EXPECT_EQ(stats.Classement.Ecart, 270);
    EXPECT_DOUBLE_EQ(stats.ForceAdaptatif, 0.62);
    ASSERT_EQ(stats.CourbeClassement.size(), 3u);
    EXPECT_EQ(stats.CourbeClassement[1].Valeur, 1490);
    EXPECT_TRUE(stats.Lignes.empty());
}

class StatisticsWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        start();
    }
    ProgramDir dir{true, true};
    Recorder recorder;
};

TEST_F(StatisticsWindow, F7ShowsTheFiguresAndClearingAsksFirst) {
    TProgres& progres = window->Progression().Donnees();
    progres.AjouterPartie(Partie(tjHumain, tjPCExpert, 2, false, false, {0, 1, 0}, {0, 2, 0}));
    progres.AjouterPartie(Partie(tjHumain, tjPCExpert, 1, false, false, {0, 3, 0}, {0, 3, 0}));
    progres.ChangerForceAdaptatif(0.3);
    ASSERT_TRUE(window->Progression().Enregistrer());

    std::vector<bool> reponses = {false, true};
    std::vector<QString> questions;
    const platform::ScopedOverride<platform::QuestionHook> question{
        &platform::setQuestionHook, [&](const QString&, const QString& texte) {
            questions.push_back(texte);
            const bool oui = reponses.front();
            reponses.erase(reponses.begin());
            return oui;
        }};
    int vues = 0;
    recorder.onModal = [&](QDialog& d) {
        auto& f = dynamic_cast<TStatistiquesWindow&>(d);
        ++vues;
        ASSERT_EQ(f.Tableau->rowCount(), 1);
        EXPECT_EQ(f.Tableau->item(0, 0)->text(), QStringLiteral("PC expert"));
        EXPECT_EQ(f.Tableau->item(0, 2)->text(), QStringLiteral("2"));
        EXPECT_EQ(f.Tableau->item(0, 3)->text(), QStringLiteral("1"));
        EXPECT_EQ(f.Tableau->item(0, 4)->text(), QStringLiteral("1"));
        EXPECT_EQ(f.L_Force->text(), QStringLiteral("Force de « PC à ta mesure » : 30 %"));
        EXPECT_EQ(f.L_Classement->text(), QStringLiteral("Classement : 1500 (écart 350)"));
        // The chart's figures, for a screen reader.
        EXPECT_EQ(f.C_Jeu->accessibleDescription(), QStringLiteral("50, 100"));
        EXPECT_EQ(f.C_Classement->accessibleDescription(), QStringLiteral("aucune donnée"));
        f.B_Effacer->click(); // "no": nothing changes
        EXPECT_EQ(f.Tableau->rowCount(), 1);
        f.B_Effacer->click(); // "yes": cleared, in the window and in the file
        EXPECT_EQ(f.Tableau->rowCount(), 0);
        EXPECT_EQ(f.L_Force->text(), QStringLiteral("Force de « PC à ta mesure » : 50 %"));
    };
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window.get() ? focus : window.get(), Qt::Key_F7);
    EXPECT_EQ(vues, 1);
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(window->Progression().Donnees(), TProgres());
    EXPECT_EQ(MagasinProgres(dir.path() + QStringLiteral("pionnade-progres.txt")).Donnees(),
              TProgres());
}

// The window reads its texts when it opens, in the language chosen last.
TEST_F(StatisticsWindow, OpensInTheLanguageChosenLast) {
    window->findChild<QAction*>(QStringLiteral("M_NLG1"))->trigger();
    int vues = 0;
    recorder.onModal = [&](QDialog& d) {
        auto& f = dynamic_cast<TStatistiquesWindow&>(d);
        ++vues;
        EXPECT_EQ(f.L_Force->text(), QStringLiteral("Strength of \"PC your size\": 50 %"));
    };
    window->M_Statistiques->trigger();
    EXPECT_EQ(vues, 1);
}

} // namespace
