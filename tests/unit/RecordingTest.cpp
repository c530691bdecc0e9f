// Every game is filed in the progress record once: when it ends, or when it is given up (a
// new game, Esc, the window closed) after a move; an undo or the hint marks it assisted;
// each human's figures come from the review; the adaptive player's strength moves after a
// game against it and is read back from the file. Nothing is read before it is needed. A
// game set aside (the puzzles, the editor of a position) is taken up again and filed as it
// ends, never as given up.
#include "TestSupport.h"
#include "WindowTest.h"
#include "game/Notation.h"
#include "training/CalculStatistiques.h"
#include "training/ForceAdaptatif.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

class Recording : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        start();
        window->BoxNbLignes->setCurrentIndex(0); // 3 rows: 1, 3 and 5 pawns
        emit window->BoxNbLignes->activated(0);
    }
    void key(int k, Qt::KeyboardModifiers mods = {}) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window.get() ? focus : window.get(),
                        static_cast<Qt::Key>(k), mods);
    }
    // Takes `nombre` free pawns of a row as the move of the player to move.
    void jouer(int ligne, int nombre) {
        for (int i = 1; i <= Plateau->Lignes[ligne]->NbAllum && nombre > 0; ++i) {
            TAllum& pion = *Plateau->Lignes[ligne]->Allums[i];
            if (pion.Etat == eaLibre) {
                pion.Selectionner();
                --nombre;
            }
        }
        key(Qt::Key_F5);
    }
    const std::vector<TPartieJouee>& parties() { return window->Progression().Donnees().Parties(); }
    QString fichier() const { return dir.path() + QStringLiteral("pionnade-progres.txt"); }

    ProgramDir dir{true, true};
    Recorder recorder;
    platform::ScopedOverride<platform::Application::WaitHook> sommeil_{
        &platform::Application::setWaitHook, [](int, const std::function<void()>&) {}};
};

TEST_F(Recording, EachGameIsFiledOnceWonGivenUpOrAssisted) {
    ASSERT_EQ(window->Jeu->NbLignes(), 3);
    EXPECT_FALSE(QFileInfo::exists(fichier())) << "nothing written at start-up";
    // Won by player 1 in three moves: 5 from row 3 and 3 from row 2 each threw the win away,
    // the last pawn kept it.
    jouer(3, 5);
    jouer(2, 3);
    jouer(1, 1);
    key(Qt::Key_Z, Qt::ControlModifier); // after the end: the game is filed already
    key(Qt::Key_F2);
    key(Qt::Key_F2); // no move: nothing to file
    jouer(3, 1);
    key(Qt::Key_F2); // given up by a new game
    jouer(3, 3);
    key(Qt::Key_Z, Qt::ControlModifier);
    jouer(3, 3);
    jouer(2, 3);
    jouer(1, 1);
    jouer(3, 2); // player 2 takes the last pawn, after an undo
    key(Qt::Key_F2);
    jouer(2, 1);
    key(Qt::Key_F1, Qt::ShiftModifier); // the hint
    key(Qt::Key_Escape);                // given up, assisted
    key(Qt::Key_F2);
    jouer(1, 1);
    window->close(); // leaving gives the game up

    const std::vector<TPartieJouee> vues = parties();
    ASSERT_EQ(vues.size(), 5u);
    const struct {
        int gagnant, coups;
        bool assistee;
        std::array<int, 3> justes, occasions;
    } attendu[] = {
        {1, 3, false, {0, 1, 0}, {0, 2, 1}}, {0, 1, false, {0, 0, 0}, {0, 1, 0}},
        {2, 4, true, {0, 1, 1}, {0, 2, 1}},  {0, 1, true, {0, 0, 0}, {0, 1, 0}},
        {0, 1, false, {0, 0, 0}, {0, 1, 0}},
    };
    for (std::size_t i = 0; i < vues.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vues[i].Gagnant, attendu[i].gagnant);
        EXPECT_EQ(vues[i].NbCoups, attendu[i].coups);
        EXPECT_EQ(vues[i].Assistee, attendu[i].assistee);
        EXPECT_EQ(vues[i].Justes, attendu[i].justes);
        EXPECT_EQ(vues[i].Occasions, attendu[i].occasions);
        EXPECT_EQ(vues[i].Depart.NbLignes, 3);
        EXPECT_EQ(vues[i].Genres[1], tjHumain);
    }
    // The file holds the same games.
    EXPECT_EQ(MagasinProgres(fichier()).Donnees().Parties(), vues);
    const TStatistiques stats = CalculerStatistiques(window->Progression().Donnees());
    ASSERT_EQ(stats.Lignes.size(), 1u);
    EXPECT_EQ(stats.Lignes[0].Parties, 5);
    EXPECT_EQ(stats.Lignes[0].Gagnees, 1);
    EXPECT_EQ(stats.Lignes[0].Abandonnees, 3);
    EXPECT_EQ(stats.Lignes[0].Assistees, 1);
}

