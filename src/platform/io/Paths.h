// The paths of files that go with another file: the same path with another extension.
#pragma once

#include <QString>

namespace platform {

// Where the extension of the path's file name starts (its last '.'), or -1 when the name
// has no '.'.
qsizetype extensionStart(const QString& path);

// The path with the extension of its file name replaced by another (".ini"), or that one
// added when the name has none: "/opt/a.b.c" gives "/opt/a.b.ini", "/opt/a.b/c" gives
// "/opt/a.b/c.ini".
QString replaceExtension(const QString& path, const QString& extension);

} // namespace platform
