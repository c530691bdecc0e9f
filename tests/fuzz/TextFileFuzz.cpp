// Feeds any bytes, as a file on disk, to the reading of language and history files: the
// title is cut to its cap and holds no line end, the history lines hold no LF, and every
// key reads without error and within the value's cap.
#include "main/Langues.h"
#include "platform/io/FileReader.h"
#include "platform/io/IniFile.h"
#include "platform/io/IniText.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "TextFileFuzz: %s\n", what);
        std::abort();
    }
}

const QString& folder() {
    static const QString path = [] {
        QByteArray name = QFile::encodeName(QDir::tempPath()) + "/pionnade-textfuzz-XXXXXX";
        return QString::fromLocal8Bit(::mkdtemp(name.data())) + QLatin1Char('/');
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = folder() + QStringLiteral("0.nlg");
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input");
        file.write(bytes);
    }

    const QString title = langues::LireTitre(path);
    check(title.size() <= platform::MaxTitle, "a title longer than its cap");
    check(!title.contains(QLatin1Char('\r')) && !title.contains(QLatin1Char('\n')),
          "a title with a line end");

    const platform::FileRead read = platform::readFile(path, platform::MaxTextFile);
    check(read.ok() && read.bytes == bytes, "the reader changed the bytes");
    for (const QString& line : platform::textLines(read.bytes))
        check(!line.contains(QLatin1Char('\n')), "a history line with a line end");

    const platform::IniFile language(path);
    for (const char* section : {"AccueilNim", "Gagnant", "AboutBox"})
        for (const char* key : {"Caption", "Titre", "Gagnant", "Credits"})
            check(
                language.readString(QLatin1String(section), QLatin1String(key), QString()).size() <=
                    platform::IniText::MaxValue,
                "a value longer than its cap");
    return 0;
}
