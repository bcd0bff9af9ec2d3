#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "export/colour_table.h"
#include "export/lzw_encoder.h"
#include "raster/palette.h"
#include "raster/surface.h"

namespace vv {

// Encodes surfaces as the frames of an animated GIF that loops forever, in memory: each
// call appends the next bytes of the file to a buffer, which the caller writes wherever the
// file goes. Nothing here touches a file.
//
// Lossless in colour: every frame decodes to exactly the palette colours of its surface.
// The indices are renumbered: the first frame's colours form the global colour table, and
// each image is coded with the fewest bits per pixel its colours allow, from a local table
// of just its colours when the global one would need more bits. Each frame is shown for
// `delayCs` hundredths of a second and painted over the previous one; after the first
// (full-size) frame only the rectangle that changed is stored, its unchanged pixels written
// as a transparent index wherever that compresses better.
class GifEncoder {
 public:
  // For frames of width x height, both 1..65535; delayCs 0..65535.
  GifEncoder(int width, int height, const Palette& palette, int delayCs);

  // Appends the next frame, of width x height; the first frame also writes the file's
  // header, which depends on its colours.
  void addFrame(const Surface& frame, std::vector<std::uint8_t>& out);

  // Appends the trailer that ends the file. Needs at least one frame before.
  void finish(std::vector<std::uint8_t>& out);

  int width() const { return width_; }
  int height() const { return height_; }

  GifEncoder(const GifEncoder&) = delete;
  GifEncoder& operator=(const GifEncoder&) = delete;

 private:
  int width_;
  int height_;
  Palette palette_;
  int delayCs_;
  std::optional<Surface> previous_;    // the last frame added, to find what changed
  std::optional<ColourTable> global_;  // the first frame's colours
  LzwEncoder lzw_;
  std::vector<std::uint8_t> rectPixels_;
  std::vector<std::uint8_t> rectUnchanged_;
};

}  // namespace vv