TEST_F(Recording, TheAdaptivePlayersStrengthMovesAfterAGameAgainstIt) {
    window->ItemsJoueurs[2][tjPCAdaptatif]->trigger();
    for (int coups = 0; window->Jeu->EnCours() && coups < 10; ++coups) {
        ASSERT_EQ(window->Joueur, 1);
        for (int l = 1; l <= 3; ++l) {
            if (window->Jeu->NbRestants(l) > 0) {
                jouer(l, 1);
                break;
            }
        }
    }
    ASSERT_FALSE(window->Jeu->EnCours());
    const int gagnant = window->Jeu->Issue().joueur;
    const int lignes = window->Jeu->NbLignes();
    const bool misere = window->Jeu->Misere();
    EXPECT_DOUBLE_EQ(ForcePour(window->Progression().Donnees(), lignes, misere),
                     gagnant == 1 ? 0.7 : 0.3);
    EXPECT_DOUBLE_EQ(ForcePour(MagasinProgres(fichier()).Donnees(), lignes, misere),
                     gagnant == 1 ? 0.7 : 0.3);
    EXPECT_DOUBLE_EQ(ForcePour(window->Progression().Donnees(), lignes, !misere),
                     ForceAdaptatifDepart)
        << "the other rule's strength stays";
}

// Each way a game is set aside or replaced, between the second and third moves of a game
// that player 1 then wins: what is filed when, and what at the end.
TEST_F(Recording, AGameSetAsideIsTakenUpAgainAndFiledAsItEnds) {
    const QString record = dir.path() + QStringLiteral("record.pgn");
    {
        QFile f(record);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EcrireNotation(window->Jeu->Noter()));
    }
    const struct {
        const char* quoi;
        std::function<void()> faire;
        int classeesAvant; // filed by the time the game goes on
    } cas[] = {
        {"the puzzles, F6 twice",
         [this] {
             key(Qt::Key_F6);
             key(Qt::Key_F6);
         },
         0},
        {"the editor, left with Esc",
         [this] {
             window->M_PositionLibre->trigger();
             key(Qt::Key_Escape);
         },
         0},
        {"the editor, a position of its own started: the game set aside is dropped",
         [this] {
             window->M_PositionLibre->trigger();
             ASSERT_TRUE(window->CommencerPosition(TPosition{3, {0, 1, 3, 3}, false}));
         },
         0},
        {"a record opened: a new game, which gives the one that ran up",
         [this, &record] { ASSERT_TRUE(window->OuvrirPartie(record)); }, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        key(Qt::Key_F2);
        const std::size_t avant = parties().size();
        jouer(3, 2); // 1 3 3
        jouer(2, 1); // 1 2 3
        c.faire();
        EXPECT_EQ(parties().size(), avant + c.classeesAvant);
        // Played to its end wherever it went on from: the last row that holds pawns, whole.
        for (int coups = 0; window->Jeu->EnCours() && coups < 10; ++coups) {
            int l = 3;
            while (l > 1 && window->Jeu->NbRestants(l) == 0)
                --l;
            jouer(l, window->Jeu->NbRestants(l));
        }
        ASSERT_FALSE(window->Jeu->EnCours());
        ASSERT_EQ(parties().size(), avant + c.classeesAvant + 1);
        EXPECT_EQ(parties().back().Gagnant, window->Jeu->Issue().joueur);
        EXPECT_FALSE(parties().back().Assistee);
        if (c.classeesAvant > 0) {
            EXPECT_EQ(parties()[avant].Gagnant, 0) << "the game that ran, given up";
        }
    }
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('\n').toStdString();
}

} // namespace
