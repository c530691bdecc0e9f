// The pawns' motion is drawn over a board whose state changed at once: a taken pawn is
// hidden at once and fades over its row, a pawn selected or let go passes from one picture
// to the other, a computer's chosen pawns change one after another; each motion ends on
// the very frame of a board without motion, and turned off there is none. The options
// menu's item turns it off and is remembered. Time is the application's clock, moved by
// the tests.
#include "TestSupport.h"
#include "WindowTest.h"
#include "board/ObjNim.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

class Animation : public ::testing::Test {
protected:
    // Two boards in the same game position: one with motion, one without.
    void SetUp() override {
        // The pawn pictures are the last board's: both go before two new ones come.
        fixe.reset();
        anime.reset();
        anime = std::make_unique<Tplateau1>(&parent, 3, 2);
        fixe = std::make_unique<Tplateau1>(&parent, 3, 2);
        fixe->Animations().Activer(false);
    }
    static TAllum& pion(TPlateau& p, int ligne, int i) { return *p.Lignes[ligne]->Allums[i]; }
    static QImage vue(TPlateau& p) { return p.grab().toImage(); }
    void deux(const std::function<void(TPlateau&)>& action) {
        action(*anime);
        action(*fixe);
    }
    void a(int ms) { horloge = debut + ms * 1000; }

    ProgramDir dir;
    QWidget parent;
    std::int64_t debut = 5'000'000; // microseconds
    std::int64_t horloge = debut;
    platform::ScopedOverride<platform::Application::ClockHook> horlogeFigee_{
        &platform::Application::setClockHook, [this] { return horloge; }};
    std::unique_ptr<Tplateau1> anime;
    std::unique_ptr<Tplateau1> fixe;
};

// For each change: the game and the pawn change at once; the first frame is the one of
// before, frames in between differ from both ends and from each other, and the last is
// the board's frame without motion.
TEST_F(Animation, EachChangeMovesFromTheFormerFrameToTodaysFrame) {
    struct Cas {
        const char* nom;
        std::function<void(TPlateau&)> avant;
        std::function<void(TPlateau&)> changement;
        int duree;
        TEtatAllum etat; // of pawn 3, 2 right after the change
    };
    const Cas cas[] = {
        {"selected", [](TPlateau&) {}, [](TPlateau& p) { pion(p, 3, 2).Selectionner(); },
         AnimationPions::DureeTransition, eaSelectionne},
        {"let go", [](TPlateau& p) { pion(p, 3, 2).Selectionner(); },
         [](TPlateau& p) { pion(p, 3, 2).Deselectionner(); }, AnimationPions::DureeTransition,
         eaLibre},
        {"taken",
         [](TPlateau& p) {
             pion(p, 3, 2).Selectionner();
             pion(p, 3, 4).Selectionner();
         },
         [](TPlateau& p) { p.ValiderSelection(1); }, AnimationPions::DureeDisparition, eaRetire},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SetUp();
        deux(c.avant);
        a(1000);
        anime->Animations().Avancer();
        const QImage avant = vue(*fixe);
        ASSERT_EQ(vue(*anime), avant);
        debut = horloge;
        deux(c.changement);
        EXPECT_EQ(pion(*anime, 3, 2).Etat, c.etat);
        EXPECT_EQ(pion(*anime, 3, 2).isVisibleTo(anime.get()), c.etat != eaRetire);
        const QImage apres = vue(*fixe);
        ASSERT_NE(apres, avant);
        EXPECT_EQ(vue(*anime), avant);
        std::vector<QImage> entre;
        for (int ms : {c.duree / 4, c.duree / 2, c.duree * 3 / 4}) {
            a(ms);
            entre.push_back(vue(*anime));
            EXPECT_NE(entre.back(), avant) << ms;
            EXPECT_NE(entre.back(), apres) << ms;
        }
        EXPECT_NE(entre[0], entre[1]);
        EXPECT_NE(entre[1], entre[2]);
        a(c.duree);
        EXPECT_EQ(vue(*anime), apres);
        anime->Animations().Avancer();
        EXPECT_FALSE(anime->Animations().EnCours());
        EXPECT_EQ(vue(*anime), apres);
    }
}

