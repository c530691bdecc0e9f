// The statistics: a table of games (won, lost, assisted, given up, against each opponent
// and rule) and the figures they make; the puzzles' figures and the charts' points, the
// adaptive player's strength replayed as the record moved it; the charts' scales, which
// fit their values; the window opened by F7, the rating's last change, its charts' figures
// in their descriptions, and "Effacer les statistiques", which asks first.
#include "TestSupport.h"
#include "WindowTest.h"
#include "dialogs/EchelleCourbe.h"
#include "dialogs/Statistiques.h"
#include "game/Adaptatif.h"
#include "training/CalculStatistiques.h"
#include "training/ForceAdaptatif.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <limits>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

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

// The strength's chart replays the record: each game that moved it, the last point the
// strength the record holds.
TEST(Statistics, TheAdaptivePlayersStrengthGameAfterGame) {
    const auto H = tjHumain, A = tjPCAdaptatif, P = tjPC;
    TProgres progres;
    for (const TPartieJouee& p : {Partie(H, A, 1), Partie(A, H, 1), Partie(H, P, 1),
                                  Partie(H, A, 1, false, true), Partie(H, A, 2)})
        NoterPartie(progres, p);
    const TStatistiques stats = CalculerStatistiques(progres);
    ASSERT_EQ(stats.CourbeForce.size(), 3u);
    EXPECT_GT(stats.CourbeForce[0].Valeur, ForceAdaptatifDepart); // the human won
    EXPECT_LT(stats.CourbeForce[1].Valeur, stats.CourbeForce[0].Valeur);
    EXPECT_DOUBLE_EQ(stats.CourbeForce.back().Valeur, ForcePour(progres, 3, false));
    EXPECT_DOUBLE_EQ(stats.ForceAdaptatif, stats.CourbeForce.back().Valeur);
}

// A scale holds its values with a margin, on round steps, so that ±30 around 1500 fills
// the chart instead of a flat line; percentages stay within 0..100.
TEST(ChartScale, FitsTheValuesOnRoundSteps) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Cas {
        std::vector<double> valeurs;
        double etendue, plancher, plafond;
        TEchelle attendue;
    } const cas[] = {
        {{1470, 1530, 1500}, 40, -inf, inf, {1460, 1540, 20}},
        {{1577, 1328}, 40, -inf, inf, {1300, 1700, 100}},
        {{1500}, 40, -inf, inf, {1480, 1520, 10}},
        {{}, 40, -inf, inf, {-20, 20, 10}},
        {{50, 100}, 10, 0, 100, {40, 100, 20}},
        {{100, 100}, 10, 0, 100, {90, 100, 5}},
        {{0, 2}, 10, 0, 100, {0, 10, 5}},
        {{}, 10, 0, 100, {0, 100, 50}},
    };
    for (const Cas& c : cas) {
        const TEchelle e = EchelleDe(c.valeurs, c.etendue, c.plancher, c.plafond);
        SCOPED_TRACE(testing::PrintToString(c.valeurs));
        EXPECT_DOUBLE_EQ(e.Min, c.attendue.Min);
        EXPECT_DOUBLE_EQ(e.Max, c.attendue.Max);
        EXPECT_DOUBLE_EQ(e.Pas, c.attendue.Pas);
        for (double v : c.valeurs) {
            EXPECT_LE(e.Min, v);
            EXPECT_GE(e.Max, v);
        }
    }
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
        EXPECT_EQ(f.L_Classement->text(), u8("Classement : 1500 (±0), incertitude ± 350"));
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
        EXPECT_EQ(f.L_Force->text(), QStringLiteral("Strength of \"PC at your level\": 50 %"));
    };
    window->M_Statistiques->trigger();
    EXPECT_EQ(vues, 1);
}

// The rating's last change beside it, and the charts on scales that fit their values.
TEST_F(StatisticsWindow, TheLastChangeAndChartsThatFitTheirValues) {
    TStatistiques stats;
    stats.Classement = {1328, 180, 0.06};
    stats.CourbeClassement = {{QDateTime(), 1577}, {QDateTime(), 1328}};
    stats.CourbeForce = {{QDateTime(), 0.7}, {QDateTime(), 0.62}};
    TStatistiquesWindow f(window.get(), TTextesStatistiques(),
                          [](TTypeJoueur) { return QString(); });
    f.Afficher(stats);
    EXPECT_EQ(f.L_Classement->text(), u8("Classement : 1328 (−249), incertitude ± 180"));
    EXPECT_EQ(f.C_Classement->Echelle().Min, 1300);
    EXPECT_EQ(f.C_Classement->Echelle().Max, 1700);
    EXPECT_EQ(f.C_Force->accessibleDescription(), QStringLiteral("70, 62"));
    EXPECT_FALSE(f.L_Assistees->text().isEmpty());
}

} // namespace
