#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace vv {

// The top-left width x height pixels of the window's drawing area as the X server shows
// them, 0xRRGGBB each, row by row; empty when they cannot be read. Kept apart from the tests
// because Xlib's macros (None, Status, Bool) collide with the test framework's names.
std::vector<std::uint32_t> shownPixels(SDL_Window* window, int width, int height);

// The window's icon as the X server holds it for the desktop (_NET_WM_ICON): width, height,
// then 0xAARRGGBB pixels row by row, of each size given; empty without one.
std::vector<std::uint32_t> shownIcon(SDL_Window* window);

}  // namespace vv
