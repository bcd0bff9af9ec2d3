#include "sdl/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cassert>
#include <string_view>

#include "base/message.h"
#include "display/key_wait.h"
#include "sdl/drivers.h"
#include "sdl/keys.h"
#include "sdl/lost_display.h"
#include "sdl/program_icon.h"

namespace vv {
namespace {

// Presents at the retrace that return this many times in a row within half a period show
// that the renderer does not synchronise after all: the clock takes over.
constexpr int kQuickRetracesToDisbelieve = 3;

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

void setProgramIcon(SDL_Window* window) {
  // SDL copies the pixels; it never writes to them.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(kProgramIcon.data()), kProgramIconSize, kProgramIconSize, 32,
      kProgramIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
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

void SdlBackend::WindowDeleter::operator()(SDL_Window* window) const {
  SDL_DestroyWindow(window);
}

void SdlBackend::CursorDeleter::operator()(SDL_Cursor* cursor) const {
  SDL_FreeCursor(cursor);
}

// The retraces of a window whose view does not wait for them: beats of the display's refresh
// period on SDL's millisecond clock, slept off with SDL_Delay; the window's events are taken
// after each sleep.
struct SdlBackend::Pacing {
  SdlBackend& window;
  KeyQueue& keys;

  Uint64 nowMs() const { return SDL_GetTicks64(); }
  int periodMs() const { return window.refreshPeriodMs_; }
  Uint64 waitForRetrace(Uint64 owedUntilMs) {
    sleepUntil(owedUntilMs);
    return owedUntilMs;
  }
  void sleepUntil(Uint64 untilMs) {
    for (Uint64 now = nowMs(); now < untilMs; now = nowMs()) {
      SDL_Delay(static_cast<Uint32>(untilMs - now));
    }
    window.handleEvents(keys);
  }
};

// A wait for keys in the window: its events are its keys, and it sleeps in SDL's wait for
// the next event, woken for the caret's blink and for the end of the title's quit hint.
struct SdlBackend::KeyWait {
  SdlBackend& window;
  const Surface& surface;
  KeyQueue& keys;

  Uint64 nowMs() const { return SDL_GetTicks64(); }
  bool takeKeys(KeyQueue& queue) {
    window.handleEvents(queue);
    return true;  // the window can always deliver another key
  }
  void show(std::optional<Caret> caret) { window.present(surface, caret, keys); }
  void sleep(std::uint32_t msToBlink, bool /*blinking*/) {
    Uint64 untilWake = msToBlink;
    // The title drops the quit hint on time even while no event comes.
    if (const auto hintEnd = window.title_.hintEndsAtMs()) {
      const Uint64 now = nowMs();
      untilWake = std::clamp<Uint64>(*hintEnd > now ? *hintEnd - now : 0, 1, untilWake);
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(untilWake)) != 0) {
      window.handleEvent(event, keys);
    }
    if (window.pacer_) window.pacer_->handedBack(nowMs());
  }
};

Result<std::unique_ptr<SdlBackend>> SdlBackend::create(Options options) {
  options.zoom = std::max(options.zoom, 1);
  // Interrupt and terminate signals must end the program as usual, not become close
  // requests that the program ignores.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The close button is a key; it must not also post a quit event.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // SDL would fall back on its offscreen driver; only drivers with a display are tried.
  // An SDL_VIDEODRIVER set in the environment takes precedence over this hint.
  const std::string drivers = windowingDrivers();
  if (drivers.empty()) return failed("SDL has no window system driver");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  // Before SDL's X11 driver starts: it keeps the handlers it finds and puts them back as it
  // quits, before it closes its connections, whose last errors must still reach ours.
  exitWhenDisplayLost(options.title);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return failed(SDL_GetError());
  auto video = std::make_unique<Video>();
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view driverName = driver != nullptr ? driver : "";
  if (driverName.empty() || isHeadlessDriver(driverName)) {
    return failed(message("the video driver is \"", driverName, "\", which shows nothing"));
  }
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(video), std::move(options)));
}

SdlBackend::SdlBackend(std::unique_ptr<Video> video, Options options)
    : video_(std::move(video)), options_(std::move(options)), fitted_(options_.fit) {}

// Members go in reverse order: the view and the window before the video subsystem.
SdlBackend::~SdlBackend() = default;

