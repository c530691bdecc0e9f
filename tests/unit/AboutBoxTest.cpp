// The about box: keys that close it, the links and their lighting, the texts of a
// language, the history file beside it and the failures of its files.
#include "dialogs/AboutBox.h"

#include "TestSupport.h"
#include "platform/app/Shell.h"
#include "platform/io/Cursors.h"
#include "platform/io/Exceptions.h"
#include "platform/io/IniFile.h"
#include "platform/io/ScopedOverride.h"
#include "platform/widgets/LinkLabel.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Picture.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

// Drives a real about box with synthetic keys, mouse events and language files, then reads the
// outcome from its widgets. The fixture holds what surrounds the box: a program directory the
// tests write into, a recorder of messages, and a hook that notes each address the box asks to
// open. A test calls start() first, because box is null until then; load() hands the box a
// language file that language() has written, and show() puts it on screen. Cursors, the URL hook
// and the program's name are settings outside the box, so they are set around each test and undone
// after it.
class AboutBox : public ::testing::Test {
protected:
    void SetUp() override {
        // The cursor table is shared by the whole process, so it is emptied before this test's own
        // cursor goes into slot 2.
        platform::Cursors::clear();
        // Paths are joined to dir.path() with no separator, here and below, so it has to end with
        // one.
        platform::Cursors::load(2, dir.path() + QStringLiteral("res/point.cur"));
    }
    void TearDown() override {
        // The box goes before the cursors, so no widget is left when the table is emptied.
        box.reset();
        platform::Cursors::clear();
    }

    // When a box already exists, the new one is fully built before the old one is destroyed. A
    // test that needs the old one gone first must reset it itself.
    void start() { box = std::make_unique<TAboutBoxWindow>(); }
    void show() {
        box->show();
        // Without an active window the focus checks would fail, as focusWidget() reports only the
        // active window's widget.
        QApplication::setActiveWindow(box.get());
        QApplication::processEvents();
    }

    // Writes the language file (and its history, unless none) in the program directory;
    // both are Windows-1252 bytes. Returns the language file's path.
    QString language(const QByteArray& ini, const std::optional<QByteArray>& history,
                     const QString& name = QStringLiteral("fr.v2")) {
        dir.write(name + QStringLiteral(".nlg"), ini);
        // A history left by an earlier call under the same name would otherwise pass for this
        // one's, and the missing file case would never arise.
        dir.remove(name + QStringLiteral(".nhs"));
        // Empty bytes and no value differ: the first writes an empty history, the second leaves no
        // file at all.
        if (history)
            dir.write(name + QStringLiteral(".nhs"), *history);
        return dir.path() + name + QStringLiteral(".nlg");
    }
    // Errors thrown while loading pass through to the test.
    void load(const QString& path) { box->ChargerLangue(platform::IniFile(path)); }

    static void moveOver(QWidget* widget) {
        const QPointF at(2, 2);
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // Sent straight to the widget, the move needs no real pointer, reaches hidden widgets too,
        // and brings no enter or leave event with it.
        QApplication::sendEvent(widget, &move);
    }
    // How a link looks: "lit" (blue, underlined), "rest" (navy, plain) or anything else.
    static std::string look(const platform::LinkLabel* link) {
        const QColor colour = link->palette().color(QPalette::WindowText);
        const bool underlined = link->font().underline();
        if (colour == QColor(0, 0, 255) && underlined)
            return "lit";
        if (colour == QColor(0, 0, 128) && !underlined)
            return "rest";
        // A link caught halfway gives its actual look, such as "#0000ff" for blue without
        // underline, so a failed comparison shows what was wrong.
        return colour.name().toStdString() + (underlined ? " underlined" : "");
    }
    // The lines the memo shows with its page open on screen.
    std::vector<std::string> memoLines() {
        // Callers are left with the history page open and the box on screen, whatever the state
        // before.
        box->PageControl1->setCurrentWidget(box->TabSheet2);
        show();
        std::vector<std::string> lines;
        const QString text = box->L_Historique->toPlainText();
        // Splitting an empty text would give one empty line, so an empty memo has to be told apart
        // here to count as no lines.
        if (!text.isEmpty())
            for (const QString& line : text.split(QLatin1Char('\n')))
                lines.push_back(line.toStdString());
        return lines;
    }

