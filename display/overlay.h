#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "console/key_bindings.h"
#include "console/picture_layer.h"
#include "display/pixel_conversion.h"
#include "raster/pixel_rect.h"
#include "raster/surface.h"

namespace vv {

// Where `panel` lies on the screen over a picture shown at `picture` (screen pixels), each of
// its pixels a factor x factor block, a whole number of blocks from the picture's top-left
// corner. A panel larger than the picture starts at the picture's left or top edge; the part
// past the picture is not shown (see insideRect).
PixelRect panelArea(const PictureLayer& panel, PixelRect picture, int factor);

// Writes the screen pixels `part` (inside `area`, where panelArea put the panel at `factor`)
// through `table` to `dest`, which points at where part's top-left pixel goes; rows lie
// `destStride` pixels apart. Each panel pixel is a block of exactly its colour.
void renderPanel(const Surface& panel, PixelRect area, int factor, PixelRect part,
                 const PixelTable& table, std::uint32_t* dest, std::size_t destStride);

// A panel of `lines` of 8x8 text, white on blue in a white border with a cell's margin.
Surface textPanel(std::span<const std::string> lines);

// What a window shows over the picture: the key table (F1), for a few seconds after the
// animation first starts a one-line hint that F1 shows the keys, and the layers the run lays
// over it (the sine fit's panel and its fitted sine, a; the overlay comparison's, o). The panels
// show at the screen's own pixels; a layer in the picture's pixels belongs to the picture's
// geometry and so goes into a copy of the frame presented, scaled with it. Frames, kept pictures
// and recordings stay as the program drew them.
class Overlay {
 public:
  static constexpr std::uint64_t kHintMs = 4000;  // how long the first hint stays

  // The lines of the key table, from the one table of keys: "keys   meaning".
  static std::vector<std::string> keyTableLines(std::span<const KeyBinding> bindings);

  void showKeys(bool shown) { keysShown_ = shown; }
  bool keysShown() const { return keysShown_; }

  // The run's layers (Backend::showLayers), or none, until the next call; their pixels stay
  // where they are meanwhile. The key table shows over their panels, and the first hint makes
  // way for them.
  void showRunLayers(std::span<const PictureLayer> layers);
  bool runLayersShown() const { return !runLayers_.empty(); }

  // The animation started at `nowMs`: the first time, the hint shows for kHintMs.
  void animationStarted(std::uint64_t nowMs);
  bool hintShownAt(std::uint64_t nowMs) const { return hintEndsAtMs_ && nowMs < *hintEndsAtMs_; }

  // The panels that show over the picture at `nowMs`, in the order they are drawn; none while
  // nothing shows. Valid until the next call; the key table's and the hint's pixels stay where
  // they are for the overlay's life.
  std::span<const PictureLayer> panelsAt(std::uint64_t nowMs);

  // The picture to present for `frame`: the frame itself, or while the run lays layers in the
  // picture's pixels, a copy of it with them over it (valid until the next call, and made
  // anew only when the frame or the layers changed).
  const Surface& pictureOf(const Surface& frame);

 private:
  bool keysShown_ = false;
  std::vector<PictureLayer> runLayers_;
  bool picturesLaid_ = false;  // some of the run's layers are in the picture's pixels
  // The frame with the run's layers over it, and which frame, at which revision, it was made of.
  std::optional<Surface> withLayers_;
  const Surface* laidOver_ = nullptr;  // compared for identity only
  std::uint64_t laidOverRevision_ = 0;
  bool layersStale_ = true;
  bool started_ = false;
  std::optional<std::uint64_t> hintEndsAtMs_;
  std::optional<Surface> keyTable_;  // made once, when the table first shows
  std::optional<Surface> hint_;
  std::vector<PictureLayer> shown_;
};

}  // namespace vv