// Off, the frame right after a change is the last one; turned off in the middle of a
// motion, the board shows its end at once.
TEST_F(Animation, OffShowsEveryChangeAtOnce) {
    deux([](TPlateau& p) {
        pion(p, 2, 1).Selectionner();
        p.ValiderSelection(2);
        pion(p, 3, 5).Selectionner();
    });
    EXPECT_FALSE(fixe->Animations().EnCours());
    const QImage fin = vue(*fixe);
    a(50);
    EXPECT_NE(vue(*anime), fin);
    anime->Animations().Activer(false);
    EXPECT_FALSE(anime->Animations().EnCours());
    EXPECT_EQ(vue(*anime), fin);
}

// A pawn put back (an undo) shows at once, with no trace of its fading.
TEST_F(Animation, APawnPutBackShowsAtOnce) {
    deux([](TPlateau& p) {
        p.Jeu().Commencer(p.NbLignes);
        pion(p, 2, 1).Selectionner();
        p.ValiderSelection(2);
    });
    a(50);
    ASSERT_NE(vue(*anime), vue(*fixe));
    deux([](TPlateau& p) { ASSERT_TRUE(p.Jeu().Annuler()); });
    EXPECT_TRUE(pion(*anime, 2, 1).isVisibleTo(anime.get()));
    EXPECT_EQ(vue(*anime), vue(*fixe));
}

// A human selects the next move while the last one fades; moves in quick succession keep
// one motion per pawn at most, all dropped once ended.
TEST_F(Animation, QuickMovesNeitherWaitNorPileUp) {
    fixe.reset();
    anime.reset();
    anime = std::make_unique<Tplateau1>(&parent, 9, 2);
    Partie& jeu = anime->Jeu();
    jeu.Commencer(9);
    for (int coup = 0; jeu.NbLignesRestantes() > 0; ++coup) {
        a(coup * 30);
        const int ligne = 9 - coup % 9;
        const int restants = jeu.NbRestants(ligne);
        if (restants == 0) {
            a(coup * 30 + 5);
            continue;
        }
        for (int i = 1, pris = 0; i <= anime->Lignes[ligne]->NbAllum && pris < 3; ++i)
            if (pion(*anime, ligne, i).Etat == eaLibre) {
                pion(*anime, ligne, i).Selectionner();
                EXPECT_EQ(pion(*anime, ligne, i).Etat, eaSelectionne);
                ++pris;
            }
        anime->Animations().Avancer();
        ASSERT_TRUE(anime->ValiderSelection(2));
        EXPECT_EQ(jeu.NbRestants(ligne), std::max(0, restants - 3));
        EXPECT_LE(anime->Animations().NombreEffets(), 81);
    }
    a(100'000);
    anime->Animations().Avancer();
    EXPECT_FALSE(anime->Animations().EnCours());
}

// The computer selects its pawns at once in the game; the board shows them changing one
// after another, all of them within its half-second pause.
TEST_F(Animation, ComputersPawnsChangeOneAfterAnother) {
    platform::ScopedOverride<platform::Application::WaitHook> attente{
        &platform::Application::setWaitHook, [](int, const std::function<void()>&) {}};
    const QImage avant = vue(*fixe);
    deux([](TPlateau& p) { ASSERT_TRUE(p.JouerOrdinateur(tjPC)); });
    const std::vector<TEtatAllum> etats = anime->Jeu().EtatsLigne(3);
    const int choisis = int(std::count(etats.begin(), etats.end(), eaSelectionne));
    ASSERT_GE(choisis, 2); // on 1, 3, 5, in the last row
    const QImage apres = vue(*fixe);
    // The place of each pawn chosen, in the order chosen: from the left.
    std::vector<QRect> places;
    for (int i = 1; i <= 5; ++i)
        if (pion(*anime, 3, i).Etat == eaSelectionne)
            places.push_back(
                QRect(anime->Lignes[3]->pos() + pion(*anime, 3, i).pos(), QSize(32, 32)));
    const auto montre = [&](const QImage& image, int k) { return image.copy(places[k]); };
    EXPECT_EQ(vue(*anime), avant);
    const int pas = DelaiEchelon(1, choisis);
    ASSERT_GT(pas, 0);
    a(pas - 1);
    const QImage image = vue(*anime);
    EXPECT_NE(montre(image, 0), montre(avant, 0));
    for (int k = 1; k < choisis; ++k)
        EXPECT_EQ(montre(image, k), montre(avant, k)) << k;
    const int fin = DelaiEchelon(choisis - 1, choisis) + AnimationPions::DureeTransition;
    EXPECT_LE(fin, 500);
    a(fin - 1);
    EXPECT_NE(vue(*anime), apres);
    a(fin);
    EXPECT_EQ(vue(*anime), apres);
}

} // namespace