    ProgramDir dir;
    Recorder recorder;
    QStringList opened;
    // Declared after opened and so destroyed before it: the hook writes to that list through this.
    platform::ScopedOverride<platform::OpenUrlHook> ouvreur_{
        &platform::setOpenUrlHook, [this](const QString& url) { opened << url; }};
    std::unique_ptr<TAboutBoxWindow> box;
};

TEST_F(AboutBox, EnterAndEscCloseTheBoxWhileTheHistoryHasTheFocus) {
    start();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        show();
        // The page comes first, since a memo on a page that is not shown cannot take the focus.
        box->PageControl1->setCurrentWidget(box->TabSheet2);
        box->L_Historique->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box->L_Historique);
        // Down and A are ordinary keys for the memo: they must leave the box open, and only the
        // key under test may close it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        EXPECT_TRUE(box->isVisible()) << key;
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_FALSE(box->isVisible()) << key;
    }
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(AboutBox, HoverLightsALinkUntilTheMouseMovesOverItsPanel) {
    start();
    show();
    // Both links of this page are hidden when no documentation is installed, yet moves sent
    // directly still reach them.
    EXPECT_EQ(look(box->L_Mail), "rest");
    moveOver(box->L_Mail);
    EXPECT_EQ(look(box->L_Mail), "lit");
    EXPECT_EQ(look(box->L_Site), "rest");
    moveOver(box->Panel2);
    EXPECT_EQ(look(box->L_Mail), "rest");
    moveOver(box->L_Site);
    EXPECT_EQ(look(box->L_Site), "lit");
    EXPECT_EQ(look(box->L_Mail), "rest");
    // L_Site is still lit from the step before, so the panel has two links to put out.
    moveOver(box->L_Mail);
    moveOver(box->Panel2); // one move over the panel puts both out
    EXPECT_EQ(look(box->L_Mail), "rest");
    EXPECT_EQ(look(box->L_Site), "rest");
}

TEST_F(AboutBox, ALinkLeftLitStaysLitUntilItsOwnPanelSeesTheMouse) {
    start();
    show();
    box->PageControl1->setCurrentWidget(box->TabSheet3);
    moveOver(box->L_Sources);
    // A link does not go out when the pointer leaves it; only a move over the panel that holds it
    // does that.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(box->L_Sources, &leave);
    EXPECT_EQ(look(box->L_Sources), "lit");
    box->PageControl1->setCurrentWidget(box->TabSheet1);
    // Panel2 belongs to the first page and puts out its own links only. L_Sources answers to
    // Panel6, on the third page.
    moveOver(box->Panel2);
    EXPECT_EQ(look(box->L_Sources), "lit");
    box->PageControl1->setCurrentWidget(box->TabSheet3);
    EXPECT_EQ(look(box->L_Sources), "lit");
    moveOver(box->Panel6);
    EXPECT_EQ(look(box->L_Sources), "rest");
}

TEST_F(AboutBox, EachLinkOpensTheAddressItShows) {
    start();
    show();
    const struct {
        platform::LinkLabel* link;
        QWidget* page;
        const char* caption;
        const char* url;
    } cases[] = {
        {box->L_Sources, box->TabSheet3, "https://en.wikipedia.org/wiki/Nim",
         "https://en.wikipedia.org/wiki/Nim"},
    };
    for (const auto& c : cases) {
        box->PageControl1->setCurrentWidget(c.page);
        // Cleared for each case, so that the comparison after the click also proves the address
        // was opened exactly once.
        opened.clear();
        // A press on the label released elsewhere is no click.
        QTest::mousePress(c.link, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(c.link, Qt::LeftButton, {}, QPoint(-5, -5));
        EXPECT_TRUE(opened.isEmpty()) << c.url;
        QTest::mouseClick(c.link, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.url)});
        EXPECT_EQ(c.link->text().toStdString(), c.caption);
        EXPECT_TRUE(box->isVisible());
    }
}