DesktopMode SdlBackend::queryDesktop() {
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) != 0) return {};
  return {mode.w / options_.zoom, mode.h / options_.zoom, bitsPerPixel(mode.format),
          mode.refresh_rate};
}

Result<> SdlBackend::openScreen(int width, int height) {
  if (width <= 0 || height <= 0)
    return failed("cannot open a screen of " + sizeText(width, height));
  const char* title = options_.title.c_str();
  int windowWidth = width * options_.zoom;
  int windowHeight = height * options_.zoom;
  SDL_DisplayMode desktop;
  if (options_.fit && SDL_GetCurrentDisplayMode(0, &desktop) == 0) {
    windowWidth = desktop.w;
    windowHeight = desktop.h;
  }
  if (!options_.startFullscreen) {
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   windowWidth, windowHeight, 0));
  }
  if (!window_) {
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   windowWidth, windowHeight, SDL_WINDOW_FULLSCREEN));
  }
  if (!window_)
    return failed(sdlError("cannot open a window of " + sizeText(windowWidth, windowHeight)));
  setProgramIcon(window_.get());
  width_ = width;
  height_ = height;
  auto view = SdlViewChoice::open(window_.get(), width, height, layout());
  if (!view) return view.failure();
  view_.emplace(std::move(*view));

  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  const int periodMs =
      display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
          ? 1000 / mode.refresh_rate
          : kAssumedRefreshPeriodMs;
  refreshPeriodMs_ = std::max(periodMs, 1);
  pacer_.emplace(SDL_GetTicks64(), refreshPeriodMs_, PictureShows::kAtOnce);
  presenter_.emplace(width, height);
  presenter_->repaint();
  SDL_StartTextInput();
  return {};
}

void SdlBackend::waitVSync(const Surface& surface, KeyQueue& keys) {
  // The retrace waited for is the next one after the call, however long presenting takes.
  const Uint64 calledAt = SDL_GetTicks64();
  // Where presenting waits for the retrace, an unchanged picture is shown again to wait.
  if (view_ && view_->view().presentsAtRetrace() && quickRetraces_ < kQuickRetracesToDisbelieve) {
    handleEvents(keys);
    const Uint64 before = SDL_GetTicks64();
    if (present(surface, std::nullopt, keys) || view_->view().showAgain()) {
      // A driver that ignores the request to synchronise returns at once, again and again.
      const bool quick = SDL_GetTicks64() - before < static_cast<Uint64>(refreshPeriodMs_ / 2);
      quickRetraces_ = quick ? quickRetraces_ + 1 : 0;
      return;
    }
  }
  // Otherwise the wait is put off (a caller that only ever waits still sleeps now and then,
  // and looks at the window's events).
  present(surface, std::nullopt, keys);
  if (pacer_) {
    Pacing pacing{*this, keys};
    pacer_->putOffWait(pacing, calledAt);
  }
}

void SdlBackend::pumpEvents(KeyQueue& keys) {
  if (!settle(keys)) handleEvents(keys);
}

bool SdlBackend::waitForKeys(const Surface& surface, KeyQueue& keys, std::optional<Caret> caret) {
  settle(keys);
  KeyWait wait{*this, surface, keys};
  return waitForKeysBlinking(wait, keys, caret);
}

bool SdlBackend::settle(KeyQueue& keys) {
  if (!pacer_) return false;
  Pacing pacing{*this, keys};
  return pacer_->settle(pacing);
}

void SdlBackend::handleEvents(KeyQueue& keys) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handleEvent(event, keys);
  updateTitle();
}

void SdlBackend::handleEvent(const SDL_Event& event, KeyQueue& keys) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested(keys);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          closeRequested(keys);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          checkViewFits_ = true;
          repaint();
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
          repaint();
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      repaint();
      break;
    case SDL_RENDER_DEVICE_RESET:
      if (view_) view_->view().texturesLost();
      repaint();
      break;
    case SDL_KEYDOWN:
      if (isFullscreenToggle(event.key.keysym.sym, event.key.keysym.mod) && event.key.repeat == 0) {
        toggleFullscreen();
      }
      queueKeyEvent(event, keys);
      break;
    case SDL_TEXTINPUT:
    case SDL_MOUSEWHEEL:
      queueKeyEvent(event, keys);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      queuePointerEvent(event, keys);
      break;
    default:
      break;
  }
}

