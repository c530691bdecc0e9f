// The end-of-game dialog: its form, the winner's line, the two cups and the failures of
// the cup's file, the language texts and the ways to close it.
#include "dialogs/Gagnant.h"

#include "TestSupport.h"
#include "platform/io/Bitmap.h"
#include "platform/io/Exceptions.h"
#include "platform/io/IniFile.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Picture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

// Google Test builds a new fixture for each test, so files removed or overwritten in one test's
// program directory don't reach the next. The dialogs are locals of the test bodies and are
// destroyed before the directory and the recorder.
class Gagnant : public ::testing::Test {
protected:
    // The dialog as the program creates it: in its own program directory.
    std::unique_ptr<TGagnantWindow> creer() { return std::make_unique<TGagnantWindow>(); }
    // Applies the built-in texts: a language file that does not exist.
    static void languesParDefaut(TGagnantWindow& w) {
        // With no file to read, ChargerLangue falls back to its defaults. Tests that expect the
        // built-in winner's line need this call, since a new dialog has an empty TexteGagnant.
        w.ChargerLangue(platform::IniFile(QStringLiteral("/nonexistent/francais.nlg")));
    }
    // Reads the file at the time of the call, apart from the dialog's own load, so call it while
    // res/coupe.bmp is still in place.
    platform::Bitmap coupeLivree() const {
        platform::Bitmap b;
        b.loadFromFile(dir.path() + QStringLiteral("res/coupe.bmp"));
        return b;
    }

    // Both members must exist before creer(): the constructor loads the cup from this directory,
    // and a failed load is reported through the recorder.
    ProgramDir dir;
    Recorder recorder;
};

TEST_F(Gagnant, FormAndControlsAsDesigned) {
    auto w = creer();
    EXPECT_TRUE(recorder.messages.empty()) << recorder.texts().join('|').toStdString();
    EXPECT_EQ(w->size(), QSize(370, 154));
    // Equal minimum and maximum sizes mean that the user can't resize the dialog.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Partie terminée"));
    EXPECT_EQ(w->font().pixelSize(), 11);
    EXPECT_EQ(w->palette().color(QPalette::Window), platform::Panel::buttonFace());
    EXPECT_TRUE(w->TexteGagnant.isEmpty());

    struct Cas {
        QWidget* control;
        const char* name;
        QWidget* parent;
        QRect geometry;
    };
    // Each geometry is relative to the parent given beside it: Image2 at x = 309 in Panel1, itself
    // at x = 2, stands at 311 in the window. Panel1 ends at 2 + 114 = 116 and Panel2 starts at
    // 120, which leaves a gap of 4 pixels.
    const Cas cas[] = {
        {w->Panel1, "Panel1", w.get(), {2, 2, 367, 114}},
        {w->L_PartieTerminee, "L_PartieTerminee", w->Panel1, {64, 16, 241, 33}},
        {w->L_Texte, "L_Texte", w->Panel1, {64, 72, 241, 13}},
        {w->Image1, "Image1", w->Panel1, {15, 24, 43, 62}},
        {w->Image2, "Image2", w->Panel1, {309, 24, 43, 62}},
        {w->Panel2, "Panel2", w.get(), {2, 120, 367, 33}},
        {w->B_OK, "B_OK", w->Panel2, {0, 0, 367, 33}},
    };
    for (const Cas& c : cas) {
        // ASSERT rather than EXPECT, because the next lines dereference the pointer.
        ASSERT_NE(c.control, nullptr) << c.name;
        EXPECT_EQ(c.control->objectName(), QLatin1String(c.name));
        EXPECT_EQ(c.control->parentWidget(), c.parent) << c.name;
        EXPECT_EQ(c.control->geometry(), c.geometry) << c.name;
    }
    for (platform::Panel* p : {w->Panel1, w->Panel2}) {
        EXPECT_EQ(p->bevelOuter(), platform::Bevel::Lowered);
        EXPECT_EQ(p->bevelInner(), platform::Bevel::None);
    }
    for (QLabel* l : {w->L_PartieTerminee, w->L_Texte}) {
        EXPECT_TRUE(l->alignment() & Qt::AlignHCenter);
        EXPECT_EQ(l->minimumSize(), l->maximumSize());
    }
    const QFont titre = w->L_PartieTerminee->font();
    EXPECT_EQ(titre.family(), QStringLiteral("Arial"));
    EXPECT_EQ(titre.pixelSize(), 24);
    EXPECT_TRUE(titre.bold());
    EXPECT_EQ(w->L_PartieTerminee->text(), QStringLiteral("Partie terminée"));
    EXPECT_EQ(w->L_Texte->text(), QStringLiteral("gagné"));
    EXPECT_TRUE(w->Image1->transparent());
    EXPECT_TRUE(w->Image2->transparent());
    EXPECT_EQ(w->B_OK->text(), QStringLiteral("OK"));
    EXPECT_FALSE(w->B_OK->icon().isNull());
    EXPECT_TRUE(w->B_OK->isFlat());
}

