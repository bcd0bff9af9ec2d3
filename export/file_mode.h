#pragma once

#include <sys/stat.h>

namespace vv {

// The permissions of a finished output file: 0644 less what the user's umask withholds,
// as a file created with open(2) would get. mkstemp creates its file 0600 whatever the
// umask, so the writers set this on the temporary file before it is renamed into place.
// Reading the umask means setting it; the program has one thread, so nothing sees the
// moment it is 0.
inline mode_t outputFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0644 & ~mask;
}

}  // namespace vv