void SdlBackend::queuePointerEvent(const SDL_Event& event, KeyQueue& keys) {
  if (!view_) return;
  if (event.type == SDL_MOUSEMOTION) {
    const FramePixel at = view_->view().framePixelAt(event.motion.x, event.motion.y);
    keys.push(keys::pointerMove(at.x, at.y));
    return;
  }
  // Only the button that clicks (a finger's tap is SDL's left button too) takes hold.
  if (!keyForButton(event.button.button)) return;
  const FramePixel at = view_->view().framePixelAt(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONUP) {
    keys.push(keys::pointerRelease(at.x, at.y));
    return;
  }
  const int reach =
      event.button.which == SDL_TOUCH_MOUSEID ? keys::kFingerReach : keys::kMouseReach;
  keys.push(keys::pointerPress(at.x, at.y, reach));
}

void SdlBackend::showPointerShape(PointerShape shape) {
  const auto cursor = [](std::unique_ptr<SDL_Cursor, CursorDeleter>& made,
                         SDL_SystemCursor system) {
    if (!made) made.reset(SDL_CreateSystemCursor(system));
    return made.get();
  };
  SDL_Cursor* shown = SDL_GetDefaultCursor();
  if (shape == PointerShape::kGrab) shown = cursor(grabCursor_, SDL_SYSTEM_CURSOR_HAND);
  if (shape == PointerShape::kGrabbing) shown = cursor(draggingCursor_, SDL_SYSTEM_CURSOR_SIZEALL);
  if (shown != nullptr) SDL_SetCursor(shown);
}

// The close request is a key the program ignores: the window stays, and its title says how
// to quit for a while.
void SdlBackend::closeRequested(KeyQueue& keys) {
  keys.push(keys::kCloseRequest);
  title_.closeRequested(SDL_GetTicks64());
  updateTitle();
}

bool SdlBackend::showKeys(bool shown) {
  overlay_.showKeys(shown);
  return shown;
}

bool SdlBackend::showLayers(std::span<const PictureLayer> layers) {
  overlay_.showRunLayers(layers);
  return true;
}

void SdlBackend::showRunStatus(const RunStatus& status) {
  overlay_.animationStarted(SDL_GetTicks64());
  title_.showStatus(status);
  updateTitle();
}

void SdlBackend::updateTitle() {
  if (!window_) return;
  if (const auto title = title_.changedTitle(SDL_GetTicks64())) {
    SDL_SetWindowTitle(window_.get(), title->c_str());
  }
}

FrameLayout SdlBackend::layout() const {
  if (options_.fit) return fitted_ ? FrameLayout::kFitted : FrameLayout::kTopLeft;
  return options_.zoom > 1 ? FrameLayout::kWholeSteps : FrameLayout::kStretched;
}

void SdlBackend::toggleFit() {
  if (!options_.fit) return;
  fitted_ = !fitted_;
  if (view_) view_->view().changeLayout(layout());
  repaint();
}

void SdlBackend::toggleFullscreen() {
  if (!window_) return;
  const bool fullscreen = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN);
  checkViewFits_ = true;
  repaint();
}

void SdlBackend::repaint() {
  if (presenter_) presenter_->repaint();
}

bool SdlBackend::present(const Surface& surface, std::optional<Caret> caret, KeyQueue& keys) {
  if (!view_ || !presenter_) return false;
  // The program draws into the one frame buffer the window was opened for.
  assert(surface.width() == width_ && surface.height() == height_);
  if (checkViewFits_) {
    checkViewFits_ = false;
    // A new view shows nothing yet.
    repaint();
    if (!view_->suitWindow(layout())) return false;
  }
  // What shows over the picture is drawn over it at the window's pixels, never into it; a layer
  // in the picture's pixels (the sine fit's curve over the grid) goes into a copy of the frame,
  // scaled with it.
  const Surface& picture = overlay_.pictureOf(surface);
  const auto presentation =
      presenter_->present(picture, caret, overlay_.panelsAt(SDL_GetTicks64()));
  if (!presentation) return false;
  // The picture before stays for the retraces already waited for.
  settle(keys);
  pixelsSent_ += view_->view().show(picture, *presentation);
  ++presentations_;
  return true;
}

}  // namespace vv
