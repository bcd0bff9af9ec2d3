#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "base/result.h"

namespace vv {

// What a name given for an output stands for, once the symbolic links it ends in are
// followed: where the bytes go decides how they are written.
struct OutputTarget {
  enum class Kind {
    kNewFile,      // nothing there yet: created through a temporary file
    kRegularFile,  // replaced whole through a temporary file
    kInPlace,      // a device or FIFO: opened and written as it stands
    kSocket,       // a local stream socket: connected to and written
    kDirectory,    // no file can be written there
  };
  Kind kind = Kind::kNewFile;
  std::filesystem::path path;  // the final target, no longer a symbolic link
  mode_t mode = 0;             // of an existing file
  uid_t owner = 0;
  gid_t group = 0;
};

// Follows the symbolic links that `name` ends in (a chain of them, relative ones read
// from the link's directory) and says what lies at the end. Fails with the system's reason
// when the name cannot be looked up ("Is a directory" when it ends in a slash).
Result<OutputTarget> resolveOutputTarget(const std::filesystem::path& name);

// Whether an output file named `name` can be written, failing with the system's reason
// when it cannot: its directory must let a file be created there, and a device, FIFO or
// socket must be writable. Creates nothing.
Result<> checkFileOutput(const std::filesystem::path& name);

// The same for a directory that receives files and is created when missing: an existing
// directory must be writable; otherwise the nearest existing ancestor must be a writable
// directory.
Result<> checkDirectoryOutput(const std::filesystem::path& name);

// The absolute path an output really writes to, symbolic links and "." and ".."
// resolved as far as the path exists, to tell when two names mean the same output.
std::filesystem::path resolvedOutputPath(const std::filesystem::path& name);

}  // namespace vv
