#pragma once

// What a display last received of the frame buffer, and which parts of a new picture differ
// from it. Plain values only (no window system), so every backend can share it and it can be
// checked without a display.

#include <cstdint>
#include <span>
#include <vector>

#include "raster/pixel_rect.h"
#include "raster/surface.h"

namespace vv {

// The frame buffer as last shown, compared with a new picture tile by tile. Tiles are
// kTileSize pixels square (cut at the right and bottom edges); changed tiles side by side in
// a band of tiles go out as one rectangle. A frame that moves a few thin lines about thus
// sends a few narrow strips instead of the rectangle bounding them all.
class ShownPicture {
 public:
  static constexpr int kTileSize = 16;  // a multiple of 8: compared a word at a time

  // Nothing shown yet: every pixel counts as ColourIndex 0.
  ShownPicture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // The rectangles of tiles where `now` (same size) differs from what was shown, band by band
  // from the top and left to right within a band; from then on they count as shown. Empty when
  // nothing differs, and then found without comparing when `now` is the surface looked at last
  // time and its revision has not moved since. Valid until the next call.
  std::span<const PixelRect> takeChanges(const Surface& now);

  // Takes the whole of `now` as shown, for a display that is sent everything anew.
  void takeAll(const Surface& now);

 private:
  void markChangedTiles(const Surface& now, int bandTop, int bandHeight);
  void takeBand(const Surface& now, int bandTop, int bandHeight);

  int width_;
  int height_;
  std::vector<ColourIndex> shown_;
  std::vector<std::uint8_t> tileChanged_;  // per tile of the band being compared
  std::vector<PixelRect> changes_;
  const Surface* lastLookedAt_ = nullptr;  // compared for identity only, never read through
  std::uint64_t lastRevision_ = 0;
};

// The rectangles of takeChanges (band by band from the top, left to right within a band) with
// each run of them stacked exactly on one another (the same columns, each starting where the
// one above ends) merged into one taller rectangle, into `merged`: the same pixels in fewer
// rectangles, for a display that pays per rectangle. The merged ones are in the order of
// their top bands.
void mergeStacked(std::span<const PixelRect> bands, std::vector<PixelRect>& merged);

}  // namespace vv
