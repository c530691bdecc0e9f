#include "platform/io/FileReader.h"

#include "platform/io/Cp1252.h"
#include "platform/io/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

FileRead failed(FileRead::Status status) {
    FileRead read;
    read.status = status;
    return read;
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Opens the file without blocking and checks what was opened: Ok leaves `file` open on a
// regular file of at most `maxBytes`, its identity and size in `read`.
FileRead::Status openChecked(const QString& path, qint64 maxBytes, Descriptor& file,
                             FileRead& read) {
    const QByteArray name = QFile::encodeName(path);
    // Opening without blocking: a pipe with no writer would otherwise wait for one. The
    // kind is then asked of what was opened, not of the name, which could change between.
    file.fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return FileRead::Status::Missing;
        if (errno == EISDIR)
            return FileRead::Status::Directory;
        return FileRead::Status::Failed;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return FileRead::Status::Failed;
    if (S_ISDIR(info.st_mode))
        return FileRead::Status::Directory;
    if (!S_ISREG(info.st_mode))
        return FileRead::Status::NotAFile;
    if (info.st_size > maxBytes)
        return FileRead::Status::TooLarge;
    read.device = quint64(info.st_dev);
    read.inode = quint64(info.st_ino);
    read.size = info.st_size;
    return FileRead::Status::Ok;
}

} // namespace

FileRead probeFile(const QString& path, qint64 maxBytes) {
    Descriptor file{-1};
    FileRead read;
    read.status = openChecked(path, maxBytes, file, read);
    return read;
}

FileRead readFile(const QString& path, qint64 maxBytes) {
    return readFileFrom(path, 0, maxBytes);
}

FileRead readFileFrom(const QString& path, qint64 offset, qint64 maxBytes) {
    Descriptor file{-1};
    FileRead read;
    if (const FileRead::Status status = openChecked(path, maxBytes, file, read);
        status != FileRead::Status::Ok)
        return failed(status);

    // The file may grow while it is read: one byte past the cap tells.
    const qint64 start = std::min(std::max<qint64>(offset, 0), read.size);
    read.bytes.resize(qsizetype(read.size - start));
    qint64 done = 0;
    for (;;) {
        if (done == read.bytes.size()) {
            if (start + done > maxBytes)
                return failed(FileRead::Status::TooLarge);
            read.bytes.resize(std::min<qint64>(done + 4096, maxBytes + 1 - start));
        }
        const ssize_t got = ::pread(file.fd, read.bytes.data() + done,
                                    std::size_t(read.bytes.size() - done), off_t(start + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(FileRead::Status::Failed);
        if (got == 0)
            break;
        done += got;
    }
    if (start + done > maxBytes)
        return failed(FileRead::Status::TooLarge);
    read.bytes.resize(qsizetype(done));
    read.status = FileRead::Status::Ok;
    return read;
}

void throwReadError(const FileRead& read, const QString& path) {
    const QString full = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (read.status == FileRead::Status::TooLarge)
        throw EInOutError(QStringLiteral("File too large: ") + full);
    throw EInOutError(QStringLiteral("Cannot read file ") + full);
}

QStringList textLines(const QByteArray& bytes) {
    QStringList lines = Cp1252::decode(bytes).split(QLatin1Char('\n'));
    if (lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

QString firstLine(const QByteArray& bytes, qsizetype maxChars) {
    const auto end =
        std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; });
    return Cp1252::decode(bytes.left(std::min<qsizetype>(end - bytes.begin(), maxChars)));
}

} // namespace platform
