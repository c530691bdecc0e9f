// An initialisation file on disk, read and written like the Windows profile functions do
// (see IniText for the rules). The file is read once, at the first read through the object,
// which lives while the file is in use; every write reads the file afresh and goes to the
// disk at once.
#pragma once

#include "platform/io/IniText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

class IniFile {
public:
    explicit IniFile(const QString& path);

    // The path as given.
    const QString& fileName() const { return fileName_; }

    // The value of the key, or the default without its trailing blanks when the file (or a
    // folder in its place), the section or the key is missing. Raises EInOutError naming the file
    // when it cannot be read: not a regular file, larger than MaxTextFile, or a failed read.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // Sets the key, creating the file and the section as needed, under a lock on the
    // folder; the file is replaced whole or left as it was (see SafeSave). Raises
    // EIniFileException "Unable to write to <full path>" when the file cannot be read
    // back or written, or is one that the user may not write.
    void writeString(const QString& section, const QString& key, const QString& value);

private:
    // The text read once, for every read through this object.
    const IniText& text() const;
    [[noreturn]] void writeError() const;

    QString fileName_;
    mutable std::optional<IniText> text_;
};

} // namespace platform
