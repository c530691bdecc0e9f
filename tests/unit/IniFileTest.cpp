// Initialisation files: reading by the profile rules, writing that keeps every other byte, and
// Windows-1252 text both ways.
#include "platform/io/IniFile.h"

#include "TestSupport.h"
#include "platform/io/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

using platform::IniFile;

namespace {

// The literals here are UTF-8 source text, so they are decoded as such. The file contents in the
// cases are raw Windows-1252 bytes instead, written as \x escapes.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// Gives each test its own temporary folder, removed with the fixture. put and get go through QFile
// and never through IniFile, so what a test sets up or checks on disk does not depend on the class
// it examines.
class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("test.ini")) const {
        return dir_.path() + QLatin1Char('/') + name;
    }
    // The bytes are on disk when this returns, since the QFile closes at the end of the scope. A
    // failed ASSERT leaves this helper, not the calling test, which then goes on with whatever
    // file is there.
    void put(const QByteArray& bytes, const QString& name = QStringLiteral("test.ini")) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // The "<missing>" marker keeps a file that cannot be opened apart from an empty one, which
    // gives an empty array.
    QByteArray get(const QString& name = QStringLiteral("test.ini")) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir dir_;
};

// One file content and one question asked of it. With a null expected value the default must come
// back unchanged, which works because "<default>" has no trailing blanks to lose.
struct ReadCase {
    const char* what;
    QByteArray file;
    const char* section;
    const char* key;
    const char* expected; // nullptr: the default
    const char* defaultValue = "<default>";
};

TEST_F(IniFileTest, ReadsValues) {
    const ReadCase cases[] = {
        {"plain", "[Game]\r\nLevel=3\r\n", "Game", "Level", "3"},
        {"names ignore case", "[GaMe]\r\nlEvEl=3", "game", "LEVEL", "3"},
        {"a longer name is another", "[Ab]\r\nx=1\r\n[AbC]\r\nxY=2\r\nXyz=3\r\nx=4\r\n", "abc",
         "XY", "2"},
        {"a shorter name is another", "[AbC]\r\nxyz=1\r\n[ab]\r\nXyz=3\r\n", "abc", "XY", nullptr},
        {"blanks dropped", "  [ Game ] \r\n\t Level \t=\t 3 4 \t\r\n", "Game", "Level", "3 4"},
        {"names asked trimmed", "[Game]\r\nLevel=3\r\n", " Game\t", " Level ", "3"},
        {"first = splits", "[A]\r\nx = a=b \r\n", "A", "x", "a=b"},
        {"empty value", "[A]\r\nx=\r\ny=1", "A", "x", ""},
        {"empty file", "", "A", "x", nullptr},
        {"missing key", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n", "A", "y", nullptr},
        {"missing section", "[A]\r\nx=1\r\n", "B", "x", nullptr},
        {"first key wins", "[A]\r\nx=1\r\nX=2\r\n", "A", "x", "1"},
        {"first section only", "[A]\r\nx=1\r\n[B]\r\n[a]\r\nx=2\r\ny=3\r\n", "A", "y", nullptr},
        {"lines before any section", "x=1\r\n[A]\r\ny=2\r\n", "A", "x", nullptr},
        {"lines before any section, no name", "x=1\r\n[A]\r\n", "", "x", nullptr},
        {"LF only", "[A]\nx=1\ny=2\n", "A", "y", "2"},
        {"CR only", "[A]\rx=1\ry=2", "A", "y", "2"},
        {"mixed line ends", "[A]\r\n\rx=1\n\r\ny=2", "A", "y", "2"},
        {"CR LF not split twice", "[A]\r\n\r\ny=2\r\n", "A", "y", "2"},
        {"comment", "[A]\r\n;x=1\r\n  ; y=2\r\nx=3\r\n", "A", "x", "3"},
        {"commented key", "[A]\r\n  ; y=2\r\n", "A", "y", nullptr},
        {"no = is no key", "[A]\r\nx\r\n", "A", "x", nullptr},
        {"header up to last ]", "[a]b]\r\nx=1\r\n", "a]b", "x", "1"},
        {"text after header", "[A] ; note\r\nx=1\r\n", "A", "x", "1"},
        {"unclosed [ opens nothing", "[A]\r\n[B\r\ny=2\r\n", "A", "y", "2"},
        {"double quotes", "[A]\r\nx= \"a b \" \r\n", "A", "x", "a b "},
        {"single quotes", "[A]\r\nx=' a '\r\n", "A", "x", " a "},
        {"one pair only", "[A]\r\nx='\"a\"'\r\n", "A", "x", "\"a\""},
        {"inner quotes kept", "[A]\r\nx=\"a\"b\"\r\n", "A", "x", "a\"b"},
        {"unmatched quotes kept", "[A]\r\nx=\"a'\r\n", "A", "x", "\"a'"},
        {"lone quote kept", "[A]\r\nx=\"\r\n", "A", "x", "\""},
        {"empty quotes", "[A]\r\nx=\"\"\r\n", "A", "x", ""},
        {"Windows-1252", "[Joueur]\r\nNom=Ren\xe9 \x80\r\n", "Joueur", "Nom", "René €"},
        {"accented names ignore case", "[\xc9t\xe9]\r\nx=1\r\n", "éTÉ", "X", "1"},
        {"a default keeps its leading blanks, not its trailing ones", "[A]\r\n", "A", "x", " d e",
         " d e \t "},
        {"a default of blanks is empty", "", "A", "x", "", " \t "},
        {"a value found ignores the default", "[A]\r\nx=1\r\n", "A", "x", "1", "d "},
    };
    // The same path is rewritten for each case, so each needs a new IniFile: an object goes on
    // answering from the content it has read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.file);
        const IniFile ini(path());
        const QString value = ini.readString(u8(c.section), u8(c.key), u8(c.defaultValue));
        EXPECT_EQ(value, u8(c.expected ? c.expected : c.defaultValue));
    }
}