// The creator's page shows the project's own facts: its developers and licence, and a link
// to the documentation only where the package installed it beside the program (prefix/
// lib/pionnade and prefix/share/doc/pionnade); the rows with no true value stay hidden and
// open nothing.
TEST_F(AboutBox, CreatorPageShowsOnlyTrueFactsAndInstalledDocumentation) {
    start();
    show();
    EXPECT_EQ(box->Label6->text(),
              QString::fromUtf8("© 2026 The Pionnade developers, GPL-3.0-or-later"));
    // isHidden() tells whether the widget itself was hidden, so the result does not depend on
    // which page is open or whether the box is on screen.
    for (QWidget* cache :
         {static_cast<QWidget*>(box->L_InfMail), static_cast<QWidget*>(box->L_Mail),
          static_cast<QWidget*>(box->L_InfICQ), static_cast<QWidget*>(box->Label5),
          static_cast<QWidget*>(box->L_InfWeb), static_cast<QWidget*>(box->L_Site)})
        EXPECT_TRUE(cache->isHidden()) << cache->objectName().toStdString();
    EXPECT_TRUE(box->L_Mail->text().isEmpty());
    EXPECT_TRUE(box->Label5->text().isEmpty());
    // Nor does a screen reader meet them: the page's accessible children are the shown rows.
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(box->Panel2);
    ASSERT_NE(page, nullptr);
    QStringList lus;
    for (int i = 0; i < page->childCount(); ++i)
        lus << page->child(i)->object()->objectName();
    EXPECT_EQ(lus, QStringList({"Label6", "L_Dev"}));
    // The handlers are called directly, as a hidden label cannot be clicked: with an empty text
    // they must still open nothing.
    box->L_MailClick();
    box->L_SiteClick();
    EXPECT_TRUE(opened.isEmpty());
    // The first box goes before the directory and the program's name change, so the second one is
    // built wholly under the installed layout.
    box.reset();

    QDir().mkpath(dir.path() + QStringLiteral("share/doc/pionnade"));
    // With the program at prefix/lib/pionnade/pionnade, the prefix is the test directory, and
    // share/doc/pionnade created just above lies under it.
    const platform::ScopedOverride<QString> installe{
        &platform::Application::setExeName, dir.path() + QStringLiteral("lib/pionnade/pionnade")};
    start();
    show();
    // The label shows the normalised path, so the expected one is cleaned in the same way before
    // comparing.
    const QString doc = QDir::cleanPath(dir.path() + QStringLiteral("share/doc/pionnade"));
    EXPECT_EQ(box->L_Site->text(), doc);
    EXPECT_FALSE(box->L_Site->isHidden());
    EXPECT_FALSE(box->L_InfWeb->isHidden());
    QTest::mouseClick(box->L_Site, Qt::LeftButton, {}, QPoint(2, 2));
    // The label shows a plain path, but what is opened is the matching file URL.
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(doc).toString()});
}

TEST_F(AboutBox, HistoryLinesAreTheFileLines) {
    start();
    const struct {
        const char* name;
        QByteArray bytes;
        // Expected lines are UTF-8, whereas the bytes above are Windows-1252: byte 0x80 must come
        // out as the euro sign and 0x9c as œ.
        std::vector<std::string> lines;
    } cases[] = {
        {"two lines, final CR LF", "Ligne un\r\nLigne deux\r\n", {"Ligne un", "Ligne deux"}},
        {"two lines, no final break", "Ligne un\r\nLigne deux", {"Ligne un", "Ligne deux"}},
        {"bare LF", "Un\nDeux\n", {"Un", "Deux"}},
        {"blank line kept", "Un\r\n\r\nTrois\r\n", {"Un", "", "Trois"}},
        {"one line", "Seule ligne", {"Seule ligne"}},
        {"Windows-1252", "Premi\xe8re \x80 \x9c\r\n", {"Première € œ"}},
        {"empty file", "", {}},
    };
    // One box for all: each load replaces what the previous one left, whether the box
    // is hidden (the memo takes the text when it is next shown) or on screen.
    for (const bool visible : {false, true})
        for (const auto& c : cases) {
            // memoLines() leaves the box on screen, so it has to be hidden again before each load
            // of the hidden round.
            if (!visible)
                box->hide();
            load(language("", c.bytes));
            EXPECT_EQ(memoLines(), c.lines) << c.name << (visible ? " on screen" : " hidden");
        }
}

