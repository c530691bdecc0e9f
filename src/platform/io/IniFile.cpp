#include "platform/io/IniFile.h"

#include "platform/io/Exceptions.h"
#include "platform/io/FileReader.h"
#include "platform/io/IniText.h"
#include "platform/io/SafeSave.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {
// A missing file, or a folder in its place, reads as an empty one.
bool readsAsEmpty(const FileRead& read) {
    return read.status == FileRead::Status::Missing || read.status == FileRead::Status::Directory;
}

// The profile functions hand back a default cut of its trailing blanks, as they do a value.
QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == QLatin1Char(' ') || text[end - 1] == QLatin1Char('\t')))
        --end;
    return text.left(end);
}
} // namespace

IniFile::IniFile(const QString& path) : fileName_(path) {}

void IniFile::writeError() const {
    throw EIniFileException(QStringLiteral("Unable to write to ") +
                            QDir::toNativeSeparators(QFileInfo(fileName_).absoluteFilePath()));
}

const IniText& IniFile::text() const {
    if (!text_) {
        const FileRead read = readFile(fileName_, MaxTextFile);
        if (!read.ok() && !readsAsEmpty(read))
            throwReadError(read, fileName_);
        text_.emplace(read.bytes);
    }
    return *text_;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    if (std::optional<QString> value = text().value(section, key))
        return *std::move(value);
    return withoutTrailingBlanks(defaultValue);
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    // Read, changed and saved under the lock, so that another copy of the program writing
    // at the same time loses nothing of what this one writes, nor this one of its.
    const FolderLock lock(fileName_);
    if (!lock.acquired())
        writeError();
    const FileRead read = readFile(fileName_, MaxTextFile);
    // A file that is there but cannot be read must not be replaced by one holding only the
    // new key.
    if (!read.ok() && read.status != FileRead::Status::Missing)
        writeError();
    const QByteArray updated = IniText(read.bytes).withValue(section, key, value);
    if (!saveFile(fileName_, updated, NewFile::Private))
        writeError();
    text_.emplace(updated);
}

} // namespace platform
