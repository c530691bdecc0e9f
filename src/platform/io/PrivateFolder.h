// The folders the program makes for its user's own files (settings, progress): created for
// the user alone, as the XDG base directories ask, while a folder already there keeps the
// mode its owner gave it.
#pragma once

#include <QString>

namespace platform {

// Creates the folder and any missing folder above it, each 0700 from its creation (the
// umask may only take more away). True when the folder is there at the end.
bool makePrivateFolder(const QString& path);

} // namespace platform