namespace {

class AnimationWindow : public WindowTest {
protected:
    QByteArray settings() const { return dir.read(QStringLiteral("pionnade.ini")); }

    ProgramDir dir{true, true};
    Recorder recorder;
    std::int64_t horloge = 1'000'000;
    platform::ScopedOverride<platform::Application::ClockHook> horlogeFigee_{
        &platform::Application::setClockHook, [this] { return horloge; }};
};

// On with no setting, right after the teaching view's item; the choice reaches the board
// at once, each new board, and the next start.
TEST_F(AnimationWindow, TheItemTurnsThemOffAndIsRemembered) {
    start();
    const QList<QAction*> items = window->PopupMenu1->actions();
    EXPECT_EQ(items.indexOf(window->M_Animations), items.indexOf(window->M_Enseignement) + 1);
    EXPECT_EQ(window->M_Animations->text(), QStringLiteral("Animations"));
    EXPECT_TRUE(window->M_Animations->isCheckable());
    EXPECT_TRUE(window->M_Animations->isChecked());
    EXPECT_TRUE(Plateau->Animations().Actives());

    window->M_Animations->trigger();
    EXPECT_FALSE(Plateau->Animations().Actives());
    EXPECT_EQ(settings(), QByteArray("[Config]\r\nAnimations=0\r\n"));
    window->NouvellePartie();
    EXPECT_FALSE(Plateau->Animations().Actives());
    restart();
    EXPECT_FALSE(window->M_Animations->isChecked());
    EXPECT_FALSE(Plateau->Animations().Actives());

    window->M_Animations->trigger();
    EXPECT_TRUE(Plateau->Animations().Actives());
    EXPECT_EQ(settings(), QByteArray("[Config]\r\nAnimations=1\r\n"));
    // Only "0" turns them off.
    for (const char* valeur : {"0", "", "oui", "2", "1"}) {
        dir.write(QStringLiteral("pionnade.ini"),
                  QByteArray("[Config]\r\nAnimations=") + valeur + "\r\n");
        restart();
        EXPECT_EQ(window->M_Animations->isChecked(), valeur != std::string("0")) << valeur;
    }
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

// The board and its motions go together: a new game in the middle of a fade, and the
// window closed in the middle of another, leave nothing behind.
TEST_F(AnimationWindow, ANewGameDuringAFadeIsSafe) {
    start();
    Plateau->Lignes[3]->Allums[2]->Selectionner();
    window->ValiderCoup();
    ASSERT_TRUE(Plateau->Animations().EnCours());
    horloge += 50'000;
    window->NouvellePartie();
    EXPECT_FALSE(Plateau->Animations().EnCours());
    EXPECT_EQ(Plateau->Jeu().NbRestants(3), 5);
    QApplication::processEvents();
    Plateau->grab();
    Plateau->Lignes[2]->Allums[1]->Selectionner();
    window->ValiderCoup();
    window->close();
    QApplication::processEvents();
    EXPECT_EQ(Plateau, nullptr);
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

} // namespace
