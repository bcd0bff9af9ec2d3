#include "export/gif_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "export/gif_encoder.h"
#include "export/temp_name.h"

namespace vv {
namespace {

constexpr int kMaxGifWord = 65535;  // sizes and delays are 16-bit fields

// Writes all of `bytes` to `fd`; returns errno on failure, 0 on success.
int writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace

struct GifRecorder::State {
  std::filesystem::path target;
  std::filesystem::path temp;  // empty once renamed or removed
  int fd = -1;
  std::optional<GifEncoder> encoder;
  bool anyFrame = false;
  std::vector<std::uint8_t> pending;  // encoded bytes not yet written to the file
  std::optional<std::string> failure;

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  ~State() { discard(); }

  std::string error(std::string_view reason) const {
    return "cannot write " + target.string() + ": " + std::string(reason);
  }

  // Closes the file and removes it unless it was renamed already.
  void discard() {
    if (fd >= 0) {
      ::close(fd);
      fd = -1;
    }
    if (!temp.empty()) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      temp.clear();
    }
  }

  std::optional<std::string> flushPending() {
    if (const int code = writeAll(fd, pending); code != 0) return error(std::strerror(code));
    pending.clear();
    return std::nullopt;
  }
};

GifRecorder::GifRecorder(std::unique_ptr<State> state) : state_(std::move(state)) {}
GifRecorder::GifRecorder(GifRecorder&&) noexcept = default;
GifRecorder& GifRecorder::operator=(GifRecorder&&) noexcept = default;
GifRecorder::~GifRecorder() = default;

std::variant<GifRecorder, std::string> GifRecorder::open(const std::filesystem::path& target,
                                                         int width, int height,
                                                         const Palette& palette, int delayCs) {
  auto state = std::make_unique<State>();
  state->target = target;
  if (width < 1 || height < 1 || width > kMaxGifWord || height > kMaxGifWord) {
    return state->error("frame size " + std::to_string(width) + "x" + std::to_string(height) +
                        " is outside 1..65535");
  }
  if (delayCs < 0 || delayCs > kMaxGifWord) {
    return state->error("frame delay " + std::to_string(delayCs) + " is outside 0..65535");
  }
  std::error_code ignored;
  if (target.filename().empty() || std::filesystem::is_directory(target, ignored)) {
    return state->error("it is a directory");
  }

  std::string pattern = tempPatternBeside(target);
  state->fd = ::mkstemp(pattern.data());
  if (state->fd < 0) return state->error(std::strerror(errno));
  state->temp = pattern;
  // mkstemp creates the file private to its owner; the finished GIF is an ordinary file.
  if (::fchmod(state->fd, 0644) != 0) return state->error(std::strerror(errno));

  state->encoder.emplace(width, height, palette, delayCs);
  return GifRecorder(std::move(state));
}

std::optional<std::string> GifRecorder::addFrame(const Surface& frame) {
  if (!state_) return "the GIF recorder is finished (or was moved from)";
  State& s = *state_;
  if (s.failure) return s.failure;
  if (frame.width() != s.encoder->width() || frame.height() != s.encoder->height()) {
    return s.error("frame of " + std::to_string(frame.width()) + "x" +
                   std::to_string(frame.height()) + " in a recording of " +
                   std::to_string(s.encoder->width()) + "x" + std::to_string(s.encoder->height()));
  }
  s.encoder->addFrame(frame, s.pending);
  s.anyFrame = true;
  if (auto failed = s.flushPending()) {
    s.failure = failed;
    return failed;
  }
  return std::nullopt;
}

std::optional<std::string> GifRecorder::finish() {
  if (!state_) return "the GIF recorder is finished (or was moved from)";
  // The state is released on every path: on failure its destructor removes the file.
  const std::unique_ptr<State> state = std::move(state_);
  if (state->failure) return state->failure;
  if (!state->anyFrame) return state->error("no frame was recorded");

  state->encoder->finish(state->pending);
  if (auto failed = state->flushPending()) return failed;
  const int closed = ::close(state->fd);
  state->fd = -1;
  if (closed != 0) return state->error(std::strerror(errno));
  std::error_code renameError;
  std::filesystem::rename(state->temp, state->target, renameError);
  if (renameError) return state->error(renameError.message());
  state->temp.clear();
  return std::nullopt;
}

}  // namespace vv
