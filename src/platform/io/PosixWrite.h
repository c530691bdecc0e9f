// Writing a whole buffer to a file descriptor, for the savers that write and sync
// themselves.
#pragma once

#include <QtGlobal>
#include <sys/types.h>

namespace platform {

// Writes size bytes of data at offset, again after an interrupted or short write; false
// when the system refuses part of it (errno says why).
bool writeAll(int fd, const char* data, qint64 size, off_t offset);

} // namespace platform
