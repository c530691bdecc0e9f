#include "platform/IniFile.h"

#include "platform/Exceptions.h"
#include "platform/FileReader.h"
#include "platform/IniText.h"
#include "platform/SafeSave.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {
// A missing file, or a folder in its place, reads as an empty one.
bool readsAsEmpty(const FileRead& read) {
    return read.status == FileRead::Status::Missing || read.status == FileRead::Status::Directory;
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
    return text().value(section, key).value_or(defaultValue);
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
    if (!saveFile(fileName_, updated))
        writeError();
    text_.emplace(updated);
}

} // namespace platform
