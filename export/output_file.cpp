#include "export/output_file.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "base/message.h"
#include "export/fd_stream.h"
#include "export/numbered_name.h"
#include "export/output_target.h"
#include "export/temp_name.h"
#include "export/temporary_files.h"
#include "export/write_all.h"

namespace vv {
namespace {

// Encoders hand over many small pieces; they reach the system in blocks of this size.
constexpr std::size_t kBufferSize = 64 * 1024;

// How many numbered names a new file tries before it reports its name as taken.
constexpr int kMostNumberedNames = 9999;

mode_t currentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// A descriptor connected to the local stream socket at `path`, or -1 with errno set.
int connectSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

}  // namespace

struct OutputFile::State {
  std::string name;
  std::string failurePrefix;       // what its messages begin with: "cannot write NAME"
  std::ostream* stream = nullptr;  // set for a stream output, which has no descriptor
  int fd = -1;
  std::string temp;  // the temporary file while it exists
  std::filesystem::path finalPath;
  std::string newFileName;  // an openNew file's first choice of name, in finalPath's folder
  std::vector<char> buffer;
  std::optional<Failure> failure;

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() { discard(); }

  void discard() {
    if (fd >= 0) ::close(std::exchange(fd, -1));
    if (!temp.empty()) removeTemporaryFile(std::exchange(temp, {}));
  }

  Failure fail(std::string_view reason) {
    failure = failed(message(failurePrefix, ": ", reason));
    discard();
    return *failure;
  }
  Failure failWithErrno(int code) { return fail(std::strerror(code)); }

  Result<> drain() {
    if (const int code = writeAll(fd, buffer.data(), buffer.size())) return failWithErrno(code);
    buffer.clear();
    return {};
  }

  // The temporary file beside `target`, with the permissions the finished file gets.
  Result<> createTemporary(const OutputTarget& target) {
    temp = tempPatternBeside(target.path);
    fd = createTemporaryFile(temp);
    if (fd < 0) {
      temp.clear();
      return failWithErrno(errno);
    }
    mode_t mode = 0666 & ~currentUmask();
    if (target.kind == OutputTarget::Kind::kRegularFile) {
      mode = target.mode & 07777;
      // Only root may give a file away; for anyone else the call fails and the new file is
      // theirs, which is no error. (A (void) cast does not quiet warn_unused_result, which
      // glibc's fortified headers put on fchown.)
      if ((target.owner != ::geteuid() || target.group != ::getegid()) &&
          ::fchown(fd, target.owner, target.group) != 0) {
        // Kept by the caller, as any new file of theirs would be.
      }
    }
    if (::fchmod(fd, mode) != 0) return failWithErrno(errno);
    return {};
  }

