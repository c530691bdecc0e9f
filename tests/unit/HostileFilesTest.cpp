// Hostile files in place of the files the game reads: a pipe, a link to /dev/zero, a file
// far too large. The game starts without hanging, says what is wrong, goes on, and leaves
// every file as it was; texts from files show as written and open nothing.
#include "TestSupport.h"
#include "WindowTest.h"
#include "dialogs/AboutBox.h"
#include "dialogs/Gagnant.h"
#include "main/AccueilNim.h"
#include "platform/app/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using testing_support::ProgramDir;
using testing_support::Recorder;

namespace {

enum class Kind { Pipe, Zero, Huge };

// Puts the hostile file at the path, in place of whatever was there.
void plant(const QString& path, Kind kind) {
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Kind::Pipe:
        ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
        break;
    case Kind::Zero:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Kind::Huge: {
        // Sparse: a gigabyte that takes no room on the disk.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(1) << 30));
        break;
    }
    }
}

class HostileFiles : public WindowTest {
protected:
    // One run of the program in a fresh directory with the file planted.
    QStringList run(const char* file, Kind kind) {
        ProgramDir dir(true, true);
        dir.write(QStringLiteral("pionnade.ini"), "[Config]\r\nLangue=1.nlg\r\n");
        const QString path = dir.path() + QLatin1String(file);
        plant(path, kind);
        Recorder recorder;
        start();
        // The game goes on: a language can be chosen, the about box shown.
        if (auto* item = window->findChild<QAction*>(QStringLiteral("M_NLG2")))
            item->trigger();
        dialogues::aboutBox().grab();
        QStringList texts = recorder.texts();
        for (QString& text : texts)
            text.replace(path, QStringLiteral("<path>"));
        TearDown();
        return texts;
    }
};

TEST_F(HostileFiles, EveryFileReadGivesAClearErrorAndTheGameGoesOn) {
    const QString cannotRead = QStringLiteral("Cannot read file <path>.");
    const QString tooLarge = QStringLiteral("File too large: <path>.");
    const QString cannotOpen = QStringLiteral("Cannot open file <path>.");
    const QString notFound = QStringLiteral("File not found.");
    const QString unableToWrite = QStringLiteral("Unable to write to <path>.");
    const QString notValid = QStringLiteral("Bitmap image is not valid.");
    const struct {
        const char* file;
        Kind kind;
        QStringList texts;
    } cases[] = {
        // The settings: nothing remembered is applied; a choice cannot be written over them.
        {"pionnade.ini", Kind::Pipe, {cannotRead, unableToWrite}},
        {"pionnade.ini", Kind::Zero, {cannotRead, unableToWrite}},
        {"pionnade.ini", Kind::Huge, {tooLarge, unableToWrite}},
        // The remembered language file: the scan stops at it, its texts cannot be read.
        {"1.nlg", Kind::Pipe, {QStringLiteral("Access denied."), cannotRead}},
        {"1.nlg", Kind::Zero, {QStringLiteral("Access denied."), cannotRead}},
        {"1.nlg", Kind::Huge, {tooLarge, tooLarge}},
        // Its history: the texts are applied, the history is reported.
        {"1.nhs", Kind::Pipe, {notFound}},
        {"1.nhs", Kind::Zero, {notFound}},
        {"1.nhs", Kind::Huge, {tooLarge}},
        // A pawn of the shape at start, the trophy: the picture is reported.
        {"res/boule_rouge.bmp", Kind::Pipe, {cannotOpen}},
        {"res/boule_rouge.bmp", Kind::Zero, {cannotOpen}},
        {"res/boule_rouge.bmp", Kind::Huge, {notValid}},
        {"res/coupe.bmp", Kind::Pipe, {cannotOpen}},
        {"res/coupe.bmp", Kind::Huge, {notValid}},
        // A cursor: ignored, as any broken cursor.
        {"res/hand.cur", Kind::Pipe, {}},
        {"res/hand.cur", Kind::Zero, {}},
        {"res/hand.cur", Kind::Huge, {}},
    };
    for (const auto& c : cases) {
        const QStringList texts = run(c.file, c.kind);
        EXPECT_EQ(texts.mid(0, c.texts.size()), c.texts) << c.file << ' ' << int(c.kind);
        if (c.texts.isEmpty()) {
            EXPECT_TRUE(texts.isEmpty()) << c.file << ' ' << int(c.kind);
        }
    }
}

