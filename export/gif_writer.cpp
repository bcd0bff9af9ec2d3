/*
 * Joins a GifEncoder, which takes the frames, to an OutputFile, which receives the finished bytes.
 * Both opening functions go through openWith(), which checks the numbers, opens the output and
 * builds the encoder. addFrame() only feeds the encoder; finish() pulls the GIF out part by part,
 * writes each part and commits the file. All of this lives in one State, and a null state_ marks a
 * recorder that can no longer be used.
 */
#include "export/gif_writer.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/message.h"
#include "encode/gif_encoder.h"
#include "export/output_file.h"

namespace vv {
namespace {

constexpr int kMaxGifWord = 65535;  // sizes and delays are 16-bit fields
constexpr const char* kSpent = "the GIF recorder is finished (or was moved from)";

}  // namespace

// Owns the output and the encoder together, so destroying it before the commit also discards the
// temporary file.
struct GifRecorder::State {
  std::filesystem::path target;
  std::optional<OutputFile> file;  // empty once committed or discarded
  std::optional<GifEncoder> encoder;
  bool anyFrame = false;
  std::vector<std::uint8_t> pending;  // a part of the file not yet written

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  Failure error(std::string_view reason) const {
    return failed(message("cannot write ", target.string(), ": ", reason));
  }

  // Needs an open file. The buffer is emptied whether or not the write succeeded, and its storage
  // is reused for the next part.
  Result<> flushPending() {
    auto written = file->write(
        std::string_view(reinterpret_cast<const char*>(pending.data()), pending.size()));
    pending.clear();
    return written;
  }
};

GifRecorder::GifRecorder(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defaulted here rather than in the header because unique_ptr needs the complete State to destroy
// it.
GifRecorder::GifRecorder(GifRecorder&&) noexcept = default;
GifRecorder& GifRecorder::operator=(GifRecorder&&) noexcept = default;
GifRecorder::~GifRecorder() = default;

template <typename OpenOutput>
Result<GifRecorder> GifRecorder::openWith(std::filesystem::path target, int width, int height,
                                          const Palette& palette, int delayCs,
                                          const OpenOutput& open) {
  auto state = std::make_unique<State>();
  state->target = std::move(target);
  // Checked before open() runs, so a refused size or delay leaves no temporary file behind.
  if (width < 1 || height < 1 || width > kMaxGifWord || height > kMaxGifWord) {
    return state->error(message("frame size ", width, "x", height, " is outside 1..", kMaxGifWord));
  }
  if (delayCs < 0 || delayCs > kMaxGifWord) {
    return state->error(message("frame delay ", delayCs, " is outside 0..", kMaxGifWord));
  }
  Result<OutputFile> opened = open();
  // Passed on as it is: OutputFile's message already names the output, so error() would name it
  // twice.
  if (!opened) return opened.failure();
  state->file = std::move(*opened);
  state->encoder.emplace(width, height, palette, delayCs);
  return GifRecorder(std::move(state));
}

Result<GifRecorder> GifRecorder::open(const std::filesystem::path& target, int width, int height,
                                      const Palette& palette, int delayCs) {
  return openWith(target, width, height, palette, delayCs,
                  [&] { return OutputFile::open(target); });
}

Result<GifRecorder> GifRecorder::openNew(const std::filesystem::path& folder,
                                         std::string_view fileName, int width, int height,
                                         const Palette& palette, int delayCs) {
  // This joined path serves only for messages; the name is settled at commit, so a taken "a.gif"
  // can become "a-2.gif".
  return openWith(folder / fileName, width, height, palette, delayCs,
                  [&] { return OutputFile::openNew(folder, fileName); });
}

Result<> GifRecorder::addFrame(const Surface& frame) {
  if (!state_) return failed(kSpent);
  State& s = *state_;
  // Refused before the encoder sees the frame, so the recording can go on with frames of the right
  // size.
  if (frame.width() != s.encoder->width() || frame.height() != s.encoder->height()) {
    return s.error(message("frame of ", frame.width(), "x", frame.height(), " in a recording of ",
                           s.encoder->width(), "x", s.encoder->height()));
  }
  s.encoder->addFrame(frame);
  s.anyFrame = true;
  return {};
}

Result<> GifRecorder::finish() {
  if (!state_) return failed(kSpent);
  // The state is released on every path: on failure its destructor removes the file.
  const std::unique_ptr<State> state = std::move(state_);
  if (!state->anyFrame) return state->error("no frame was recorded");

  while (state->encoder->writeNextPart(state->pending)) {
    if (auto flushed = state->flushPending(); !flushed) return flushed;
  }
  auto committed = state->file->commit();
  // Copied before the reset below, since path() returns a reference into the file's own state.
  if (committed) written_ = state->file->path();
  state->file.reset();
  return committed;
}

}  // namespace vv
