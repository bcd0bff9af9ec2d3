/*
 * Reads a window's pixels and icon back from the X server rather than from SDL. Both readers go
 * through xWindowOf first and return an empty vector when it finds no X11 window or cannot
 * connect.
 */
#include "tests/window/shown_pixels.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <optional>
#include <utility>

namespace vv {

namespace {

using DisplayPtr = std::unique_ptr<Display, int (*)(Display*)>;

// The X window of `window` and a connection of our own to its server, so that nothing of
// SDL's is disturbed, once whatever SDL has sent has reached the server.
std::optional<std::pair<Window, DisplayPtr>> xWindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks this version to know the struct's layout, so it must be set before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  // The server keeps no order between two connections; without this wait our read could overtake
  // SDL's drawing.
  XSync(info.info.x11.display, False);
  DisplayPtr display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) return {};
  return std::pair{info.info.x11.window, std::move(display)};
}

}  // namespace

std::vector<std::uint32_t> shownPixels(SDL_Window* window, int width, int height) {
  const auto x = xWindowOf(window);
  if (!x) return {};
  const auto& [xWindow, display] = *x;
  // The rectangle must lie inside a viewable window, or the server answers with an X error.
  XImage* image = XGetImage(display.get(), xWindow, 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Keeps the low 24 bits: 0xFF102030 becomes 0x102030.
      pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
  }
  XDestroyImage(image);
  return pixels;
}

std::vector<std::uint32_t> shownIcon(SDL_Window* window) {
  const auto x = xWindowOf(window);
  if (!x) return {};
  const auto& [xWindow, display] = *x;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom icon = XInternAtom(display.get(), "_NET_WM_ICON", False);
  // The length counts 32-bit units, so at most 1048576 values come. A missing property still
  // returns Success, with null data.
  if (XGetWindowProperty(display.get(), xWindow, icon, 0, 1L << 20, False, XA_CARDINAL, &type,
                         &format, &count, &after, &data) != Success ||
      data == nullptr) {
    return {};
  }
  // 32-bit properties come as longs.
  const auto* values = reinterpret_cast<const unsigned long*>(data);
  // Copies long by long, narrowing each to 32 bits.
  std::vector<std::uint32_t> shown(values, values + count);
  XFree(data);
  return shown;
}

}  // namespace vv