TEST_F(Gagnant, EachSideShowsItsOwnCopyOfTheCup) {
    auto w = creer();
    const platform::Bitmap livree = coupeLivree();
    // Checked first: if neither load gave a picture, the comparisons below could pass on two empty
    // images.
    ASSERT_FALSE(w->Image1->picture().isEmpty());
    EXPECT_EQ(w->Image1->picture().image(), livree.image());
    EXPECT_EQ(w->Image2->picture().image(), livree.image());
    EXPECT_NE(&w->Image1->picture(), &w->Image2->picture());

    // Another picture on the left leaves the cup on the right.
    platform::Bitmap autre;
    autre.loadFromFile(dir.path() + QStringLiteral("res/vorel.bmp"));
    w->Image1->setPicture(autre);
    EXPECT_EQ(w->Image2->picture().image(), livree.image());
}

TEST_F(Gagnant, AnnoncerFillsTheWinnersLineThenShowsTheDialog) {
    struct Cas {
        const char* format; // nullptr: the built-in text
        QString attendu;
    };
    // With 2 and 9, the built-in "Le Joueur %d a gagné en %d coups !" takes the player first, then
    // the moves. A format without %d is valid and leaves both numbers unused. The empty string is
    // not nullptr, so it is set as the format and gives an empty line.
    const Cas cas[] = {
        {nullptr, QStringLiteral("Le Joueur 2 a gagné en 9 coups !")},
        {"Fin de la partie", QStringLiteral("Fin de la partie")},
        {"", QString()},
    };
    for (const Cas& c : cas) {
        auto w = creer();
        if (c.format)
            w->TexteGagnant = QString::fromUtf8(c.format);
        else
            languesParDefaut(*w);
        // The recorder outlives the pass, so it is emptied for the count below to concern this
        // dialog alone.
        recorder.modals.clear();
        QString pendant;
        // The label is read while the dialog is being shown, which proves that the text is set
        // beforehand; reading it after Annoncer could not tell the order. The hook refers to this
        // pass's locals, so it is set again before each Annoncer.
        recorder.onModal = [&](QDialog&) { pendant = w->L_Texte->text(); };
        w->Annoncer(2, 9);
        ASSERT_EQ(recorder.modals.size(), 1u) << c.format;
        EXPECT_EQ(recorder.modals[0], w.get());
        EXPECT_EQ(pendant, c.attendu) << (c.format ? c.format : "(default)");
    }
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(Gagnant, BadFormatRaisesAndShowsNothing) {
    auto w = creer();
    // Annoncer supplies two integers. These formats ask for another kind of value or, with "%d %d
    // %d", for a third one. In the last, a valid %d comes before the bad %p, so the fault shows up
    // after part of the text could have been filled in.
    for (const char* format : {"%s", "%n", "%d %d %d", "%5.2f", "Joueur %d, %p"}) {
        SCOPED_TRACE(format);
        w->TexteGagnant = QString::fromUtf8(format);
        EXPECT_THROW(w->Annoncer(2, 9), platform::EConvertError);
        EXPECT_TRUE(recorder.modals.empty());
        // The same dialog serves every format, so the label must still hold its initial text: a
        // refused format leaves no partial line behind.
        EXPECT_EQ(w->L_Texte->text(), QStringLiteral("gagné"));
    }
}

TEST_F(Gagnant, UnreadableCupShowsOneErrorAndTheDialogStillWorks) {
    const QString chemin = dir.path() + QStringLiteral("res/coupe.bmp");
    struct Cas {
        const char* nom;
        bool absent;
        QString message;
    };
    // The order is free: the first case removes the file, the second writes it anew with 18 bytes
    // that start with "BM" but hold no bitmap.
    const Cas cas[] = {
        {"missing", true, QStringLiteral("Cannot open file %1.").arg(chemin)},
        {"garbage", false, QStringLiteral("Bitmap image is not valid.")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.absent)
            dir.remove(QStringLiteral("res/coupe.bmp"));
        else
            dir.write(QStringLiteral("res/coupe.bmp"), QByteArray("BM\x01\x02 not a picture", 18));
        // Cleared before creer(), because the error is raised while the dialog is being
        // constructed.
        recorder.messages.clear();
        recorder.modals.clear();
        auto w = creer();
        // One message although two pictures stay empty: the failure is not reported once per side.
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].kind, platform::MessageKind::Error);
        EXPECT_EQ(recorder.messages[0].title, QStringLiteral("Nim"));
        EXPECT_EQ(recorder.messages[0].text, c.message);
        EXPECT_TRUE(w->Image1->picture().isEmpty());
        EXPECT_TRUE(w->Image2->picture().isEmpty());

        languesParDefaut(*w);
        w->Annoncer(1, 4);
        EXPECT_EQ(recorder.modals.size(), 1u);
        EXPECT_EQ(w->L_Texte->text(), QStringLiteral("Le Joueur 1 a gagné en 4 coups !"));
    }
}

