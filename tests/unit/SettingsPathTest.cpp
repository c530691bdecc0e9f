// The settings file's place, and the progress record's: beside the program in a folder the
// user can write, else in the user's configuration (or data) folder.
#include "TestSupport.h"
#include "main/CheminReglages.h"

#include <QTemporaryDir>

namespace {

// One row of the table. The program path and the home folder are the same for all rows, so only
// the write permission and the XDG value decide the result.
struct Case {
    const char* what;
    bool writable;
    const char* xdg;
    const char* expected;
};

TEST(SettingsPath, BesideTheProgramOrInTheUsersConfigurationFolder) {
    const Case cases[] = {
        {"a writable folder keeps it beside the program", true, "/xdg", "/opt/p/pionnade.ini"},
        {"$XDG_CONFIG_HOME when set", false, "/xdg", "/xdg/pionnade/pionnade.ini"},
        {"~/.config when it is not set", false, "", "/home/u/.config/pionnade/pionnade.ini"},
        {"a relative $XDG_CONFIG_HOME is ignored", false, "cfg",
         "/home/u/.config/pionnade/pionnade.ini"},
        {"a trailing separator adds no empty step", false, "/xdg/", "/xdg/pionnade/pionnade.ini"},
    };
    // The first row has an XDG folder set as well, which shows that a writable program folder
    // comes first. An empty string counts as not set, and "cfg", being relative, falls back to
    // ~/.config in the same way.
    for (const Case& c : cases)
        EXPECT_EQ(reglages::Chemin(QStringLiteral("/opt/p/pionnade"), c.writable,
                                   QString::fromUtf8(c.xdg), QStringLiteral("/home/u")),
                  QString::fromUtf8(c.expected))
            << c.what;
}

// Only a dot in the last path component starts an extension: cutting "/opt/jeu.d/pionnade" at its
// last dot would give "/opt/jeu.ini". Of several dots the last one counts, so "a.b.c" loses just
// ".c".
TEST(SettingsPath, BesideTheProgramOnlyTheExtensionIsReplaced) {
    const char* cases[][2] = {{"/opt/jeu/pionnade", "/opt/jeu/pionnade.ini"},
                              {"/opt/jeu/pionnade.exe", "/opt/jeu/pionnade.ini"},
                              {"/opt/jeu.d/pionnade", "/opt/jeu.d/pionnade.ini"},
                              {"/opt/a.b.c", "/opt/a.b.ini"}};
    for (const auto& c : cases)
        EXPECT_EQ(reglages::CheminPresDuProgramme(QLatin1String(c[0])), QLatin1String(c[1]));
}

// This overload is given no write permission, so a real folder is needed. The program file itself
// is never created.
TEST(SettingsPath, AWritableProgramFolderHoldsTheFile) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    EXPECT_EQ(reglages::Chemin(dossier.filePath(QStringLiteral("pionnade"))),
              dossier.filePath(QStringLiteral("pionnade.ini")));
}

// The file name depends on the place: "-progres.txt" is added to the program's name beside it,
// while the data folder has a pionnade subfolder holding plain progres.txt.
TEST(ProgressPath, BesideTheProgramWhenItsFolderIsWritableElseInTheDataFolder) {
    const QString prog = QStringLiteral("/opt/jeu/pionnade");
    EXPECT_EQ(reglages::CheminProgres(prog, true, QStringLiteral("/x"), QStringLiteral("/home/u")),
              QStringLiteral("/opt/jeu/pionnade-progres.txt"));
    EXPECT_EQ(
        reglages::CheminProgres(prog, false, QStringLiteral("/x/d"), QStringLiteral("/home/u")),
        QStringLiteral("/x/d/pionnade/progres.txt"));
    // A relative data folder and a null one both lead to ~/.local/share.
    EXPECT_EQ(
        reglages::CheminProgres(prog, false, QStringLiteral("rel"), QStringLiteral("/home/u")),
        QStringLiteral("/home/u/.local/share/pionnade/progres.txt"));
    EXPECT_EQ(reglages::CheminProgres(prog, false, QString(), QStringLiteral("/home/u")),
              QStringLiteral("/home/u/.local/share/pionnade/progres.txt"));
}

} // namespace