  // Gives the complete temporary file its final name: renamed onto the target, or for a
  // new file linked to the first numbered name that is free.
  Result<> nameTemporary() {
    if (newFileName.empty()) {
      if (const int code = renameTemporaryFile(temp, finalPath.string()))
        return failWithErrno(code);
    } else {
      const std::filesystem::path folder = finalPath.parent_path();
      for (int number = 1;; ++number) {
        const std::filesystem::path candidate = folder / numberedFileName(newFileName, number);
        const int code = claimNameForTemporaryFile(temp, candidate.string());
        if (code == 0) {
          finalPath = candidate;
          break;
        }
        if (code != EEXIST || number == kMostNumberedNames) return failWithErrno(code);
      }
    }
    temp.clear();
    return {};
  }
};

OutputFile::OutputFile(std::unique_ptr<State> state) : state_(std::move(state)) {}
OutputFile::OutputFile(OutputFile&&) noexcept = default;
OutputFile& OutputFile::operator=(OutputFile&&) noexcept = default;
OutputFile::~OutputFile() = default;

Result<OutputFile> OutputFile::open(const std::filesystem::path& name) {
  auto state = std::make_unique<State>();
  state->name = name.string();
  state->failurePrefix = "cannot write " + state->name;
  const auto resolved = resolveOutputTarget(name);
  if (!resolved) return state->fail(resolved.failure().message);
  const OutputTarget& target = *resolved;
  state->finalPath = target.path;
  switch (target.kind) {
    case OutputTarget::Kind::kNewFile:
    case OutputTarget::Kind::kRegularFile:
      if (auto created = state->createTemporary(target); !created) return created.failure();
      break;
    case OutputTarget::Kind::kInPlace:
      state->fd = ::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
      if (state->fd < 0) return state->failWithErrno(errno);
      break;
    case OutputTarget::Kind::kSocket:
      state->fd = connectSocket(target.path.string());
      if (state->fd < 0) return state->failWithErrno(errno);
      break;
    case OutputTarget::Kind::kDirectory:
      return state->failWithErrno(EISDIR);
  }
  state->buffer.reserve(kBufferSize);
  return OutputFile(std::move(state));
}

Result<OutputFile> OutputFile::openNew(const std::filesystem::path& folder,
                                       std::string_view fileName) {
  auto state = std::make_unique<State>();
  OutputTarget target;
  target.kind = OutputTarget::Kind::kNewFile;
  target.path = folder / fileName;
  state->name = target.path.string();
  state->failurePrefix = message("cannot save ", fileName, " in ", folder.string());
  state->finalPath = target.path;
  state->newFileName = fileName;
  if (auto created = state->createTemporary(target); !created) return created.failure();
  state->buffer.reserve(kBufferSize);
  return OutputFile(std::move(state));
}

OutputFile OutputFile::toStream(std::ostream& stream, std::string name) {
  auto state = std::make_unique<State>();
  state->name = std::move(name);
  state->failurePrefix = "cannot write " + state->name;
  state->stream = &stream;
  return OutputFile(std::move(state));
}

Result<> OutputFile::write(std::string_view bytes) {
  State& s = *state_;
  if (s.failure) return *s.failure;
  if (s.stream != nullptr) {
    s.stream->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!*s.stream) return s.fail(streamFailureReason(*s.stream));
    return {};
  }
  if (s.fd < 0) return s.fail("the output is already complete");
  if (s.buffer.size() + bytes.size() > kBufferSize) {
    if (auto drained = s.drain(); !drained) return drained;
  }
  if (bytes.size() >= kBufferSize) {
    if (const int code = writeAll(s.fd, bytes.data(), bytes.size())) return s.failWithErrno(code);
    return {};
  }
  s.buffer.insert(s.buffer.end(), bytes.begin(), bytes.end());
  return {};
}

Result<> OutputFile::commit() {
  State& s = *state_;
  if (s.failure) return *s.failure;
  if (s.stream != nullptr) {
    if (!s.stream->flush()) return s.fail(streamFailureReason(*s.stream));
    return {};
  }
  if (s.fd < 0) return s.fail("the output is already complete");
  if (auto drained = s.drain(); !drained) return drained;
  // A renamed file must hold its data even after a crash: sync before the rename.
  if (!s.temp.empty() && ::fsync(s.fd) != 0) return s.failWithErrno(errno);
  if (::close(std::exchange(s.fd, -1)) != 0) return s.failWithErrno(errno);
  if (!s.temp.empty()) return s.nameTemporary();
  return {};
}

std::string OutputFile::abandon(std::string_view reason) {
  State& s = *state_;
  if (s.failure) return s.failure->message;
  return s.fail(reason).message;
}

const std::string& OutputFile::name() const {
  return state_->name;
}

const std::filesystem::path& OutputFile::path() const {
  return state_->finalPath;
}

Result<> writeOutputFile(const std::filesystem::path& name, std::string_view contents) {
  auto opened = OutputFile::open(name);
  if (!opened) return opened.failure();
  if (auto written = opened->write(contents); !written) return written;
  return opened->commit();
}

}  // namespace vv