// Watches a file for any opening while it lives.
class OpenWatch {
public:
    explicit OpenWatch(const QString& path)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch_(::inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN)) {}
    ~OpenWatch() { ::close(fd_); }
    bool valid() const { return fd_ >= 0 && watch_ >= 0; }
    bool opened() const {
        char events[4096];
        return ::read(fd_, events, sizeof events) > 0;
    }

private:
    int fd_;
    int watch_;
};

TEST_F(HostileFiles, TextsFromFilesShowAsWrittenAndOpenNothing) {
    ProgramDir dir(true, true);
    const QString picture = dir.path() + QStringLiteral("res/coupe.bmp");
    const QString html = QStringLiteral("<img src=\"%1\"> <b>x</b>").arg(picture);
    QByteArray language = "Titre\r\n[AccueilNim]\r\n[Gagnant]\r\n[AboutBox]\r\n";
    for (const char* section : {"[AccueilNim]", "[Gagnant]", "[AboutBox]"}) {
        QByteArray keys;
        for (const char* key : {"Caption", "NoSelect", "MenuCouleurs", "MenuLangue", "B_Nouveau",
                                "B_Jouer", "BoxFormes", "BoxFormes2", "Titre", "Gagnant", "Version",
                                "Credits", "Dev", "TabHist"})
            keys += QByteArray(key) + '=' + html.toUtf8() + "\r\n";
        language.replace(section, QByteArray(section) + "\r\n" + keys);
    }
    dir.write(QStringLiteral("0.nlg"), language);
    dir.write(QStringLiteral("0.nhs"), html.toUtf8());

    Recorder recorder;
    start();
    dialogues::gagnant().grab();
    const OpenWatch watch(picture);
    ASSERT_TRUE(watch.valid());

    for (QLabel* label : {dialogues::gagnant().L_PartieTerminee, dialogues::aboutBox().L_Titre,
                          dialogues::aboutBox().L_Credits, dialogues::aboutBox().L_Dev}) {
        EXPECT_EQ(label->text(), html) << label->objectName().toStdString();
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
    EXPECT_EQ(dialogues::aboutBox().L_Version->textFormat(), Qt::PlainText);
    EXPECT_EQ(window->M_ChangeCouleur->text(), html);
    // A tool tip is always guessed: it comes escaped, and shows the text as written.
    for (QWidget* widget :
         {static_cast<QWidget*>(window->B_Nouveau), static_cast<QWidget*>(window->BoxFormes)}) {
        QTextDocument shown;
        shown.setHtml(widget->toolTip());
        EXPECT_EQ(shown.toPlainText(), html);
        EXPECT_EQ(widget->toolTip().count(QStringLiteral("<img")), 0);
    }
    // Texts that are no HTML keep their tool tips exactly.
    EXPECT_EQ(window->B_Options->toolTip(), QStringLiteral("Options"));

    // Every window drawn, the end-of-game dialog with its text, and a real message box.
    dialogues::gagnant().L_Texte->setText(html);
    for (QWidget* widget :
         {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(&dialogues::gagnant()),
          static_cast<QWidget*>(&dialogues::aboutBox())})
        widget->grab();
    const platform::ScopedOverride realBox(&platform::setMessageHook, nullptr);
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->grab();
        box->accept();
    });
    platform::showMessage(platform::MessageKind::Error, QStringLiteral("Nim"), html);
    EXPECT_FALSE(watch.opened());
}

} // namespace
