#include "platform/io/SafeSave.h"

#include "platform/io/PosixWrite.h"
#include "platform/io/ScopedOverride.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

Seam<NewFileHook>& newFileHook() {
    static Seam<NewFileHook> hook;
    return hook;
}

Seam<LockBusyHook>& lockBusyHook() {
    static Seam<LockBusyHook> hook;
    return hook;
}

bool readAll(int fd, QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t got =
            ::pread(fd, bytes.data() + done, std::size_t(bytes.size() - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += got;
    }
    return true;
}

mode_t newFileMode(NewFile newFile) {
    static const mode_t mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    return (newFile == NewFile::Private ? 0600 : 0666) & ~mask;
}

void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Through a temporary file in the folder; -1 when the folder takes no new file, else
// whether the file was replaced.
int saveThroughTemporary(const QByteArray& target, const QByteArray& folder, const struct stat* old,
                         const QByteArray& bytes, NewFile newFile) {
    if (newFileHook() && !newFileHook()(QFile::decodeName(folder)))
        return -1;
    QByteArray temporary = folder + "/." + target.mid(target.lastIndexOf('/') + 1) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    // mkostemp creates the file 0600: a private file is never readable by others, not even
    // for a moment.
    const mode_t mode = old ? old->st_mode & 07777 : newFileMode(newFile);
    bool ok = mode == 0600 || ::fchmod(fd, mode) == 0;
    if (old && ok && ::geteuid() == 0)
        ok = ::fchown(fd, old->st_uid, old->st_gid) == 0;
    ok = ok && writeAll(fd, bytes.constData(), bytes.size(), 0) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(temporary.constData());
        return 0;
    }
    syncFolder(folder);
    return 1;
}

// Straight into the file, the whole new content built first; on failure the old content
// is written back, so the file is never left cut short in silence.
bool saveInPlace(const QByteArray& target, const struct stat& old, const QByteArray& bytes) {
    const int fd = ::open(target.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    QByteArray previous(qsizetype(old.st_size), Qt::Uninitialized);
    const bool havePrevious = readAll(fd, previous);
    const bool ok = havePrevious && writeAll(fd, bytes.constData(), bytes.size(), 0) &&
                    ::ftruncate(fd, off_t(bytes.size())) == 0 && ::fsync(fd) == 0;
    if (!ok && havePrevious) {
        writeAll(fd, previous.constData(), previous.size(), 0);
        ::ftruncate(fd, off_t(previous.size()));
        ::fsync(fd);
    }
    return ::close(fd) == 0 && ok;
}

} // namespace

QString saveTarget(const QString& path) {
    QString target = QFileInfo(path).absoluteFilePath();
    // Links of links, but not for ever: a loop ends at the count a system allows.
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            break;
        target = info.symLinkTarget();
    }
    return target;
}

bool saveFile(const QString& path, const QByteArray& bytes, NewFile newFile) {
    const QString targetPath = saveTarget(path);
    const QByteArray target = QFile::encodeName(targetPath);
    const QByteArray folder = QFile::encodeName(QFileInfo(targetPath).absolutePath());
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return false;
    // Renaming over a file asks only the folder; the file's own permissions (and a
    // read-only mount) say whether the user may change it, as opening it to write would.
    if (exists && ::access(target.constData(), W_OK) != 0)
        return false;
    const int replaced =
        saveThroughTemporary(target, folder, exists ? &old : nullptr, bytes, newFile);
    if (replaced >= 0)
        return replaced == 1;
    return exists && saveInPlace(target, old, bytes);
}

FolderLock::FolderLock(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(saveTarget(path)).absolutePath());
    fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    acquired_ = true;
    if (fd_ < 0)
        return;
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(5);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return; // a file system without locks
        if (lockBusyHook()) {
            if (lockBusyHook()())
                continue;
            acquired_ = false;
            return;
        }
        if (steady_clock::now() >= deadline) {
            acquired_ = false;
            return;
        }
        std::this_thread::sleep_for(milliseconds(5));
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        ::close(fd_); // which releases the lock
}

NewFileHook setNewFileHook(NewFileHook hook) {
    return newFileHook().replace(std::move(hook));
}

LockBusyHook setLockBusyHook(LockBusyHook hook) {
    return lockBusyHook().replace(std::move(hook));
}

} // namespace platform
