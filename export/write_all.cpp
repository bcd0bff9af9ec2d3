/*
 * Drains a buffer into a descriptor through repeated write() calls.
 */
#include "export/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace vv {

int writeAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0) {
      // EINTR means no bytes were taken, so position and size stand.
      if (errno == EINTR) continue;
      return errno;
    }
    // If 4 of 10 bytes went, the next call offers the last 6.
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace vv
