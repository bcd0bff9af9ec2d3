#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "encode/gif_encoder.h"
#include "raster/palette.h"
#include "raster/surface.h"

namespace vv {

// Records surfaces as the frames of an animated GIF that loops forever, encoded by
// GifEncoder: every frame decodes to exactly the palette colours of its surface.
//
// The target is an OutputFile: a file appears complete or not at all (the GIF goes to a
// temporary file that finish() renames onto the target and that a recorder destroyed
// unfinished, or after an error, removes), a device or FIFO is written in place. The
// encoder holds the frames, compressed, until finish() writes the whole GIF, whose header
// depends on every frame. Every failure is returned with a message naming the target; running
// out of memory throws std::bad_alloc.
class GifRecorder {
 public:
  // A recorder for frames of width x height, writing to the output `target`. Fails when
  // that cannot be opened, when the size is not 1..65535 on each side or when the delay
  // is not 0..65535.
  static Result<GifRecorder> open(const std::filesystem::path& target, int width, int height,
                                  const Palette& palette, int delayCs = kGifFrameDelayCs);

  // The same for a new file named `fileName` in `folder` that replaces nothing there: it
  // takes the first of fileName, "NAME-2.gif", "NAME-3.gif", ... that is free when it is
  // complete (OutputFile::openNew), as writtenPath() then says.
  static Result<GifRecorder> openNew(const std::filesystem::path& folder, std::string_view fileName,
                                     int width, int height, const Palette& palette,
                                     int delayCs = kGifFrameDelayCs);

  GifRecorder(GifRecorder&&) noexcept;
  GifRecorder& operator=(GifRecorder&&) noexcept;
  GifRecorder(const GifRecorder&) = delete;
  GifRecorder& operator=(const GifRecorder&) = delete;
  ~GifRecorder();

  // Appends `frame` as the next frame. A frame of the wrong size is refused and leaves
  // the recording as it was.
  Result<> addFrame(const Surface& frame);

  // Writes the GIF and completes the output (a file is renamed onto the target, replacing
  // any file there). Fails when no frame was added or on a write error; the temporary file
  // is removed then. After finish() the recorder is spent: further calls return an error.
  Result<> finish();

  // Where the GIF went once finish() succeeded: the end of the target's links, or the name
  // a new file took. Empty before, and for a device or stream.
  const std::filesystem::path& writtenPath() const { return written_; }

 private:
  struct State;
  explicit GifRecorder(std::unique_ptr<State> state);
  // Checks the frame size and delay, then opens the output `open` gives for them.
  template <typename OpenOutput>
  static Result<GifRecorder> openWith(std::filesystem::path target, int width, int height,
                                      const Palette& palette, int delayCs, const OpenOutput& open);

  std::unique_ptr<State> state_;
  std::filesystem::path written_;
};

}  // namespace vv
