/*
 * Repeats pwrite until the whole buffer is written; the explicit offset leaves the descriptor's
 * own file position unmoved.
 */
#include "platform/io/PosixWrite.h"

#include <cerrno>
#include <cstddef>
#include <unistd.h>

namespace platform {

bool writeAll(int fd, const char* data, qint64 size, off_t offset) {
    while (size > 0) {
        const ssize_t done = ::pwrite(fd, data, std::size_t(size), offset);
        if (done < 0 && errno == EINTR)
            continue;
        // A zero result also stops the loop, which could otherwise spin.
        if (done <= 0)
            return false;
        data += done;
        size -= done;
        offset += done;
    }
    return true;
}

} // namespace platform
