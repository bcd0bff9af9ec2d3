#pragma once

#include <optional>

#include "encode/colour_table.h"
#include "raster/pixel_rect.h"
#include "raster/surface.h"

namespace vv {

// The smallest rectangle holding every pixel in which `before` and `after` differ, or
// nothing when they are equal. Both have the same size.
std::optional<PixelRect> changedRect(const Surface& before, const Surface& after);

// What a frame's rectangle holds: the colours of its changed pixels, and whether any pixel
// in it is unchanged (and may be written transparent).
struct RectContents {
  ColourSet changedColours{};
  bool anyUnchanged = false;
};

// The contents of `rect` in `frame`; without a previous frame every pixel counts as changed.
RectContents contentsOf(const Surface* previous, const Surface& frame, PixelRect rect);

}  // namespace vv