TEST_F(AboutBox, ALongHistoryLineWrapsAndScrollsToTheEnd) {
    start();
    QByteArray history;
    // Twelve short lines and the long one make the 13 blocks checked below; forty words are enough
    // for the last to wrap.
    for (int i = 1; i <= 12; ++i)
        history += "Ligne " + QByteArray::number(i) + "\r\n";
    QByteArray longLine;
    for (int i = 0; i < 40; ++i)
        longLine += "mot" + QByteArray::number(i) + ' ';
    history += longLine.trimmed() + "\r\n";
    load(language("", history));
    show();
    box->PageControl1->setCurrentWidget(box->TabSheet2);
    QApplication::processEvents();

    QPlainTextEdit* memo = box->L_Historique;
    EXPECT_EQ(memo->geometry(), box->Panel5->clientRect());
    ASSERT_EQ(memo->blockCount(), 13);
    const QTextBlock last = memo->document()->lastBlock();
    ASSERT_NE(last.layout(), nullptr);
    // Wrapped lines are counted by the block's layout, which needs the memo laid out at its real
    // width, hence the page shown and events processed first.
    const int wrapped = last.layout()->lineCount();
    EXPECT_GT(wrapped, 1);

    QScrollBar* bar = memo->verticalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const QRect view = memo->viewport()->rect();
    // The text position just above the view's bottom edge, once scrolled fully down, tells which
    // line is the last one visible.
    const QTextCursor bottom = memo->cursorForPosition(QPoint(view.width() / 2, view.bottom() - 3));
    EXPECT_EQ(bottom.block(), last);
    // If the last block wraps into 3 lines, the position must be at or past the start of line
    // index 2; anything earlier would mean the end of the text cannot be reached.
    EXPECT_GE(bottom.positionInBlock(), last.layout()->lineAt(wrapped - 1).textStart());
}

TEST_F(AboutBox, MissingHistoryFailsAfterTheTextsAreInPlace) {
    start();
    // A history is loaded first so that the end of the test can tell a cleared memo from one that
    // was never filled.
    load(language("", QByteArray("Ancienne ligne\r\n")));
    ASSERT_EQ(memoLines(), std::vector<std::string>{"Ancienne ligne"});
    const QString path =
        language("[AboutBox]\r\nCaption=\xc0 propos\r\nTitre=Le jeu\r\nVersion=Versi\xf3n\r\n"
                 "Credits=Merci\r\nDev=Fait main\r\nTabCreateur=Auteur\r\nTabHist=Pass\xe9\r\n"
                 "TabCredits=Sources\r\n",
                 std::nullopt);
    // The load must throw, but only once every text is set: the checks after the catch read the
    // new captions, not the old ones.
    try {
        load(path);
        ADD_FAILURE() << "no error";
    } catch (const platform::EInOutError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("File not found"));
    }
    EXPECT_EQ(box->windowTitle(), QStringLiteral("À propos"));
    EXPECT_EQ(box->L_Titre->text(), QStringLiteral("Le jeu"));
    // The language gives only the word; the program adds its own suffix after it.
    EXPECT_EQ(box->L_Version->text(),
              QStringLiteral("Versión") + TAboutBoxWindow::SuffixeVersion());
    EXPECT_EQ(box->L_Credits->text(), QStringLiteral("Merci"));
    EXPECT_EQ(box->L_Dev->text(), QStringLiteral("Fait main"));
    // The label is resized to its new text, so a longer translation is not cut.
    EXPECT_EQ(box->L_Dev->size(), box->L_Dev->sizeHint());
    const QTabWidget* pages = box->PageControl1;
    EXPECT_EQ(pages->tabText(pages->indexOf(box->TabSheet1)), QStringLiteral("Auteur"));
    EXPECT_EQ(pages->tabText(pages->indexOf(box->TabSheet2)), QStringLiteral("Passé"));
    EXPECT_EQ(pages->tabText(pages->indexOf(box->TabSheet3)), QStringLiteral("Sources"));
    // The previous language's history must not stay under the new texts.
    EXPECT_TRUE(memoLines().empty());
}

