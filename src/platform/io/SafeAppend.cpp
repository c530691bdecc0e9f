#include "platform/io/SafeAppend.h"

#include "platform/io/PosixWrite.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A cut tail is at most one save's line; a longer tail is no cut line.
constexpr qint64 TailSearched = 64 * 1024;

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// The length of the file up to its last line end, searched in its tail; -1 when none is.
qint64 completeLength(int fd, qint64 size) {
    const qint64 start = size > TailSearched ? size - TailSearched : 0;
    QByteArray tail(qsizetype(size - start), Qt::Uninitialized);
    qint64 got = 0;
    while (got < tail.size()) {
        const ssize_t n =
            ::pread(fd, tail.data() + got, std::size_t(tail.size() - got), start + got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return -1;
        got += n;
    }
    const qsizetype end = tail.lastIndexOf('\n');
    return end < 0 ? -1 : start + end + 1;
}

} // namespace

AppendResult appendLine(const QString& path, const QByteArray& line, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    Descriptor file{::open(name.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0)
        return errno == EACCES || errno == EROFS ? AppendResult::Failed : AppendResult::Refused;
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return AppendResult::Refused;
    const qint64 size = info.st_size;
    const qint64 complete = completeLength(file.fd, size);
    if (complete < 0)
        return AppendResult::Refused;
    if (complete + line.size() > maxBytes)
        return AppendResult::TooLarge;
    // The cut line goes first, then the new line is written after the last complete one:
    // killed at any point, the file ends with whole lines and at most one cut line.
    if (size != complete && ::ftruncate(file.fd, off_t(complete)) != 0)
        return AppendResult::Failed;
    if (!writeAll(file.fd, line.constData(), line.size(), off_t(complete)) ||
        ::fdatasync(file.fd) != 0) {
        if (::ftruncate(file.fd, off_t(complete)) == 0)
            ::fdatasync(file.fd);
        return AppendResult::Failed;
    }
    return AppendResult::Done;
}

} // namespace platform
