#pragma once

#include <string_view>

#include "raster/pixel_rect.h"
#include "raster/surface.h"

namespace vv {

// Where a panel goes along one side of the shown picture.
enum class PanelAlign { kStart, kCentre, kEnd };

// How a layer lies over the picture a display shows.
enum class LayerScale {
  // A panel at the screen's own pixels, placed in the shown picture after it has been fitted
  // or zoomed: each of its pixels a whole block, never shrunk or smoothed with the picture.
  kScreen,
  // In the picture's own pixels, scaled with it: `pixels` of the frame's size, clear but in
  // `area`; where a pixel is `clear` the picture shows through.
  kPicture,
};

// A picture a display lays over the picture it shows, never drawn into the frame, so that
// frames, kept pictures and recordings stay as the program drew them: the key table, the
// first hint, the sine fit's panel and its fitted sine, the overlay comparison's panel and its
// marks.
struct PictureLayer {
  const Surface* pixels = nullptr;  // in palette colours, 8x8 text at its own size
  PanelAlign across = PanelAlign::kCentre;
  PanelAlign down = PanelAlign::kCentre;
  // A panel's pixels between it and the picture's edge it is aligned to, across and down.
  int insetAcross = 0;
  int insetDown = 0;
  LayerScale scale = LayerScale::kScreen;
  PixelRect area{};       // kPicture: the part of `pixels` that holds anything
  ColourIndex clear = 0;  // kPicture: the colour that shows the picture through
  // What a page calls the layer's own picture, and what a screen reader says of it (nothing
  // for one that only decorates the picture).
  std::string_view name{};
  std::string_view label{};
  // The figures the layer shows, as CSV lines (a header line, then one line a row, each
  // ending in '\n') exactly as the program writes them to a file, for a page to give as a
  // table that can be read and copied; empty for a layer with none.
  std::string_view figures{};

  friend bool operator==(const PictureLayer&, const PictureLayer&) = default;
};

}  // namespace vv
