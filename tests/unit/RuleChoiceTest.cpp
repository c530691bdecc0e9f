// The rule chosen in the main window: the dialog from its item, another game starting anew
// and the ending alone changing the running game; the rule kept in the settings as its
// words and read back, a hand-edited value falling back to Nim with the misère setting; the
// caption and the board's description headed by the rule; the misère item keeping the
// game chosen, and refusing misère where its search does not fit.
#include "TestSupport.h"
#include "WindowTest.h"
#include "board/ObjNim.h"
#include "dialogs/DialogueRegle.h"
#include "game/MotsRegle.h"
#include "main/Reglages.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

TRegle Mots(const char* mots) {
    return LireMotsRegle(QString::fromLatin1(mots)).value_or(TRegle{});
}

class ChosenRule : public WindowTest {
protected:
    QString reglage(const char* cle) const {
        return platform::IniFile(dir.path() + QStringLiteral("pionnade.ini"))
            .readString(QStringLiteral("Config"), QLatin1String(cle), QStringLiteral("<none>"));
    }
    void reglages(const QByteArray& config) const {
        dir.write(QStringLiteral("pionnade.ini"), "[Config]\r\n" + config + "\r\n");
    }
    // The rule dialog opened from its item, the fields set by reponse before OK.
    void choisir(const std::function<void(TRegleWindow&)>& reponse) {
        recorder.onModal = [&](QDialog& d) {
            auto* fenetre = dynamic_cast<TRegleWindow*>(&d);
            ASSERT_TRUE(fenetre);
            reponse(*fenetre);
            fenetre->Boutons->button(QDialogButtonBox::Ok)->click();
        };
        window->M_Regle->trigger();
        recorder.onModal = nullptr;
    }
    static void famille(TRegleWindow& w, int index) {
        w.BoxFamille->setCurrentIndex(index);
        emit w.BoxFamille->activated(index);
    }
    void jouer(int ligne, int pion) {
        QTest::mouseClick(Plateau->Lignes[ligne]->Allums[pion], Qt::LeftButton, {}, QPoint(16, 16));
        window->B_Jouer->click();
    }

    ProgramDir dir{true, true};
    Recorder recorder;
};

TEST_F(ChosenRule, AnotherGameStartsAnewTheEndingAloneGoesOnAndBothAreRemembered) {
    start();
    jouer(5, 1);
    ASSERT_EQ(window->Tour, 2);
    choisir([](TRegleWindow& w) {
        famille(w, 2); // take-and-break: Kayles, shown first
        w.R_Misere->click();
    });
    EXPECT_EQ(window->Jeu->Regle(), Mots("kayles misere"));
    EXPECT_EQ(window->Tour, 1); // a new game
    EXPECT_TRUE(window->M_Misere->isChecked());
    EXPECT_EQ(reglage("Regle"), QStringLiteral("kayles misere"));
    EXPECT_EQ(reglage("Misere"), QStringLiteral("1"));
    EXPECT_EQ(window->windowTitle(), u8("Kayles misère - Pionnade [Tour 1 : Joueur 1]"));

    jouer(5, 1);
    choisir([](TRegleWindow& w) { w.R_Normale->click(); });
    EXPECT_EQ(window->Jeu->Regle(), Kayles());
    EXPECT_EQ(window->Tour, 2); // the same game
    EXPECT_FALSE(window->M_Misere->isChecked());

    // Cancel changes nothing.
    recorder.onModal = [](QDialog& d) { d.reject(); };
    window->M_Regle->trigger();
    EXPECT_EQ(window->Jeu->Regle(), Kayles());

    restart();
    EXPECT_EQ(window->Jeu->Regle(), Kayles());
    EXPECT_EQ(window->windowTitle(), u8("Kayles - Pionnade [Tour 1 : Joueur 1]"));
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

TEST_F(ChosenRule, TheSettingIsReadBackOrFallsBackToNimWithTheMisereSetting) {
    const struct {
        QByteArray config;
        const char* attendue;
    } cas[] = {
        {"Regle=sub:1,3,4 misere\r\nMisere=1", "sub:1,3,4 misere"},
        {"Regle=moore:3 normal\r\nMisere=1", "moore:3 normal"}, // the words win
        {"Misere=1", "misere"},                                 // older settings
        {"Regle=octal:0.8 misere\r\nMisere=1", "misere"},
        {"Regle=moore:0\r\nMisere=0", "normal"},
        {"Regle=sub:" + QByteArray(300, '1') + "\r\nMisere=1", "misere"},
        {"Regle=kayles misere en plus\r\nMisere=0", "normal"},
        {"Regle=\r\nMisere=1", "misere"},
        {"Regle=kayles\r\nMisere=oui", "kayles normal"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.config.toStdString());
        reglages(c.config);
        EXPECT_EQ(MotsRegle(reglages::LireRegle()), QLatin1String(c.attendue));
    }
    reglages("Regle=dawson misere");
    start();
    EXPECT_EQ(window->Jeu->Regle(), Mots("dawson misere"));
    EXPECT_TRUE(window->M_Misere->isChecked());
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
}

TEST_F(ChosenRule, TheCaptionAndTheBoardsDescriptionNameTheRule) {
    start();
    const struct {
        const char* mots;
        const char* tete;
    } cas[] = {
        {"normal", ""},
        {"misere", "Misère - "},
        {"kayles", "Kayles - "},
        {"sub:1,3,4 misere", "Soustraction {1, 3, 4} misère - "},
        {"moore:2", "Nim de Moore (k = 2) - "},
        {"octal:0.4", "Octal 0.4 - "},
    };
    for (const auto& c : cas) {
        window->Jeu->ChangerRegle(Mots(c.mots));
        EXPECT_EQ(window->windowTitle(), u8(c.tete) + u8("Pionnade [Tour 1 : Joueur 1]"));
        EXPECT_EQ(Plateau->TexteTour, u8(c.tete) + u8("Tour 1 : au joueur 1 de jouer"));
    }
}

TEST_F(ChosenRule, TheMisereItemKeepsTheGameAndRefusesWhereTheSearchDoesNotFit) {
    reglages("Regle=kayles");
    start();
    window->M_Misere->trigger();
    EXPECT_EQ(window->Jeu->Regle(), Mots("kayles misere"));
    EXPECT_EQ(reglage("Regle"), QStringLiteral("kayles misere"));
    window->M_Misere->trigger();
    EXPECT_EQ(window->Jeu->Regle(), Kayles());

    // Kayles' misère does not fit on nine rows.
    window->BoxNbLignes->setCurrentIndex(6);
    emit window->BoxNbLignes->activated(6);
    ASSERT_EQ(window->Jeu->NbLignes(), 9);
    window->M_Misere->trigger();
    EXPECT_EQ(window->Jeu->Regle(), Kayles());
    EXPECT_FALSE(window->M_Misere->isChecked());
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_TRUE(recorder.messages[0].text.contains(QLatin1String("9 lignes")));
    EXPECT_EQ(reglage("Regle"), QStringLiteral("kayles normal"));
    // The dialog, asked next, knows it.
    recorder.onModal = [](QDialog& d) {
        EXPECT_FALSE(static_cast<TRegleWindow&>(d).R_Misere->isEnabled());
        d.reject();
    };
    window->M_Regle->trigger();
    EXPECT_EQ(recorder.modals.size(), 1u);
}

} // namespace
