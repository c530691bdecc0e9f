// Feeds any settings file to the settings save, through a temporary file or in place, with
// a file-size limit that may stop the write part-way: the file afterwards holds either its
// old bytes exactly or exactly the new ones, and no other file is left in its folder.
#include "platform/io/Cp1252.h"
#include "platform/io/Exceptions.h"
#include "platform/io/IniFile.h"
#include "platform/io/IniText.h"
#include "platform/io/SafeSave.h"
#include "platform/io/ScopedOverride.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "SaveFuzz: %s\n", what);
        std::abort();
    }
}

const QString& folder() {
    static const QString path = [] {
        QByteArray name = QFile::encodeName(QDir::tempPath()) + "/pionnade-savefuzz-XXXXXX";
        std::signal(SIGXFSZ, SIG_IGN);
        return QString::fromLocal8Bit(::mkdtemp(name.data())) + QLatin1Char('/');
    }();
    return path;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    // First byte: how to write; second: the limit, as a share of the new file's size.
    const bool inPlace = data[0] & 1;
    const unsigned share = data[1];
    const QByteArray old(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const QString path = folder() + QStringLiteral("pionnade.ini");
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input");
        file.write(old);
    }
    const QString value = platform::Cp1252::decode(old.right(16));
    const QByteArray expected =
        platform::IniText(old).withValue(QStringLiteral("Config"), QStringLiteral("Langue"), value);

    // In place: the folder takes no new file.
    const platform::ScopedOverride newFiles(
        &platform::setNewFileHook, inPlace
                                       ? platform::NewFileHook([](const QString&) { return false; })
                                       : platform::NewFileHook());
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    rlimit limit = before;
    if (share < 255)
        limit.rlim_cur = rlim_t(expected.size()) * share / 255;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    bool saved = true;
    try {
        platform::IniFile(path).writeString(QStringLiteral("Config"), QStringLiteral("Langue"),
                                            value);
    } catch (const platform::EIniFileException&) {
        saved = false;
    }
    ::setrlimit(RLIMIT_FSIZE, &before);

    const QByteArray after = contents(path);
    check(after == (saved ? expected : old), "the file is neither the old one nor the new one");
    check(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot) == QStringList{"pionnade.ini"},
          "a file left beside the settings");
    return 0;
}
