#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace vv {

// The top-left width x height pixels of the window's drawing area as the X server shows
// them, 0xRRGGBB each, row by row; empty when they cannot be read. Kept apart from the tests
// because Xlib's macros (None, Status, Bool) collide with the test framework's names.
std::vector<std::uint32_t> shownPixels(SDL_Window* window, int width, int height);

}  // namespace vv
