#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "encode/colour_table.h"
#include "encode/lzw_encoder.h"
#include "raster/palette.h"
#include "raster/pixel_rect.h"
#include "raster/surface.h"

namespace vv {

// A recorded frame's delay, in hundredths of a second: the normal hold of 11 retraces at the
// refresh the program assumes, 183 ms, as near as a GIF can say it (app/steady_loop_gif.cpp holds
// it to both).
inline constexpr int kGifFrameDelayCs = 18;

// Encodes surfaces as the frames of an animated GIF that loops forever, in memory. Nothing
// here touches a file.
//
// Lossless in colour: every frame decodes to exactly the palette colours of its surface.
// Each frame is shown for `delayCs` hundredths of a second and painted over the previous
// one; after the first (full-size) frame only the rectangle that changed is stored, its
// unchanged pixels written as a transparent index wherever that compresses better.
//
// The file starts with a global colour table of every frame's colours, so the frames are
// held until the last one is in: each as its compressed image, coded with a numbering of
// its own colours that needs the fewest bits. Once the table is known, an image whose
// colours it holds within that many bits is renumbered into it; any other keeps a local
// table of its own. Memory thus stays near the size of the file, plus the previous frame
// and the buffers of the image being coded.
class GifEncoder {
 public:
  // For frames of width x height, both 1..65535; delayCs 0..65535.
  GifEncoder(int width, int height, const Palette& palette, int delayCs);

  // Adds the next frame, of width x height. Not after writeNextPart().
  void addFrame(const Surface& frame);

  // Once every frame is added (at least one): appends the next part of the file to `out`
  // and lets go of the image held for it. Each part is one image; the first begins with
  // the header and the global colour table, the last ends with the trailer. Returns false,
  // appending nothing, once the file is complete.
  bool writeNextPart(std::vector<std::uint8_t>& out);

  // The bytes held for images not yet written: their codes, colours and bookkeeping (not
  // the previous frame, nor the buffers of the image being coded).
  std::size_t heldBytes() const;

  int width() const { return width_; }
  int height() const { return height_; }

  GifEncoder(const GifEncoder&) = delete;
  GifEncoder& operator=(const GifEncoder&) = delete;

 private:
  // A frame's image as held until the file is written.
  struct HeldImage {
    PixelRect rect;
    LocalColours colours;
    int minCodeSize = 2;
    std::vector<std::uint8_t> codes;  // LZW codes in the image's own numbering
  };

  void writeHeader(std::vector<std::uint8_t>& out);
  void writeImage(HeldImage& image, std::vector<std::uint8_t>& out) const;

  int width_;
  int height_;
  Palette palette_;
  int delayCs_;
  std::optional<Surface> previous_;  // the last frame added, to find what changed
  std::vector<HeldImage> held_;
  ColourUse colourUse_;
  std::optional<GlobalTable> global_;  // once writing has begun
  std::size_t written_ = 0;            // images written out
  LzwEncoder lzw_;
  std::vector<std::uint8_t> rectPixels_;
  std::vector<std::uint8_t> rectUnchanged_;
  std::vector<std::uint8_t> codes_;
};

}  // namespace vv
