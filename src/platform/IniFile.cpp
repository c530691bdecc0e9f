#include "platform/IniFile.h"

#include "platform/Exceptions.h"
#include "platform/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdint>

namespace platform {

IniFile::IniFile(const QString& path) : fileName_(path) {}

std::optional<QByteArray> IniFile::load() const {
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void IniFile::writeError() const {
    throw EIniFileException(QStringLiteral("Unable to write to ") +
                            QDir::toNativeSeparators(QFileInfo(fileName_).absoluteFilePath()));
}

const IniText& IniFile::text() const {
    if (!text_)
        text_.emplace(load().value_or(QByteArray()));
    return *text_;
}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    return text().value(section, key).value_or(defaultValue);
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    auto bytes = load();
    // A file that is there but cannot be read must not be replaced by one holding only the
    // new key.
    if (!bytes && QFileInfo::exists(fileName_))
        writeError();
    const QByteArray updated = IniText(bytes.value_or(QByteArray())).withValue(section, key, value);

    // Written beside the file and then renamed over it, so that a failed write leaves the
    // old file whole; straight into the file when the folder allows no new files.
    QSaveFile file(fileName_);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(updated) != updated.size() || !file.commit())
        writeError();
    text_.emplace(updated);
}

} // namespace platform
