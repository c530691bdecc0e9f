// An initialisation file on disk, read and written like the Windows profile functions do
// (see IniText for the rules). Every call reads the file afresh, so changes made to it by
// anyone else are seen at once; every write goes to the disk at once.
#pragma once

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

    // The value of the key, or the default when the file, the section or the key is missing
    // (or the file cannot be read).
    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // Sets the key, creating the file and the section as needed. Raises EIniFileException
    // "Unable to write to <full path>" when the file cannot be read back or written.
    void WriteString(const QString& section, const QString& key, const QString& value);

    // The value as a number: decimal, or hexadecimal after '$' or "0x", with an optional
    // sign; the default when missing or not a number that fits.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    void WriteInteger(const QString& section, const QString& key, int value);
    // Any number but 0 is true; written as 1 or 0.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    void WriteBool(const QString& section, const QString& key, bool value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    // The key names of the section, in file order.
    QStringList ReadSection(const QString& section) const;

private:
    // The bytes of the file; nothing when it is missing or cannot be read.
    std::optional<QByteArray> load() const;
    [[noreturn]] void writeError() const;

    QString fileName_;
};

// Reads a whole number the way ReadInteger does; nothing when it is not one.
std::optional<int> parseIniInteger(const QString& text);

} // namespace platform
