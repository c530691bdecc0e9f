// Saving the settings: replaced whole or left byte for byte as it was, through links, with
// its permissions, in a folder that takes no new file, by two writers at once, and never
// when the user may not write the file.
#include "platform/io/SafeSave.h"

#include "OrdinaryUser.h"
#include "TestSupport.h"
#include "platform/io/Exceptions.h"
#include "platform/io/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using platform::IniFile;
using testing_support::asOrdinaryUser;
using testing_support::FileSizeLimit;
using testing_support::giveToUser;

namespace {

// While it lives, no folder takes a new file.
class NoNewFiles {
    // The hook answers false whatever path it is given. Held as a member, the override lasts as
    // long as this object, and then the replaced hook comes back. Permission bits on the folder
    // would not do the same, since they do not hold back root.
    platform::ScopedOverride<platform::NewFileHook> hook_{&platform::setNewFileHook,
                                                          [](const QString&) { return false; }};
};

// Each test gets a fixture of its own, and so a fresh temporary folder. put() and get() go through
// plain QFile and not through the code under test, so the bytes compared are those on disk.
class SafeSave : public ::testing::Test {
protected:
    QString path(const char* name = "test.ini") const {
        return dir_.path() + QLatin1Char('/') + QLatin1String(name);
    }
    void put(const QByteArray& bytes, const char* name = "test.ini") const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A file that cannot be opened reads as "<missing>", which tells a lost file from an empty
    // one.
    QByteArray get(const char* name = "test.ini") const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Hidden and system entries count too, so a leftover with a leading dot or a dangling link
    // shows up as an extra name.
    QStringList entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // stat follows links, so a link gives the number of the file it ends at. A temporary renamed
    // over a file brings a different number, because both exist at once; the same number therefore
    // means the file was not replaced. If stat fails, the zeroed struct gives 0.
    static ino_t inode(const QString& file) {
        struct stat info {};
        ::stat(QFile::encodeName(file).constData(), &info);
        return info.st_ino;
    }
    static mode_t mode(const QString& file) {
        struct stat info {};
        ::stat(QFile::encodeName(file).constData(), &info);
        return info.st_mode & 07777;
    }

    QTemporaryDir dir_;
};

// What the user keeps: other sections, comments, odd bytes, no final line end.
const QByteArray Kept = "; mine\r\n[Config]\r\nLangue=1.nlg\r\n\r\n[Other]\r\nx=\xe9t\xe9\r\n" +
                        QByteArray(2000, 'k') + "\r\nlast";

// Kept is 2056 bytes, and a value of 100 characters in place of the 5 of "1.nlg" makes 2151. The
// limits are 1028 bytes through a temporary and 2066 in place, so neither way has room for the new
// text.
TEST_F(SafeSave, WriteThatFailsPartWayChangesNothing) {
    const struct {
        const char* how;
        bool newFiles;
    } cases[] = {{"through a temporary file", true}, {"in place", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // The file is filled before the limit is set: its 2056 bytes would not fit in 1028.
        put(Kept);
        const ino_t before = inode(path());
        // Being optional, the override exists in the second case only, yet lasts to the end of the
        // pass, past the save.
        std::optional<NoNewFiles> noNewFiles;
        if (!c.newFiles)
            noNewFiles.emplace();
        // Room for half the file through a temporary, for the old file but not the new
        // one in place.
        const FileSizeLimit full(c.newFiles ? Kept.size() / 2 : Kept.size() + 10);
        IniFile ini(path());
        try {
            ini.writeString("Config", "Langue", QString(100, QLatin1Char('z')));
            // ADD_FAILURE records the failure without throwing, so the checks below still run.
            ADD_FAILURE() << "no error";
        } catch (const platform::EIniFileException& error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path()));
        }
        // The old bytes must also hold when the file itself is written to, where there is no
        // rename to leave undone.
        EXPECT_EQ(get(), Kept);
        EXPECT_EQ(inode(path()), before);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("test.ini")});
    }
}

TEST_F(SafeSave, FolderThatTakesNoNewFileIsWrittenInPlace) {
    put(Kept);
    ::chmod(QFile::encodeName(path()).constData(), 0640);
    const ino_t before = inode(path());
    const NoNewFiles noNewFiles;
    // The lengths go from 5 to 31 to 0 characters. The last save shrinks the file by 31 bytes, so
    // an old tail not cut off would show. What is expected is built from Kept each time, not from
    // the previous pass.
    for (const char* value : {"2.nlg", "a much longer value than before", ""}) {
        IniFile(path()).writeString("Config", "Langue", QLatin1String(value));
        EXPECT_EQ(get(), QByteArray(Kept).replace("Langue=1.nlg", "Langue=" + QByteArray(value)));
    }
    EXPECT_EQ(inode(path()), before);
    EXPECT_EQ(mode(path()), 0640u);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("test.ini")});
    // With no file to write into, nothing can be saved.
    EXPECT_THROW(IniFile(path("new.ini")).writeString("A", "x", "1"), platform::EIniFileException);
    // The refused save must not leave an empty new.ini behind either.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("test.ini")});
}

