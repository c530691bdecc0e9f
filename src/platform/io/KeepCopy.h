// Keeping a file as it is under another name before it is written anew: the copy a damaged
// record leaves beside itself.
#pragma once

#include <QString>

namespace platform {

enum class CopyResult {
    Done,
    Taken,  // something is there under the new name already: it is left alone
    Failed, // no copy: the file is not a regular one, or the system refused
};

// A copy of the regular file `from` under `to`, a name that must still be free: a second link
// to the same content where the file system allows (nothing is copied, and no other
// program can take the name in between), else a new file of the same bytes, for the user
// alone. A file larger than `maxBytes` is not copied.
CopyResult keepCopy(const QString& from, const QString& to, qint64 maxBytes);

} // namespace platform
