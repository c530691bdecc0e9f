// The one reader of outside files: only regular files, read without blocking and up to a
// cap, whatever lies at the path; and the Windows-1252 table both ways.
#include "platform/io/FileReader.h"

#include "TestSupport.h"
#include "platform/io/Cp1252.h"
#include "platform/io/Exceptions.h"

#include <QStringDecoder>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Status = platform::FileRead::Status;

TEST(FileReader, ReadsRegularFilesOnlyAndNoFurtherThanTheCap) {
    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');
    const auto put = [&](const char* name, const QByteArray& bytes) {
        QFile f(d + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put("text", "abc\r\n");
    put("empty", "");
    put("full", QByteArray(100, 'x'));
    put("over", QByteArray(101, 'x'));
    QFile::link(d + "text", d + "link");
    QFile::link(d + "absent", d + "dangling");
    QFile::link(QStringLiteral("/dev/zero"), d + "zero");
    QDir(d).mkdir(QStringLiteral("folder"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(d + "pipe").constData(), 0600), 0);
    {
        // A file far larger than the cap is refused by its size, never read.
        QFile huge(d + "huge");
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(qint64(1) << 40));
    }

    const struct {
        const char* name;
        Status status;
        QByteArray bytes;
    } cases[] = {
        {"text", Status::Ok, "abc\r\n"},
        {"empty", Status::Ok, ""},
        {"full", Status::Ok, QByteArray(100, 'x')},
        {"over", Status::TooLarge, ""},
        {"huge", Status::TooLarge, ""},
        {"link", Status::Ok, "abc\r\n"},
        {"absent", Status::Missing, ""},
        {"dangling", Status::Missing, ""},
        {"text/x", Status::Missing, ""},
        {"folder", Status::Directory, ""},
        {"pipe", Status::NotAFile, ""},
        {"zero", Status::NotAFile, ""},
    };
    for (const auto& c : cases) {
        const platform::FileRead read = platform::readFile(d + QLatin1String(c.name), 100);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
        // Checking without reading finds the same.
        EXPECT_EQ(platform::probeFile(d + QLatin1String(c.name), 100).status, c.status) << c.name;
    }
    // /dev/zero by its own name, and a character device that ends at once.
    EXPECT_EQ(platform::readFile(QStringLiteral("/dev/zero"), 100).status, Status::NotAFile);
    EXPECT_EQ(platform::readFile(QStringLiteral("/dev/null"), 100).status, Status::NotAFile);
}

// Reading on from an offset: the bytes past it, the cap counted on the whole file, and the
// file's identity, which another file renamed over the name changes.
TEST(FileReader, FromAnOffsetWithTheFilesIdentity) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/f");
    const auto write = [](const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(path, "0123456789");
    const platform::FileRead whole = platform::readFile(path, 100);
    const platform::FileRead tail = platform::readFileFrom(path, 7, 100);
    ASSERT_TRUE(tail.ok());
    EXPECT_EQ(tail.bytes, "789");
    EXPECT_EQ(tail.size, 10);
    EXPECT_TRUE(tail.sameFile(whole));
    EXPECT_EQ(platform::readFileFrom(path, 12, 100).bytes, "");
    EXPECT_EQ(platform::readFileFrom(path, 7, 9).status, platform::FileRead::Status::TooLarge);
    const QString other = dir.path() + QStringLiteral("/g");
    write(other, "0123456789");
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()),
              0);
    EXPECT_FALSE(platform::probeFile(path, 100).sameFile(whole));
}

TEST(FileReader, ErrorsNameTheFile) {
    const QString path = QStringLiteral("/tmp/some file.ini");
    const std::pair<Status, QString> cases[] = {
        {Status::TooLarge, QStringLiteral("File too large: ") + path},
        {Status::NotAFile, QStringLiteral("Cannot read file ") + path},
        {Status::Failed, QStringLiteral("Cannot read file ") + path},
    };
    for (const auto& [status, message] : cases) {
        platform::FileRead read;
        read.status = status;
        try {
            platform::throwReadError(read, path);
        } catch (const platform::EInOutError& error) {
            EXPECT_EQ(error.message(), message);
        }
    }
}

TEST(FileReader, LinesAndTitle) {
    EXPECT_EQ(platform::textLines("a\r\nb\nc"), QStringList({"a", "b", "c"}));
    EXPECT_EQ(platform::textLines("a\r\n\r\n"), QStringList({"a", ""}));
    EXPECT_EQ(platform::textLines("a\rb\r\n"), QStringList({"a\rb"}));
    EXPECT_EQ(platform::textLines(""), QStringList());
    EXPECT_EQ(platform::firstLine("Fran\xe7"
                                  "ais\r\n[x]",
                                  100),
              QString::fromUtf8("Français"));
    EXPECT_EQ(platform::firstLine("abc\rdef", 100), QStringLiteral("abc"));
    EXPECT_EQ(platform::firstLine(QByteArray(50, 'x'), 20), QString(20, QLatin1Char('x')));
}

// The table agrees with the system's own converter on every byte, and writes '?' for
// every character it lacks.
TEST(Cp1252, AgreesWithTheSystemsConverter) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QStringDecoder decoder("windows-1252");
    const QString text = decoder(all);
    EXPECT_EQ(platform::Cp1252::decode(all), text);
    EXPECT_EQ(platform::Cp1252::encode(text), all);

    // Every other character is written as '?': one byte per character, and only the
    // characters of the table come back as themselves.
    QString plane;
    for (char32_t c = 1; c < 0x10000; ++c)
        if (!QChar::isSurrogate(c))
            plane.append(QChar(char16_t(c)));
    const QByteArray bytes = platform::Cp1252::encode(plane);
    ASSERT_EQ(bytes.size(), plane.size());
    const QString back = platform::Cp1252::decode(bytes);
    int kept = 0;
    for (qsizetype i = 0; i < plane.size(); ++i) {
        if (back[i] == plane[i])
            ++kept;
        else
            EXPECT_EQ(bytes[i], '?') << "U+" << std::hex << int(plane[i].unicode());
    }
    EXPECT_EQ(kept, 255);
    EXPECT_EQ(platform::Cp1252::encode(QString::fromUtf8("a\U0001F600b")), QByteArray("a?b"));
}

} // namespace
