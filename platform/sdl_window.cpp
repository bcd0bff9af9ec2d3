#include "platform/sdl_window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/caret_look.h"
#include "platform/sdl_keys.h"
#include "platform/sdl_lost_display.h"
#include "raster/palette.h"

namespace vv {
namespace {

// Drivers that run without showing anything: with them there is no display to open.
constexpr std::string_view kHeadlessDrivers[] = {"offscreen", "dummy"};

bool isHeadlessDriver(std::string_view name) {
  return std::ranges::find(kHeadlessDrivers, name) != std::end(kHeadlessDrivers);
}

// Whether a Wayland compositor can be found at all: without a socket, an absolute display
// path or a runtime directory, trying the Wayland driver only prints an error.
bool waylandReachable() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  return std::getenv("WAYLAND_SOCKET") != nullptr || (display != nullptr && display[0] == '/') ||
         std::getenv("XDG_RUNTIME_DIR") != nullptr;
}

// The video drivers worth trying, in SDL's order, as a list for SDL_HINT_VIDEODRIVER:
// the ones that show a window, less Wayland when no compositor can be reached.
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

int softwareRenderDriver() {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "software") {
      return i;
    }
  }
  return -1;
}

// A renderer that waits for the retrace where it can. SDL's own choice, unless that is an
// OpenGL on the CPU and no render driver was asked for: then SDL's software renderer,
// writing straight into the window's own frame buffer.
SDL_Renderer* createRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  const char* askedFor = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const int software = softwareRenderDriver();
  if (renderer != nullptr && (askedFor == nullptr || *askedFor == '\0') && software >= 0 &&
      isCpuOpenGl(renderer)) {
    SDL_DestroyRenderer(renderer);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, software, SDL_RENDERER_PRESENTVSYNC);
  }
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
  return renderer;
}

// Without a refresh rate from the display, the retrace is taken to come every 16 ms.
constexpr int kFallbackRefreshPeriodMs = 16;

std::string sdlError(std::string_view what) {
  return std::string(what) + ": " + SDL_GetError();
}

std::string sizeText(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// A padded 32-bit format (24 bits of colour) counts as the 32 bits it occupies.
int bitsPerPixel(Uint32 format) {
  return SDL_BYTESPERPIXEL(format) == 4 ? 32 : static_cast<int>(SDL_BITSPERPIXEL(format));
}

bool sameCaret(std::optional<Caret> a, std::optional<Caret> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->row == b->row && a->column == b->column;
}

}  // namespace

// The program uses SDL for nothing else, so the backend owns all of it: SDL_Quit also
// closes the session bus connection that the video subsystem opened.
struct SdlBackend::Video {
  ~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }
};

void SdlBackend::Deleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}
void SdlBackend::Deleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}
void SdlBackend::Deleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

std::variant<std::unique_ptr<SdlBackend>, std::string> SdlBackend::create(Options options) {
  options.zoom = std::max(options.zoom, 1);
  // Interrupt and terminate signals must end the program as usual, not become close
  // requests that the program ignores.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The close button is a key; it must not also post a quit event.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // SDL would fall back on its offscreen driver; only drivers with a display are tried.
  // An SDL_VIDEODRIVER set in the environment takes precedence over this hint.
  const std::string drivers = windowingDrivers();
  if (drivers.empty()) return "no display: SDL has no window system driver";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return sdlError("no display");
  auto video = std::make_unique<Video>();
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view driverName = driver != nullptr ? driver : "";
  if (driverName.empty() || isHeadlessDriver(driverName)) {
    return "no display: the video driver is \"" + std::string(driverName) + "\"";
  }
  if (driverName == "x11") exitWhenDisplayLost(options.title);
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(video), std::move(options)));
}

SdlBackend::SdlBackend(std::unique_ptr<Video> video, Options options)
    : video_(std::move(video)), options_(std::move(options)) {
  const Palette& palette = defaultPalette();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    argb_[i] = 0xFF000000u | std::uint32_t{palette[i].r} << 16 | std::uint32_t{palette[i].g} << 8 |
               std::uint32_t{palette[i].b};
  }
}

// Members go in reverse order: texture, renderer and window before the video subsystem.
SdlBackend::~SdlBackend() = default;

DesktopMode SdlBackend::queryDesktop() {
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) != 0) return {};
  return {mode.w / options_.zoom, mode.h / options_.zoom, bitsPerPixel(mode.format),
          mode.refresh_rate};
}

std::optional<std::string> SdlBackend::openScreen(int width, int height) {
  if (width <= 0 || height <= 0) return "cannot open a screen of " + sizeText(width, height);
  const char* title = options_.title.c_str();
  const int windowWidth = width * options_.zoom;
  const int windowHeight = height * options_.zoom;
  if (!options_.startFullscreen) {
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   windowWidth, windowHeight, 0));
  }
  if (!window_) {
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   windowWidth, windowHeight, SDL_WINDOW_FULLSCREEN));
  }
  if (!window_) return sdlError("cannot open a window of " + sizeText(windowWidth, windowHeight));

  renderer_.reset(createRenderer(window_.get()));
  if (!renderer_) return sdlError("cannot draw into the window");
  SDL_RendererInfo info;
  rendererWaitsForRetrace_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
                             (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // The frame buffer keeps its size whatever the window's size becomes (full screen at
  // another mode, a window manager that shrinks the window): the renderer scales it.
  SDL_RenderSetLogicalSize(renderer_.get(), width, height);
  // Zoomed, every pixel is a whole zoom x zoom block, in full screen too (with a border
  // where the screen is no multiple of the zoom).
  if (options_.zoom > 1) SDL_RenderSetIntegerScale(renderer_.get(), SDL_TRUE);

  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    refreshPeriodMs_ = 1000 / mode.refresh_rate;
  } else {
    refreshPeriodMs_ = kFallbackRefreshPeriodMs;
  }

  width_ = width;
  height_ = height;
  const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  shown_.assign(pixelCount, 0);
  rgbRows_.assign(pixelCount, argb_[0]);
  if (auto error = createTexture()) return error;
  SDL_StartTextInput();
  render(std::nullopt);
  return std::nullopt;
}