TEST_F(IniFileTest, CutsLongValues) {
    // A value is cut at 2047 characters. The quoted value takes 2049 with its quotes and still
    // gives 2047 letters, so the quotes go before the cut. In the other order the closing quote
    // would be lost, and the opening one would stay as an unmatched quote.
    const QByteArray a2047(2047, 'a');
    put("[A]\r\nlong=" + QByteArray(3000, 'a') + "\r\nexact=" + a2047 + "\r\nquoted=\"" + a2047 +
        "\"\r\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.readString("A", "long", ""), QString(a2047));
    EXPECT_EQ(ini.readString("A", "exact", ""), QString(a2047));
    EXPECT_EQ(ini.readString("A", "quoted", ""), QString(a2047));
}

TEST_F(IniFileTest, MissingOrUnreadableFileGivesDefaults) {
    EXPECT_EQ(IniFile(path()).readString("A", "x", "d"), QStringLiteral("d"));
    // A folder under the file's name exists but cannot be read as a file. It must give the default
    // just as a missing file does, without an error.
    QDir().mkpath(path("folder.ini"));
    EXPECT_EQ(IniFile(path("folder.ini")).readString("A", "x", "d"), QStringLiteral("d"));
}

// An object reads its file once; a write starts from the file as it is on disk, so it
// keeps what others wrote meanwhile, and later reads through the object see the write.
TEST_F(IniFileTest, ReadsOnceAndWritesOverTheFileOnDisk) {
    put("[A]\r\nx=1\r\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readString("A", "x", ""), QStringLiteral("1"));
    // Changes the file behind the object's back. The object still answers 1 from its first
    // reading, while a new object on the same path sees 2.
    put("[A]\r\nx=2\r\ny=9\r\n");
    EXPECT_EQ(ini.readString("A", "x", ""), QStringLiteral("1"));
    EXPECT_EQ(IniFile(path()).readString("A", "x", ""), QStringLiteral("2"));
    ini.writeString("A", "x", "3");
    // y=9 was never seen by this object before the write. Its presence shows that the write began
    // from the disk content, not from the content held since the first reading, which would have
    // dropped the line.
    EXPECT_EQ(get(), QByteArray("[A]\r\nx=3\r\ny=9\r\n"));
    EXPECT_EQ(ini.readString("A", "y", ""), QStringLiteral("9"));
}

// One write and the whole file expected after it, byte for byte, so that a changed line end,
// comment or blank line elsewhere fails the case too.
struct WriteCase {
    const char* what;
    std::optional<QByteArray> before; // nothing: no file
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

TEST_F(IniFileTest, WritesOnlyWhatChanges) {
    const WriteCase cases[] = {
        {"in place, the key as given, line end kept",
         "; top\r\n[A]\n x = 1 ; old\nY=2\r\n\r\n[B]\rx=9\r", "a", "X", "5",
         "; top\r\n[A]\nX=5\nY=2\r\n\r\n[B]\rx=9\r"},
        {"in place, last line without line end", "[A]\r\nx=1", "A", "x", "22", "[A]\r\nx=22"},
        {"first of two sections", "[A]\r\n[B]\r\n[a]\r\nz=0\r\n", "a", "z", "3",
         "[A]\r\nz=3\r\n[B]\r\n[a]\r\nz=0\r\n"},
        {"first of two keys", "[A]\r\nz=0\r\nZ=1\r\n", "A", "z", "3", "[A]\r\nz=3\r\nZ=1\r\n"},
        {"new key after the last filled line", "[A]\r\nx=1\r\n; about B\r\n\r\n[B]\r\ny=2\r\n", "A",
         "z", "3", "[A]\r\nx=1\r\n; about B\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        {"new key in an empty section", "[A]\n\n[B]\n", "A", "z", "3", "[A]\nz=3\r\n\n[B]\n"},
        {"new key after a last line without line end", "[A]\nx=1", "A", "z", "3",
         "[A]\nx=1\r\nz=3\r\n"},
        {"new key after a header without line end", "[A]", "A", "z", "3", "[A]\r\nz=3\r\n"},
        {"a key before any section is not the section's", "y=0\r\n[B]\r\n", "B", "y", "2",
         "y=0\r\n[B]\r\ny=2\r\n"},
        {"new section", "[A]\r\nx=1\r\n\r\n", "B", "y", "2", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        {"new section after a last line without line end", "[A]\r\nx=1", "B", "y", "2",
         "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        {"new section after a lone CR", "x\r", "B", "y", "2", "x\r[B]\r\ny=2\r\n"},
        {"empty file", "", "B", "y", "2", "[B]\r\ny=2\r\n"},
        {"new file", std::nullopt, "B", "y", "2", "[B]\r\ny=2\r\n"},
        {"names trimmed, line breaks blanked", std::nullopt, " B ", "\ty ", "a\r\nb",
         "[B]\r\ny=a  b\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case leaves its file behind. Without this removal, a case that starts from
        // no file would write into that one.
        QFile::remove(path());
        if (c.before)
            put(*c.before);
        IniFile ini(path());
        ini.writeString(u8(c.section), u8(c.key), u8(c.value));
        EXPECT_EQ(get(), c.after);
    }
}

TEST_F(IniFileTest, KeepsWindows1252BytesAndWritesThem) {
    // 0x81 and 0x8d stand for no printable character in Windows-1252. They sit in a comment line
    // to show that the untouched lines keep their bytes even where decoding and encoding again
    // could lose them.
    const QByteArray before =
        "[Joueurs]\r\nNom1=Ren\xe9\r\nNom2=M\xfcller\r\n; \x80\x81\x8d\xff\r\n"
        "\r\n[\xc9quipe]\r\nx=1\r\n";
    put(before);
    IniFile ini(path());
    EXPECT_EQ(ini.readString("Joueurs", "Nom2", ""), u8("Müller"));

    ini.writeString("Joueurs", "Nom3", u8("Nuñez €"));
    ini.writeString(u8("équipe"), "y", u8("中😀."));
    // Nom3 lands after the comment, the last filled line of its section, and before the blank
    // line. The literal is split after \xf1 because the "e" that follows is a hexadecimal digit
    // and would be read as part of the escape.
    EXPECT_EQ(get(),
              QByteArray("[Joueurs]\r\nNom1=Ren\xe9\r\nNom2=M\xfcller\r\n; \x80\x81\x8d\xff\r\n"
                         "Nom3=Nu\xf1"
                         "ez \x80\r\n\r\n[\xc9quipe]\r\nx=1\r\ny=??.\r\n"));
    EXPECT_EQ(ini.readString("joueurs", "nom3", ""), u8("Nuñez €"));
}

TEST_F(IniFileTest, RaisesWhenTheFileCannotBeWritten) {
    put("not a folder", QStringLiteral("plain"));
    QDir().mkpath(path("folder.ini"));
    // Two ways to fail: the parent of the target is a plain file, or the target itself is a
    // folder. Constructing the object raises nothing in either case, and the error must come from
    // writeString.
    for (const QString& target : {path("plain/test.ini"), path("folder.ini")}) {
        SCOPED_TRACE(target.toStdString());
        IniFile ini(target);
        try {
            ini.writeString("A", "x", "1");
            ADD_FAILURE() << "no error";
        } catch (const platform::EIniFileException& error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(target));
        }
    }
    // The file standing where a folder was needed must not be replaced or emptied by the failed
    // write.
    EXPECT_EQ(get(QStringLiteral("plain")), QByteArray("not a folder"));
}

} // namespace
