#include "export/output_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace vv {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;

fs::path directoryOf(const fs::path& path) {
  const fs::path parent = path.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

std::optional<std::string> accessReason(const fs::path& path, int mode) {
  if (::access(path.c_str(), mode) != 0) return std::strerror(errno);
  return std::nullopt;
}

// "frames/" names the directory "frames".
fs::path withoutTrailingSlash(fs::path path) {
  while (path.has_relative_path() && !path.has_filename()) path = path.parent_path();
  return path;
}

}  // namespace

std::variant<OutputTarget, int> resolveOutputTarget(const fs::path& name) {
  if (!name.has_filename()) return EISDIR;
  OutputTarget target;
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) {
    if (errno != ENOENT) return errno;
    // Nothing there yet, or a link to where nothing is yet: the file is made at the end
    // of the links, which stay.
    target.kind = OutputTarget::Kind::kNewFile;
    target.path = name;
    for (int hops = 0; ::lstat(target.path.c_str(), &status) == 0; ++hops) {
      if (!S_ISLNK(status.st_mode)) return ENOENT;  // a dangling link further up the path
      if (hops == kMaxLinkHops) return ELOOP;
      std::error_code error;
      const fs::path link = fs::read_symlink(target.path, error);
      if (error) return error.value();
      target.path = link.is_absolute() ? link : directoryOf(target.path) / link;
    }
    return target;
  }
  target.mode = status.st_mode;
  target.owner = status.st_uid;
  target.group = status.st_gid;
  target.path = name;
  if (S_ISREG(status.st_mode)) {
    // The file that is replaced is the one at the end of the links (the system's own
    // resolution also sees through /dev/stdout and /proc/self/fd/N).
    char* real = ::realpath(name.c_str(), nullptr);
    if (real == nullptr) return errno;
    target.path = real;
    std::free(real);
    target.kind = OutputTarget::Kind::kRegularFile;
  } else if (S_ISDIR(status.st_mode)) {
    target.kind = OutputTarget::Kind::kDirectory;
  } else if (S_ISSOCK(status.st_mode)) {
    target.kind = OutputTarget::Kind::kSocket;
  } else {
    // Devices and FIFOs are opened by their name: links to them, /proc's included, work.
    target.kind = OutputTarget::Kind::kInPlace;
  }
  return target;
}

std::optional<std::string> checkFileOutput(const fs::path& name) {
  const auto resolved = resolveOutputTarget(name);
  if (const int* error = std::get_if<int>(&resolved)) return std::strerror(*error);
  const OutputTarget& target = std::get<OutputTarget>(resolved);
  switch (target.kind) {
    case OutputTarget::Kind::kNewFile:
    case OutputTarget::Kind::kRegularFile:
      return accessReason(directoryOf(target.path), W_OK | X_OK);
    case OutputTarget::Kind::kInPlace:
    case OutputTarget::Kind::kSocket:
      return accessReason(target.path, W_OK);
    case OutputTarget::Kind::kDirectory:
      return std::strerror(EISDIR);
  }
  return std::nullopt;
}

std::optional<std::string> checkDirectoryOutput(const fs::path& name) {
  fs::path existing = withoutTrailingSlash(name);
  if (existing.empty()) existing = ".";
  struct stat status {};
  // The nearest part of the path that exists decides: directories below it get created.
  while (::stat(existing.c_str(), &status) != 0) {
    if (errno != ENOENT) return std::strerror(errno);
    const fs::path parent = directoryOf(existing);
    if (parent == existing) return std::strerror(ENOENT);  // not even "." exists
    existing = parent;
  }
  if (!S_ISDIR(status.st_mode)) return std::strerror(ENOTDIR);
  return accessReason(existing, W_OK | X_OK);
}

fs::path resolvedOutputPath(const fs::path& name) {
  fs::path path = withoutTrailingSlash(name);
  const auto resolved = resolveOutputTarget(path);
  if (const auto* target = std::get_if<OutputTarget>(&resolved)) path = target->path;
  std::error_code error;
  fs::path absolute = fs::weakly_canonical(fs::absolute(path, error), error);
  if (error) absolute = fs::absolute(path, error).lexically_normal();
  return withoutTrailingSlash(absolute);
}

}  // namespace vv