TEST_F(Gagnant, ChargerLangueReadsTheThreeTexts) {
    auto w = creer();
    languesParDefaut(*w);
    // The capital T sets this default apart from the constructor's "Partie terminée", so the check
    // shows that ChargerLangue did set the title.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Partie Terminée"));
    EXPECT_EQ(w->L_PartieTerminee->text(), QStringLiteral("Partie terminée"));
    EXPECT_EQ(w->TexteGagnant, QStringLiteral("Le Joueur %d a gagné en %d coups !"));

    // A language file in Windows-1252, as the game's language files are.
    dir.write(QStringLiteral("essai.nlg"), "[Autre]\r\nTitre=ailleurs\r\n"
                                           "[Gagnant]\r\n"
                                           "Gagnant=%d l'emporte apr\xE8s %d coups\r\n"
                                           "Titre=Termin\xE9\r\n"
                                           "Caption=Fin de partie \xE9t\xE9\r\n");
    // This second load must replace the defaults set above. \xE8 and \xE9 are è and é in
    // Windows-1252, and the Titre under [Autre] must not be taken for the one under [Gagnant].
    // When editing these strings, note that a hex escape also swallows any hex digit that follows
    // it.
    w->ChargerLangue(platform::IniFile(dir.path() + QStringLiteral("essai.nlg")));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fin de partie été"));
    EXPECT_EQ(w->L_PartieTerminee->text(), QStringLiteral("Terminé"));
    EXPECT_EQ(w->TexteGagnant, QStringLiteral("%d l'emporte après %d coups"));
    w->Annoncer(1, 12);
    EXPECT_EQ(w->L_Texte->text(), QStringLiteral("1 l'emporte après 12 coups"));
}

