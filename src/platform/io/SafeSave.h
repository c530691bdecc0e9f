// Saving a file the user keeps so that it is replaced whole or not at all: the new content
// goes to a temporary file beside it, checked, synced and renamed over it. A folder that
// takes no new file gets the content written in place, checked, and put back as it was on
// failure. A lock on the folder keeps two copies of the program from interleaving their
// read-modify-write of the same file.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

// The file a path names once its symbolic links are followed: the one that is replaced.
QString saveTarget(const QString& path);

// Who may read a file that a save creates: everyone the user's umask lets (a record the user
// saves where they choose), or the user alone (what the program keeps of its user: settings,
// progress).
enum class NewFile { Shared, Private };

// Replaces the content of the file at the end of `path`'s links by `bytes`, keeping its
// permissions; a new file is created with those `newFile` says. A file that the user may not
// write (as the system answers for it) is refused. False on any failure, which leaves the
// file as it was and no temporary file behind.
bool saveFile(const QString& path, const QByteArray& bytes, NewFile newFile = NewFile::Shared);

// Holds an exclusive lock on the folder of the file's target while it lives, waiting a
// few seconds at most for another holder. Nothing is created: the folder itself is locked.
class FolderLock {
public:
    explicit FolderLock(const QString& path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False only when another holder kept the lock for the whole wait; a folder that
    // cannot be locked at all is no reason to refuse a save.
    bool acquired() const { return acquired_; }

private:
    int fd_ = -1;
    bool acquired_ = false;
};

// Tests: asked before a temporary file is made in a folder; false makes the folder behave
// as one that takes no new file. Returns the previous hook.
using NewFileHook = std::function<bool(const QString& folder)>;
NewFileHook setNewFileHook(NewFileHook hook);

// Tests: asked each time FolderLock finds the lock held by another, in place of the wait of
// a few seconds; true tries again, false gives up. Returns the previous hook.
using LockBusyHook = std::function<bool()>;
LockBusyHook setLockBusyHook(LockBusyHook hook);

} // namespace platform