TEST_F(AboutBox, DefaultTextsWithoutALanguage) {
    start();
    // Before any language, as after one with no AboutBox section.
    for (const bool loaded : {false, true}) {
        if (loaded)
            load(language("[Autre]\r\nTitre=x\r\n", QByteArray()));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Informations"));
        EXPECT_EQ(box->L_Titre->text(), QStringLiteral("Pionnade"));
        EXPECT_EQ(box->L_Version->text(),
                  QStringLiteral("Version " PIONNADE_VERSION " (" PIONNADE_RELEASE_DATE ")"));
        EXPECT_EQ(box->L_Dev->text(),
                  QStringLiteral("Ce programme a été écrit en C++ avec la bibliothèque Qt."));
        EXPECT_TRUE(box->L_Credits->text().startsWith(QStringLiteral("La stratégie gagnante")));
    }
    const QTabWidget* pages = box->PageControl1;
    EXPECT_EQ(pages->tabText(pages->indexOf(box->TabSheet1)), QStringLiteral("Créateur"));
    EXPECT_EQ(pages->tabText(pages->indexOf(box->TabSheet2)), QStringLiteral("Historique"));
    EXPECT_EQ(pages->tabText(pages->indexOf(box->TabSheet3)), QStringLiteral("Crédits"));
}

TEST_F(AboutBox, ClosingHidesTheBoxAndKeepsTheOpenPage) {
    start();
    EXPECT_EQ(box->PageControl1->currentWidget(), box->TabSheet1);
    load(language("", QByteArray("Une ligne\r\n")));
    show();
    box->PageControl1->setCurrentWidget(box->TabSheet3);
    // Closing by the button or by the window's close box only hides the window, so the open page
    // and the loaded history are still there at the next show.
    box->B_OK->click();
    EXPECT_FALSE(box->isVisible());
    show();
    EXPECT_EQ(box->PageControl1->currentWidget(), box->TabSheet3);
    box->PageControl1->setCurrentWidget(box->TabSheet2);
    box->close(); // the close box
    EXPECT_FALSE(box->isVisible());
    show();
    EXPECT_EQ(box->PageControl1->currentWidget(), box->TabSheet2);
    EXPECT_EQ(memoLines(), std::vector<std::string>{"Une ligne"});
}

TEST_F(AboutBox, CreditsPictureFailureIsReportedAndTheRestWorks) {
    const struct {
        const char* name;
        std::optional<QByteArray> picture; // nothing: removed; empty: left as shipped
        bool fails;
    } cases[] = {
        {"shipped picture", QByteArray(), false},
        {"missing", std::nullopt, true},
        {"not a bitmap", QByteArray("BM not really a bitmap"), true},
    };
    // The full message the box must report for a missing picture, including the path and the final
    // full stop.
    const QString missing = QStringLiteral("Cannot open file ") + dir.path() + "res/vorel.bmp.";
    for (const auto& c : cases) {
        // The cases share one directory and run in order: the shipped picture has to be tried
        // before the others remove or overwrite it.
        if (!c.picture)
            dir.remove(QStringLiteral("res/vorel.bmp"));
        else if (!c.picture->isEmpty())
            dir.write(QStringLiteral("res/vorel.bmp"), *c.picture);
        // The picture is read while the box is being built, so the recorder is cleared just before
        // start() and holds only this box's messages.
        recorder.messages.clear();
        start();
        if (c.fails) {
            ASSERT_EQ(recorder.messages.size(), 1u) << c.name;
            EXPECT_EQ(recorder.messages[0].kind, platform::MessageKind::Error) << c.name;
            // Only the missing file's wording is checked; for a file that is no bitmap, one error
            // message is enough.
            if (!c.picture) {
                EXPECT_EQ(recorder.messages[0].text, missing);
            }
            EXPECT_TRUE(box->Image3->picture().isEmpty()) << c.name;
        } else {
            EXPECT_TRUE(recorder.messages.empty()) << c.name;
            EXPECT_EQ(box->Image3->picture().size(), QSize(77, 76));
        }
        // The links must have the loaded cursor in every case, which shows that a picture failure
        // does not cut the building of the box short.
        for (const platform::LinkLabel* link : {box->L_Mail, box->L_Site, box->L_Sources})
            EXPECT_EQ(link->cursor().shape(), Qt::BitmapCursor) << c.name;
    }
}

} // namespace