// Under the winner's line, what the record made of the game: why it counts as assisted, or
// the adaptive player's new strength and its change; nothing for another game.
TEST_F(Gagnant, ANoteOnAnAssistedGameOrTheAdaptivePlayersStrength) {
    auto w = creer();
    languesParDefaut(*w);
    // The two numbers are the strength before and after, as fractions: 0.5 to 0.7 gives "70 %
    // (+20)", a change in points, and 0.7 to 0.55 gives "55 % (−15)", written with a true minus
    // sign rather than a hyphen.
    struct Cas {
        TBilanFin bilan;
        const char* note;
    } const cas[] = {
        {{}, ""},
        {{true, false, 0, 0},
         "Partie aidée (coup annulé, indice ou vue d'apprentissage) : elle "
         "ne compte ni dans les séries ni pour « PC à ta mesure »."},
        {{false, true, 0.5, 0.7}, "Force de « PC à ta mesure » : 70 % (+20)."},
        {{false, true, 0.7, 0.55}, "Force de « PC à ta mesure » : 55 % (−15)."},
    };
    for (const Cas& c : cas) {
        w->Annoncer(2, 7, c.bilan);
        EXPECT_EQ(w->L_Note->text(), QString::fromUtf8(c.note));
        // isHidden reads the label's own state; isVisible would be false here whatever the note,
        // as the dialog is no longer on screen.
        EXPECT_EQ(w->L_Note->isHidden(), QString::fromUtf8(c.note).isEmpty());
        EXPECT_EQ(w->L_Texte->text(), QStringLiteral("Le Joueur 2 a gagné en 7 coups !"));
    }
}

// Shown for real: each way to close it ends the modal showing, so Annoncer returns; Enter
// of either key accepts it as OK does.
TEST_F(Gagnant, OkCloseBoxAndEscapeCloseTheShownDialog) {
    struct Cas {
        const char* nom;
        std::function<void(TGagnantWindow&)> fermer;
        int resultat;
    };
    // The keypad case carries KeypadModifier because QDialog takes Key_Enter as Enter only with
    // it, while Key_Return needs no modifier.
    const Cas cas[] = {
        {"B_OK", [](TGagnantWindow& w) { QTest::mouseClick(w.B_OK, Qt::LeftButton); },
         QDialog::Accepted},
        {"close box", [](TGagnantWindow& w) { w.close(); }, QDialog::Rejected},
        {"Esc", [](TGagnantWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }, QDialog::Rejected},
        {"Enter", [](TGagnantWindow& w) { QTest::keyClick(&w, Qt::Key_Return); },
         QDialog::Accepted},
        {"keypad Enter",
         [](TGagnantWindow& w) { QTest::keyClick(&w, Qt::Key_Enter, Qt::KeypadModifier); },
         QDialog::Accepted},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto w = creer();
        w->TexteGagnant = QStringLiteral("%d %d");
        bool ferme = false;
        recorder.onModal = [&](QDialog& d) {
            // Queued before exec(), the closing action runs once the dialog's own event loop
            // turns, so it acts on a dialog already shown. With d as context, a timer still
            // pending when the dialog is destroyed never fires.
            QTimer::singleShot(0, &d, [&] { c.fermer(*w); });
            // Should the dialog stay open, the test fails instead of hanging.
            QTimer::singleShot(5000, &d, [&d] { d.done(-1); });
            // The hook runs the modal loop itself, inside Annoncer. If the fallback timer ends it,
            // the result is -1, which matches neither Accepted nor Rejected.
            d.exec();
            ferme = !d.isVisible();
        };
        w->Annoncer(1, 2);
        // ferme starts false, so this also fails if the hook never ran.
        EXPECT_TRUE(ferme);
        EXPECT_EQ(w->result(), c.resultat);
    }
    EXPECT_TRUE(recorder.messages.empty());
}

} // namespace