std::optional<std::string> SdlBackend::createTexture() {
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, width_, height_));
  if (!texture_) return sdlError("cannot create the window's texture");
  // Scaled pixels stay sharp blocks of their palette colour.
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  // The texture starts as what shown_ says it holds: every pixel ColourIndex 0.
  std::fill(rgbRows_.begin(), rgbRows_.end(), argb_[0]);
  std::fill(shown_.begin(), shown_.end(), ColourIndex{0});
  SDL_UpdateTexture(texture_.get(), nullptr, rgbRows_.data(), width_ * 4);
  textureLost_ = false;
  repaint_ = true;
  return std::nullopt;
}

void SdlBackend::waitVSync(const Surface& surface, KeyQueue& keys) {
  handleEvents(keys);
  if (present(surface, std::nullopt) && rendererWaitsForRetrace_) return;
  SDL_Delay(static_cast<Uint32>(refreshPeriodMs_));
}

void SdlBackend::pumpEvents(const Surface& /*surface*/, KeyQueue& keys) {
  handleEvents(keys);
}

bool SdlBackend::waitForKeys(const Surface& surface, KeyQueue& keys, std::optional<Caret> caret) {
  // Each wait starts with the caret on, so it shows at once where the next key goes.
  const Uint32 start = SDL_GetTicks();
  for (;;) {
    handleEvents(keys);
    if (!keys.empty()) return true;
    const Uint32 elapsed = SDL_GetTicks() - start;
    const bool caretOn = (elapsed / kCaretBlinkMs) % 2 == 0;
    present(surface, caretOn ? caret : std::nullopt);
    SDL_Event event;
    const Uint32 untilBlink = kCaretBlinkMs - elapsed % kCaretBlinkMs;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(untilBlink)) != 0) handleEvent(event, keys);
  }
}

void SdlBackend::handleEvents(KeyQueue& keys) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handleEvent(event, keys);
}

void SdlBackend::handleEvent(const SDL_Event& event, KeyQueue& keys) {
  switch (event.type) {
    case SDL_QUIT:
      keys.push(keys::kCloseRequest);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          keys.push(keys::kCloseRequest);
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
          repaint_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      repaint_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      textureLost_ = true;
      break;
    case SDL_KEYDOWN:
      if (isFullscreenToggle(event.key.keysym.sym, event.key.keysym.mod) && event.key.repeat == 0) {
        toggleFullscreen();
      }
      queueKeyEvent(event, keys);
      break;
    case SDL_TEXTINPUT:
      queueKeyEvent(event, keys);
      break;
    default:
      break;
  }
}

void SdlBackend::toggleFullscreen() {
  if (!window_) return;
  const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN);
  repaint_ = true;
}

bool SdlBackend::present(const Surface& surface, std::optional<Caret> caret) {
  if (!renderer_) return false;
  assert(surface.width() == width_ && surface.height() == height_);
  if (surface.width() != width_ || surface.height() != height_) return false;
  if (textureLost_ && createTexture()) return false;
  const auto changed = changedRect(surface, shown_);
  if (changed) uploadRect(surface, *changed);
  if (!changed && !repaint_ && sameCaret(caret, caretOnScreen_)) return false;
  render(caret);
  return true;
}

void SdlBackend::uploadRect(const Surface& surface, PixelRect rect) {
  const auto rectWidth = static_cast<std::size_t>(rect.width);
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const ColourIndex* indices = surface.row(y).data() + rect.x;
    std::uint32_t* rgb = rgbRows_.data() + static_cast<std::size_t>(y - rect.y) * rectWidth;
    for (std::size_t x = 0; x < rectWidth; ++x) rgb[x] = argb_[indices[x]];
  }
  const SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
  if (SDL_UpdateTexture(texture_.get(), &area, rgbRows_.data(), rect.width * 4) != 0) return;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    std::memcpy(shown_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                    static_cast<std::size_t>(rect.x),
                surface.row(y).data() + rect.x, rectWidth);
  }
}

void SdlBackend::render(std::optional<Caret> caret) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture_.get(), nullptr, nullptr);
  if (caret) {
    const CaretBar bar = caretBar(*caret);
    const SDL_Rect underline{bar.x, bar.y, bar.width, bar.height};
    const Uint8 level = caretLevel(*caret, shown_, width_, height_);
    SDL_SetRenderDrawColor(renderer, level, level, level, 255);
    SDL_RenderFillRect(renderer, &underline);
  }
  SDL_RenderPresent(renderer);
  caretOnScreen_ = caret;
  repaint_ = false;
  ++presentations_;
}

}  // namespace vv
