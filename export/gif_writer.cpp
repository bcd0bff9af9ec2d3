#include "export/gif_writer.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "encode/gif_encoder.h"
#include "export/output_file.h"

namespace vv {
namespace {

constexpr int kMaxGifWord = 65535;  // sizes and delays are 16-bit fields

}  // namespace

struct GifRecorder::State {
  std::filesystem::path target;
  std::optional<OutputFile> file;  // empty once committed or discarded
  std::optional<GifEncoder> encoder;
  bool anyFrame = false;
  std::vector<std::uint8_t> pending;  // a part of the file not yet written

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  std::string error(std::string_view reason) const {
    return "cannot write " + target.string() + ": " + std::string(reason);
  }

  std::optional<std::string> flushPending() {
    if (auto failed = file->write(
            std::string_view(reinterpret_cast<const char*>(pending.data()), pending.size())))
      return failed;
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
  auto opened = OutputFile::open(target);
  if (auto* failed = std::get_if<std::string>(&opened)) return *failed;
  state->file = std::get<OutputFile>(std::move(opened));
  state->encoder.emplace(width, height, palette, delayCs);
  return GifRecorder(std::move(state));
}

std::optional<std::string> GifRecorder::addFrame(const Surface& frame) {
  if (!state_) return "the GIF recorder is finished (or was moved from)";
  State& s = *state_;
  if (frame.width() != s.encoder->width() || frame.height() != s.encoder->height()) {
    return s.error("frame of " + std::to_string(frame.width()) + "x" +
                   std::to_string(frame.height()) + " in a recording of " +
                   std::to_string(s.encoder->width()) + "x" + std::to_string(s.encoder->height()));
  }
  s.encoder->addFrame(frame);
  s.anyFrame = true;
  return std::nullopt;
}

std::optional<std::string> GifRecorder::finish() {
  if (!state_) return "the GIF recorder is finished (or was moved from)";
  // The state is released on every path: on failure its destructor removes the file.
  const std::unique_ptr<State> state = std::move(state_);
  if (!state->anyFrame) return state->error("no frame was recorded");

  while (state->encoder->writeNextPart(state->pending)) {
    if (auto failed = state->flushPending()) return failed;
  }
  auto committed = state->file->commit();
  state->file.reset();
  return committed;
}

}  // namespace vv
