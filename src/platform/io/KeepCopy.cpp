/*
 * Keeps a file under a second name, first by a hard link and, where that fails, by writing a new
 * file from the bytes read.
 */
#include "platform/io/KeepCopy.h"

#include "platform/io/FileReader.h"
#include "platform/io/PosixWrite.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

CopyResult keepCopy(const QString& from, const QString& to, qint64 maxBytes) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (probeFile(from, maxBytes).status != FileRead::Status::Ok)
        return CopyResult::Failed;
    if (::link(source.constData(), target.constData()) == 0)
        return CopyResult::Done;
    // Other link errors, such as a target on another file system, go on to the copy below.
    if (errno == EEXIST)
        return CopyResult::Taken;
    const FileRead read = readFile(from, maxBytes);
    if (!read.ok())
        return CopyResult::Failed;
    const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? CopyResult::Taken : CopyResult::Failed;
    const bool ok = writeAll(fd, read.bytes.constData(), read.bytes.size(), 0) && ::fsync(fd) == 0;
    // close comes first in the test, so the descriptor is released even after a failed write.
    if (::close(fd) == 0 && ok)
        return CopyResult::Done;
    ::unlink(target.constData());
    return CopyResult::Failed;
}

} // namespace platform
