#pragma once

// Which of SDL's drivers can show the program: the video drivers with a display, and what a
// renderer draws on. Probing only; the window itself is SdlBackend's.

#include <string>
#include <string_view>

struct SDL_Renderer;

namespace vv {

// Whether SDL's video driver `name` runs without showing anything (offscreen, dummy).
bool isHeadlessDriver(std::string_view name);

// The video drivers worth trying, in SDL's order, as a list for SDL_HINT_VIDEODRIVER:
// the ones that show a window, less Wayland when no compositor can be reached.
std::string windowingDrivers();

// Whether `renderer` draws on a graphics card: neither SDL's software renderer nor an OpenGL
// that rasterises on the CPU.
bool onGraphicsCard(SDL_Renderer* renderer);

// The index of SDL's software render driver; -1 without one.
int softwareRenderDriver();

// Whether a render driver was asked for by name (SDL_RENDER_DRIVER).
bool renderDriverAskedFor();

}  // namespace vv
