// The about box and the end-of-game dialog built when first needed: the start-up reads
// their pictures and reports a missing one in the windows' order, builds neither, and a
// dialog built later shows the pictures read then and the language applied last.
#include "TestSupport.h"
#include "WindowTest.h"
#include "platform/widgets/Picture.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

class Dialogues : public WindowTest {
protected:
    QAction* langue(int i) const {
        return window->findChild<QAction*>(QStringLiteral("M_NLG%1").arg(i));
    }

    ProgramDir dir{true, true};
    Recorder recorder;
};

TEST_F(Dialogues, BuiltWhenFirstNeededWithThePicturesReadAtStartUp) {
    start();
    EXPECT_EQ(AboutBoxWindow, nullptr);
    EXPECT_EQ(GagnantWindow, nullptr);
    // Gone since the start-up: the dialogs show what was read then.
    dir.remove(QStringLiteral("res/vorel.bmp"));
    dir.remove(QStringLiteral("res/coupe.bmp"));

    TAboutBoxWindow& box = dialogues::aboutBox();
    EXPECT_EQ(&box, AboutBoxWindow);
    EXPECT_EQ(&dialogues::aboutBox(), &box);
    EXPECT_EQ(box.parentWidget(), window.get());
    EXPECT_EQ(box.Image3->picture().size(), QSize(77, 76));

    TGagnantWindow& fin = dialogues::gagnant();
    EXPECT_EQ(&fin, GagnantWindow);
    EXPECT_EQ(fin.parentWidget(), window.get());
    EXPECT_EQ(fin.Image1->picture().size(), QSize(43, 62));
    EXPECT_EQ(fin.Image2->picture().image(), fin.Image1->picture().image());
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

TEST_F(Dialogues, StartUpReportsMissingPicturesInTheWindowsOrderAndOnlyThen) {
    dir.remove(QStringLiteral("res/vorel.bmp"));
    dir.remove(QStringLiteral("res/coupe.bmp"));
    dir.remove(QStringLiteral("0.nhs"));
    start();
    const QString manque = QStringLiteral("Cannot open file %1res/%2.bmp.").arg(dir.path());
    EXPECT_EQ(recorder.texts(),
              QStringList({manque.arg(QStringLiteral("vorel")), manque.arg(QStringLiteral("coupe")),
                           QStringLiteral("File not found.")}));

    // Built later: no picture, no second report; the texts are in place, the memo empty.
    TAboutBoxWindow& box = dialogues::aboutBox();
    TGagnantWindow& fin = dialogues::gagnant();
    EXPECT_TRUE(box.Image3->picture().isEmpty());
    EXPECT_TRUE(fin.Image1->picture().isEmpty());
    EXPECT_TRUE(fin.Image2->picture().isEmpty());
    box.PageControl1->setCurrentWidget(box.TabSheet2);
    box.show();
    EXPECT_TRUE(box.L_Historique->toPlainText().isEmpty());
    box.hide();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Informations"));
    EXPECT_EQ(fin.TexteGagnant, QStringLiteral("Le Joueur %d a gagné en %d coups !"));
    EXPECT_EQ(recorder.messages.size(), 3u);
}

TEST_F(Dialogues, ALanguageChosenBeforeTheyAreBuiltIsTheirs) {
    start();
    langue(2)->trigger();
    langue(1)->trigger();
    TAboutBoxWindow& box = dialogues::aboutBox();
    TGagnantWindow& fin = dialogues::gagnant();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(box.PageControl1->tabText(1), QStringLiteral("History"));
    EXPECT_EQ(fin.windowTitle(), QStringLiteral("Game Over"));
    EXPECT_EQ(fin.TexteGagnant, QStringLiteral("Player %d won in %d moves!"));
    box.PageControl1->setCurrentWidget(box.TabSheet2);
    box.show();
    EXPECT_TRUE(box.L_Historique->toPlainText().startsWith(QStringLiteral("Pionnade began")));
    box.hide();
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

} // namespace
