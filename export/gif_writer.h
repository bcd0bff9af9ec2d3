#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/result.h"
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
                                  const Palette& palette, int delayCs = 18);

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

 private:
  struct State;
  explicit GifRecorder(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace vv
