// The game's sounds: which change of the game calls for which sound, and in the main window,
// the sounds heard (through the test seam, no sound server) when the item "Sons" is checked,
// none when it is not, and the item remembered in the settings.
#include "platform/app/Sound.h"

#include "TestSupport.h"
#include "WindowTest.h"
#include "main/Sons.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

using C = Partie::Changement;

TEST(Sounds, EachChangeCallsForItsSound) {
    const Partie::Changements selection = C::Selection;
    const Partie::Changements coup = C::Position | C::Selection | C::Tour;
    const Partie::Changements aLaMain = C::Position | C::Selection;
    const struct {
        const char* cas;
        Partie::Changements changements;
        TApercuSons avant, apres; // remaining pawns, selection row, selected there
        TSon son;
    } cas[] = {
        {"first pawn selected", selection, {25, 0, 0}, {25, 4, 1}, TSon::Selection},
        {"another in its row", selection, {25, 4, 1}, {25, 4, 2}, TSon::Selection},
        {"one in another row, fewer", selection, {25, 4, 3}, {25, 2, 1}, TSon::Selection},
        {"a pawn let go", selection, {25, 4, 2}, {25, 4, 1}, TSon::Aucun},
        {"the last one let go", selection, {25, 4, 1}, {25, 4, 0}, TSon::Aucun},
        {"the selection dropped", selection, {25, 4, 2}, {25, 0, 0}, TSon::Aucun},
        {"a move", coup, {25, 4, 2}, {23, 4, 0}, TSon::Coup},
        {"the last move", coup, {3, 5, 3}, {0, 5, 0}, TSon::Fin},
        {"an undo", coup, {23, 4, 0}, {25, 0, 0}, TSon::Aucun},
        {"a new game", aLaMain, {0, 5, 0}, {16, 0, 0}, TSon::Aucun},
        {"a pawn taken by hand", aLaMain, {25, 0, 0}, {24, 0, 0}, TSon::Aucun},
        {"a pawn selected by hand", aLaMain, {25, 0, 0}, {25, 3, 1}, TSon::Aucun},
        {"the turn alone", C::Tour, {25, 0, 0}, {25, 0, 0}, TSon::Aucun},
    };
    for (const auto& c : cas)
        EXPECT_EQ(SonDuChangement(c.changements, c.avant, c.apres), c.son) << c.cas;
}

class SoundWindow : public WindowTest {
protected:
    QByteArray settings() const { return dir.read(QStringLiteral("pionnade.ini")); }
    static void cliquer(int ligne, int i) {
        QTest::mouseClick(Plateau->Lignes[ligne]->Allums[i], Qt::LeftButton, {}, QPoint(16, 16));
    }
    // The sounds played since the last call, by file name.
    QStringList entendus() {
        QStringList noms;
        for (const QString& chemin : std::exchange(sons, {})) {
            EXPECT_TRUE(chemin.startsWith(dir.path() + QStringLiteral("res/")))
                << chemin.toStdString();
            noms << chemin.mid(chemin.lastIndexOf(QLatin1Char('/')) + 1);
        }
        return noms;
    }

    ProgramDir dir{true, true};
    Recorder recorder;
    QStringList sons;
    platform::ScopedOverride<platform::SoundHook> ecoute{
        &platform::setSoundHook, [this](const QString& chemin) { sons << chemin; }};
};

TEST_F(SoundWindow, CheckedItemPlaysASelectionAMoveAndTheEnd) {
    dir.write(QStringLiteral("pionnade.ini"), "[Config]\r\nSons=1\r\n");
    start();
    ASSERT_TRUE(window->M_Sons->isChecked());
    EXPECT_TRUE(entendus().isEmpty()); // the game set out at start is silent

    cliquer(5, 1);
    cliquer(5, 2);
    EXPECT_EQ(entendus(), (QStringList{"selection.wav", "selection.wav"}));
    cliquer(5, 2); // let go
    cliquer(4, 1); // another row
    EXPECT_EQ(entendus(), QStringList{"selection.wav"});
    window->B_Jouer->click();
    EXPECT_EQ(entendus(), QStringList{"coup.wav"});
    window->Annuler();
    EXPECT_TRUE(entendus().isEmpty());
    window->Retablir();
    EXPECT_EQ(entendus(), QStringList{"coup.wav"}); // played again

    // Every pawn but one taken by hand, silently; taking the last one ends the game.
    for (int ligne = 1; ligne <= 5; ++ligne)
        for (int i = 1; i <= 2 * ligne - 1; ++i)
            if (ligne != 5 || i != 9)
                window->Jeu->Placer(ligne, i, eaRetire);
    EXPECT_TRUE(entendus().isEmpty());
    cliquer(5, 9);
    window->B_Jouer->click();
    EXPECT_EQ(entendus(), (QStringList{"selection.wav", "fin.wav"}));
    EXPECT_EQ(recorder.modals.size(), 1u); // the end-of-game dialog, as without sounds

    window->B_Nouveau->click();
    EXPECT_TRUE(entendus().isEmpty());
}

TEST_F(SoundWindow, OffUnlessChosenAndTheItemIsRemembered) {
    start();
    const QList<QAction*> menu = window->PopupMenu1->actions();
    EXPECT_EQ(menu.indexOf(window->M_Sons), menu.indexOf(window->M_Animations) + 1);
    EXPECT_TRUE(window->M_Sons->isCheckable());
    EXPECT_EQ(window->M_Sons->text(), QStringLiteral("Sons"));
    EXPECT_FALSE(window->M_Sons->isChecked());
    cliquer(5, 1);
    window->B_Jouer->click();
    EXPECT_TRUE(entendus().isEmpty());

    window->M_Sons->trigger();
    EXPECT_EQ(settings(), QByteArray("[Config]\r\nSons=1\r\n"));
    cliquer(4, 1);
    EXPECT_EQ(entendus(), QStringList{"selection.wav"});
    restart();
    EXPECT_TRUE(window->M_Sons->isChecked());
    window->M_Sons->trigger();
    EXPECT_EQ(settings(), QByteArray("[Config]\r\nSons=0\r\n"));
    cliquer(4, 1);
    EXPECT_TRUE(entendus().isEmpty());

    // Anything but 1 is silent.
    for (const char* valeur : {"0", "", "oui"}) {
        dir.write(QStringLiteral("pionnade.ini"), QByteArray("[Config]\r\nSons=") + valeur);
        restart();
        EXPECT_FALSE(window->M_Sons->isChecked()) << valeur;
    }
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

} // namespace
