#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "console/backend.h"
#include "platform/sdl_changed_rect.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace vv {

// The real window, on SDL2. The program's Surface reaches the screen only when the
// program waits (waitVSync, waitForKeys), only when something changed since the last
// presentation, and then only the changed rectangle is converted through the palette
// into a streaming texture. Window events become keys; the close button is queued as a
// key and never closes the window; Alt+Enter switches between window and full screen.
class SdlBackend final : public Backend {
 public:
  struct Options {
    std::string title;             // the window title: the program file's name
    bool startFullscreen = false;  // open full screen rather than as a window
    // Each pixel of the program's surface shows as a zoom x zoom block of the screen:
    // the desktop reported to the program is the real one divided by zoom, the window
    // zoom times the surface.
    int zoom = 1;
  };

  // Starts SDL's video subsystem. Returns the reason there is no real video device
  // instead when SDL cannot start it or only finds its offscreen or dummy driver.
  static std::variant<std::unique_ptr<SdlBackend>, std::string> create(Options options);

  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // The primary display's current mode, its sides divided by the zoom; bits per pixel
  // counts the padding of 32-bit formats (a 24-bit colour desktop stored in 32 bits
  // reports 32).
  DesktopMode queryDesktop() override;
  // A titled window whose drawing area is width x height times the zoom, centred; full
  // screen at that size when no such window can be opened (or when asked to start full
  // screen).
  std::optional<std::string> openScreen(int width, int height) override;
  // Presents the surface if it changed, which waits for the retrace where the renderer
  // synchronises with it; otherwise sleeps one refresh period.
  void waitVSync(const Surface& surface, KeyQueue& keys) override;
  void pumpEvents(const Surface& surface, KeyQueue& keys) override;
  // Presents the surface, with a blinking underline caret when given one, and sleeps
  // until a key arrives. Always true: the window can always deliver another key.
  bool waitForKeys(const Surface& surface, KeyQueue& keys, std::optional<Caret> caret) override;

  // How many times the window has been presented so far (a hold without changes adds
  // one at most).
  std::uint64_t presentations() const { return presentations_; }

 private:
  struct Video;  // SDL's video subsystem, started by create and quit last
  struct Deleter {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
  };

  SdlBackend(std::unique_ptr<Video> video, Options options);

  void handleEvents(KeyQueue& keys);
  void handleEvent(const SDL_Event& event, KeyQueue& keys);
  void toggleFullscreen();
  // Uploads what changed and presents when the picture on screen is out of date: pixels
  // changed, the caret appeared, moved, blinked or went, or the window needs repainting.
  // Returns true when it presented.
  bool present(const Surface& surface, std::optional<Caret> caret);
  void uploadRect(const Surface& surface, PixelRect rect);
  void render(std::optional<Caret> caret);
  std::optional<std::string> createTexture();

  std::unique_ptr<Video> video_;
  Options options_;
  std::unique_ptr<SDL_Window, Deleter> window_;
  std::unique_ptr<SDL_Renderer, Deleter> renderer_;
  std::unique_ptr<SDL_Texture, Deleter> texture_;
  int width_ = 0;
  int height_ = 0;
  bool rendererWaitsForRetrace_ = false;
  int refreshPeriodMs_ = 16;
  std::vector<ColourIndex> shown_;         // the indices the texture holds
  std::vector<std::uint32_t> rgbRows_;     // staging for the changed rectangle
  std::array<std::uint32_t, 256> argb_{};  // the palette as texture pixels
  bool repaint_ = true;                    // the window must be presented even if unchanged
  bool textureLost_ = false;               // the renderer lost its textures (device reset)
  std::optional<Caret> caretOnScreen_;     // the caret the last presentation drew
  std::uint64_t presentations_ = 0;
};

}  // namespace vv