TEST_F(SafeSave, LinksAreFollowedAndPermissionsKept) {
    QDir(dir_.path()).mkdir(QStringLiteral("real"));
    put(Kept, "real/settings.ini");
    ::chmod(QFile::encodeName(path("real/settings.ini")).constData(), 0604);
    // The chain runs from test.ini to middle to real/settings.ini. The relative step is resolved
    // from the folder holding the link, not from the working directory.
    QFile::link(path("real/settings.ini"), path("middle"));
    QFile::link(QStringLiteral("middle"), path("test.ini")); // a relative link to a link

    IniFile(path()).writeString("Config", "Langue", "3.nlg");
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_TRUE(QFileInfo(path("middle")).isSymLink());
    EXPECT_EQ(get("real/settings.ini"), QByteArray(Kept).replace("1.nlg", "3.nlg"));
    EXPECT_EQ(mode(path("real/settings.ini")), 0604u);
    // The target's own folder is checked, since a temporary made next to the real file would be
    // left there and not beside the link.
    EXPECT_EQ(QDir(path("real")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("settings.ini")});

    // A new settings file is the user's alone; a new file the user saves where they choose
    // gets the permissions of any new file.
    const mode_t mask = ::umask(022);
    IniFile(path("new.ini")).writeString("A", "x", "1");
    // The result is kept and asserted only once the umask is restored: a failed ASSERT returns at
    // once, and the mask belongs to the whole process. With 022, the usual 0666 of a new file
    // becomes 0644.
    const bool shared = platform::saveFile(path("record.pgn"), "x");
    ::umask(mask);
    EXPECT_EQ(mode(path("new.ini")), 0600u);
    ASSERT_TRUE(shared);
    EXPECT_EQ(mode(path("record.pgn")), 0644u);
}

// A save must keep what others have added since. If two writers started from the same text, the
// later one would drop the other's key, and one of the 100 keys would be absent at the end.
TEST_F(SafeSave, WritersAtTheSameTimeLoseNothing) {
    put("[Config]\r\nLangue=0.nlg\r\n");
    constexpr int Writers = 4;
    constexpr int Keys = 25;
    std::vector<std::thread> writers;
    for (int w = 0; w < Writers; ++w)
        writers.emplace_back([this, w] {
            // A new IniFile for each key means the threads share nothing here but the file itself.
            for (int k = 0; k < Keys; ++k)
                IniFile(path()).writeString(QStringLiteral("W%1").arg(w),
                                            QStringLiteral("K%1").arg(k), QStringLiteral("v"));
        });
    for (auto& writer : writers)
        writer.join();
    const IniFile ini(path());
    EXPECT_EQ(ini.readString("Config", "Langue", ""), QStringLiteral("0.nlg"));
    for (int w = 0; w < Writers; ++w)
        for (int k = 0; k < Keys; ++k)
            EXPECT_EQ(
                ini.readString(QStringLiteral("W%1").arg(w), QStringLiteral("K%1").arg(k), ""),
                QStringLiteral("v"))
                << w << ' ' << k;
    EXPECT_EQ(entries(), QStringList{QStringLiteral("test.ini")});
}

// Renaming over a file asks for write permission on its folder, not on the file. The user has the
// folder in each case, so a read-only file stays as it was only if its own permission is
// respected.
TEST_F(SafeSave, FileTheUserMayNotWriteIsNeverReplaced) {
    enum Outcome { Written, Refused, OtherError };
    const struct {
        const char* what;
        bool exists;
        mode_t mode;
        bool throughLink; // test.ini is a link to real.ini
        Outcome outcome;
    } cases[] = {
        {"read-only file", true, 0444, false, Refused},
        {"link to a read-only file", true, 0444, true, Refused},
        {"link to a file the user may write", true, 0644, true, Written},
        {"file the user may write", true, 0600, false, Written},
        {"new file in a folder the user may write", false, 0, false, Written},
    };
    const QByteArray changed = QByteArray(Kept).replace("Langue=1.nlg", "Langue=2.nlg");
    giveToUser(dir_.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works in a subfolder named after its description, so no case sees another's
        // files.
        const QString folder = path(c.what);
        ASSERT_TRUE(QDir().mkpath(folder));
        giveToUser(folder);
        const QString settings = folder + QStringLiteral("/test.ini");
        const QString target = c.throughLink ? folder + QStringLiteral("/real.ini") : settings;
        if (c.exists) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(Kept);
            file.close();
            ::chmod(QFile::encodeName(target).constData(), c.mode);
            giveToUser(target);
        }
        if (c.throughLink)
            QFile::link(QStringLiteral("real.ini"), settings);
        const QDir dir(folder);
        // Taken once the link exists, so a link case expects both real.ini and test.ini
        // afterwards.
        const QStringList before =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

        // The lambda turns each exception into a number. The int casts give its returns one type,
        // which a deduced return type needs.
        const int outcome = asOrdinaryUser([&settings] {
            try {
                IniFile(settings).writeString("Config", "Langue", "2.nlg");
                return int(Written);
            } catch (const platform::EIniFileException& error) {
                // The message must name the path the caller gave, so for a link it is test.ini and
                // not real.ini.
                return error.message() == QStringLiteral("Unable to write to ") +
                                              QDir::toNativeSeparators(settings)
                           ? int(Refused)
                           : int(OtherError);
            } catch (...) {
                return int(OtherError);
            }
        });

        EXPECT_EQ(outcome, int(c.outcome));
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), !c.exists ? QByteArray("[Config]\r\nLangue=2.nlg\r\n")
                                  : c.outcome == Written ? changed
                                                         : Kept);
        // The row for a new file has mode 0 only to fill the field, so it is not compared.
        if (c.exists) {
            EXPECT_EQ(mode(target), c.mode);
        }
        EXPECT_EQ(QFileInfo(settings).isSymLink(), c.throughLink);
        // Nothing left beside the file.
        EXPECT_EQ(
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            c.exists ? before : QStringList{QStringLiteral("test.ini")});
    }
}

} // namespace
