#pragma once

#include <cstddef>

namespace vv {

// Writes all `size` bytes at `data` to `fd`, retrying after interruptions and short
// writes. Returns 0, or the errno of the write that failed.
int writeAll(int fd, const void* data, std::size_t size);

}  // namespace vv
