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

// The system's reason for the error `code`, as a failure.
Failure systemFailure(int code) {
  return failed(std::strerror(code));
}

// Whether `path` may be accessed as `mode` asks (access(2)).
Result<> accessible(const fs::path& path, int mode) {
  if (::access(path.c_str(), mode) != 0) return systemFailure(errno);
  return {};
}

// "frames/" names the directory "frames".
fs::path withoutTrailingSlash(fs::path path) {
  while (path.has_relative_path() && !path.has_filename()) path = path.parent_path();
  return path;
}

}  // namespace

Result<OutputTarget> resolveOutputTarget(const fs::path& name) {
  if (!name.has_filename()) return systemFailure(EISDIR);
  OutputTarget target;
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) {
    if (errno != ENOENT) return systemFailure(errno);
    // Nothing there yet, or a link to where nothing is yet: the file is made at the end
    // of the links, which stay.
    target.kind = OutputTarget::Kind::kNewFile;
    target.path = name;
    for (int hops = 0; ::lstat(target.path.c_str(), &status) == 0; ++hops) {
      if (!S_ISLNK(status.st_mode)) return systemFailure(ENOENT);  // a dangling link further up
      if (hops == kMaxLinkHops) return systemFailure(ELOOP);
      std::error_code error;
      const fs::path link = fs::read_symlink(target.path, error);
      if (error) return systemFailure(error.value());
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
    if (real == nullptr) return systemFailure(errno);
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

Result<> checkFileOutput(const fs::path& name) {
  const auto resolved = resolveOutputTarget(name);
  if (!resolved) return resolved.failure();
  const OutputTarget& target = *resolved;
  switch (target.kind) {
    case OutputTarget::Kind::kNewFile:
    case OutputTarget::Kind::kRegularFile:
      return accessible(directoryOf(target.path), W_OK | X_OK);
    case OutputTarget::Kind::kInPlace:
    case OutputTarget::Kind::kSocket:
      return accessible(target.path, W_OK);
    case OutputTarget::Kind::kDirectory:
      return systemFailure(EISDIR);
  }
  return {};
}

Result<> checkDirectoryOutput(const fs::path& name) {
  fs::path existing = withoutTrailingSlash(name);
  if (existing.empty()) existing = ".";
  struct stat status {};
  // The nearest part of the path that exists decides: directories below it get created.
  while (::stat(existing.c_str(), &status) != 0) {
    if (errno != ENOENT) return systemFailure(errno);
    const fs::path parent = directoryOf(existing);
    if (parent == existing) return systemFailure(ENOENT);  // not even "." exists
    existing = parent;
  }
  if (!S_ISDIR(status.st_mode)) return systemFailure(ENOTDIR);
  return accessible(existing, W_OK | X_OK);
}

fs::path resolvedOutputPath(const fs::path& name) {
  fs::path path = withoutTrailingSlash(name);
  const auto resolved = resolveOutputTarget(path);
  if (resolved) path = resolved->path;
  std::error_code error;
  fs::path absolute = fs::weakly_canonical(fs::absolute(path, error), error);
  if (error) absolute = fs::absolute(path, error).lexically_normal();
  return withoutTrailingSlash(absolute);
}

}  // namespace vv
