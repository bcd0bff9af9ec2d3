/*
 * Replaces a file's contents by writing a temporary file next to it and renaming that over the
 * target, so a failed write leaves the old file as it was. A separate check reports an unusable
 * target without creating anything. Both return nullopt on success and a message otherwise.
 */
#include "export/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "export/file_mode.h"
#include "export/message.h"
#include "export/temp_name.h"

namespace vv {
namespace {

std::filesystem::path directoryOf(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.parent_path();
  // A bare file name has an empty parent, which means the current directory.
  return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace

std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::string_view contents) {
  std::string temp = tempPatternBeside(path);
  // mkstemp fills in the pattern in place, so from here on temp holds the real file name.
  const int fd = mkstemp(temp.data());
  if (fd < 0) return message("cannot write ", path.string(), ": ", std::strerror(errno));
  const char* data = contents.data();
  std::size_t left = contents.size();
  int error = 0;
  while (left > 0 && error == 0) {
    // A write may take only part of the data, so the loop advances by what was taken; an
    // interrupted call is simply retried.
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno != EINTR) error = errno;
      continue;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  // mkstemp gives access to the owner alone, so the mode is set before the rename. Here and at the
  // close, the first error is the one kept.
  if (::fchmod(fd, outputFileMode()) != 0 && error == 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return message("cannot write ", path.string(), ": ", std::strerror(error));
  }
  return std::nullopt;
}

std::optional<std::string> checkWritableTarget(const std::filesystem::path& path) {
  const std::filesystem::path dir = directoryOf(path);
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec))
    return message("cannot write ", path.string(), ": directory ", dir.string(), " does not exist");
  if (std::filesystem::is_directory(path, ec))
    return message("cannot write ", path.string(), ": it is a directory");
  // Creating and renaming files needs write permission on the directory, not on an existing
  // target.
  if (::access(dir.c_str(), W_OK) != 0)
    return message("cannot write ", path.string(), ": ", std::strerror(errno));
  return std::nullopt;
}

}  // namespace vv
