#include "sdl/drivers.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <cstdlib>

namespace vv {
namespace {

// Drivers that run without showing anything: with them there is no display to open.
constexpr std::string_view kHeadlessDrivers[] = {"offscreen", "dummy"};

// Whether a Wayland compositor can be found at all: without a socket, an absolute display
// path or a runtime directory, trying the Wayland driver only prints an error.
bool waylandReachable() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  return std::getenv("WAYLAND_SOCKET") != nullptr || (display != nullptr && display[0] == '/') ||
         std::getenv("XDG_RUNTIME_DIR") != nullptr;
}

// Whether `renderer` draws through an OpenGL that rasterises on the CPU (Mesa's llvmpipe
// or softpipe, as on a virtual X server): it then redraws the whole window on every
// presentation at a cost several times that of SDL's software renderer, and like it has
// no retrace to wait for.
bool isCpuOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  const std::string_view name = info.name;
  if (name != "opengl" && name != "opengles2") return false;
  // The renderer's context is current once it has been created.
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* text = getString != nullptr ? getString(GL_RENDERER) : nullptr;
  if (text == nullptr) return false;
  const std::string_view glRenderer = reinterpret_cast<const char*>(text);
  constexpr std::string_view kCpuRasterisers[] = {"llvmpipe", "softpipe", "Software Rasterizer"};
  return std::ranges::any_of(kCpuRasterisers, [&](std::string_view cpu) {
    return glRenderer.find(cpu) != std::string_view::npos;
  });
}

}  // namespace

bool isHeadlessDriver(std::string_view name) {
  return std::ranges::find(kHeadlessDrivers, name) != std::end(kHeadlessDrivers);
}

std::string windowingDrivers() {
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view name = SDL_GetVideoDriver(i);
    if (isHeadlessDriver(name) || (name == "wayland" && !waylandReachable())) continue;
    if (!list.empty()) list += ',';
    list += name;
  }
  return list;
}

bool onGraphicsCard(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 &&
         (info.flags & SDL_RENDERER_ACCELERATED) != 0 && !isCpuOpenGl(renderer);
}

int softwareRenderDriver() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software") {
      return i;
    }
  }
  return -1;
}

bool renderDriverAskedFor() {
  const char* askedFor = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return askedFor != nullptr && *askedFor != '\0';
}

}  // namespace vv
