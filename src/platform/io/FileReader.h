// The one way the program reads a file from outside (settings, language and history
// files, pictures, cursors). Only a regular file is read, opened so that nothing can block
// and read no further than a cap, so no file can hang the program or exhaust its memory.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Caps far above any real file: a language or settings file is a few kilobytes.
constexpr qint64 MaxTextFile = qint64(1) << 20;
// The first line of a language file is a menu item's caption.
constexpr qsizetype MaxTitle = 8192;

struct FileRead {
    enum class Status {
        Ok,
        Missing,   // nothing there (a dangling link included)
        Directory, // a folder of that name
        NotAFile,  // a pipe, a device, a socket
        TooLarge,  // a regular file larger than the cap
        Failed,    // there, but it cannot be opened or read
    };
    Status status = Status::Missing;
    QByteArray bytes; // the whole content when Ok
    // When Ok: which file was read (another file renamed over the name has another) and its
    // size when opened.
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;

    bool ok() const { return status == Status::Ok; }
    bool sameFile(const FileRead& other) const {
        return device == other.device && inode == other.inode;
    }
};

FileRead readFile(const QString& path, qint64 maxBytes);
// The bytes from `offset` on (none when the file is shorter); `maxBytes` caps the whole file.
FileRead readFileFrom(const QString& path, qint64 offset, qint64 maxBytes);
// What readFile would find there, without reading: its status, identity and size, and no
// bytes. Cheap, for a file that is to be read later.
FileRead probeFile(const QString& path, qint64 maxBytes);

// The error a caller raises for a read that failed: "File too large: <path>" or "Cannot
// read file <path>", with the full path of the file.
[[noreturn]] void throwReadError(const FileRead& read, const QString& path);

// Windows-1252 text cut into lines at each LF, a CR before it dropped; a line end that
// ends the text starts no further line.
QStringList textLines(const QByteArray& bytes);
// The first line of Windows-1252 text, ended by CR or LF, cut to `maxChars` characters.
QString firstLine(const QByteArray& bytes, qsizetype maxChars);

} // namespace platform
