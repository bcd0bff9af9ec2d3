#pragma once

#include <cstdint>

#include "console/backend.h"
#include "display/shown_picture.h"
#include "raster/surface.h"

namespace vv {

// The caret of a line being typed, as a window draws it over the picture (never into the
// frame buffer): the bottom two pixel rows of its 8x8 text cell, blinking on and off.
inline constexpr std::uint32_t kCaretBlinkMs = 500;  // time on, and time off

// Where the caret's underline lies; partly or wholly outside the picture when the caret is.
PixelRect caretUnderline(Caret caret);

// The grey of the underline: white, or black where the cell's bottom row is bright (taken at
// its left end, or the nearest pixel of the picture), so that the caret shows.
std::uint8_t caretGrey(const Surface& picture, Caret caret);

// The part of `rect` inside a width x height picture; zero width and height when none.
PixelRect insidePicture(PixelRect rect, int width, int height);

}  // namespace vv
