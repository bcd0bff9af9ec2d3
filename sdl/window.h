#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "base/result.h"
#include "console/backend.h"
#include "display/overlay.h"
#include "display/pacer.h"
#include "display/presenter.h"
#include "display/window_title.h"
#include "sdl/view_choice.h"

struct SDL_Cursor;
struct SDL_Window;
union SDL_Event;

namespace vv {

// The real window, on SDL2. The program's Surface reaches the screen only when the program
// waits (waitVSync, waitForKeys), only when something changed since the last presentation,
// and then only the changed tiles (see ShownPicture) are converted through the palette; a
// surface whose revision has not moved is not even compared. A window 1:1 with the frame
// gets them straight into its own pixels; any other size, or a graphics card, goes through
// a renderer that scales (see SdlViewChoice). Window events become keys; the close button is
// queued as a key and never closes the window; Alt+Enter switches between window and full
// screen. Asked to fit, the window covers the desktop whatever the frame's size, and shows the
// frame whole in it (or 1:1 from the top-left, switched by toggleFit). The window carries the
// program's icon, and once the animation runs, its status as the title. The key table, the
// first hint and the run's layers (the sine fit, the overlay comparison) are drawn over the shown
// picture at the window's own pixels, a layer in the picture's pixels over a copy of the frame (see
// Overlay).
class SdlBackend final : public Backend {
 public:
  struct Options {
    std::string title;             // the window title: the program file's name
    bool startFullscreen = false;  // open full screen rather than as a window
    // Each pixel of the program's surface shows as a zoom x zoom block of the screen:
    // the desktop reported to the program is the real one divided by zoom, the window
    // zoom times the surface.
    int zoom = 1;
    // The window covers the desktop and shows the frame, of whatever size, scaled to fit it
    // (see fittedArea): shrunk smoothly, or enlarged by whole factors.
    bool fit = false;
  };

  // Starts SDL's video subsystem. Fails with the reason there is no real video device when
  // SDL cannot start it or only finds its offscreen or dummy driver.
  static Result<std::unique_ptr<SdlBackend>> create(Options options);

  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // The primary display's current mode, its sides divided by the zoom; bits per pixel
  // counts the padding of 32-bit formats (a 24-bit colour desktop stored in 32 bits
  // reports 32).
  DesktopMode queryDesktop() override;
  // A titled window whose drawing area is width x height times the zoom (the desktop's size
  // when fitting), centred; full screen at that size when no such window can be opened (or
  // when asked to start full screen).
  Result<> openScreen(int width, int height) override;
  // Presents the surface if it changed, then waits for the next retrace: where the display
  // offers a real wait, the renderer's present returns at it. Otherwise the retrace is the
  // next beat of a steady clock of the display's refresh period (1000 / refresh rate, whole
  // milliseconds; kAssumedRefreshPeriodMs without one), and since the wait shows nothing it is put
  // off (see Pacer): the time owed is slept off before the next picture, key poll or prompt, so a
  // hold of eleven waits lasts eleven periods and costs one sleep.
  void waitVSync(const Surface& surface, KeyQueue& keys) override;
  // Sleeps off the retraces owed, then gathers the events that came meanwhile.
  void pumpEvents(KeyQueue& keys) override;
  // Presents the surface, with a blinking underline caret when given one, and sleeps
  // until a key arrives.
  // Always true: the window can always deliver another key.
  bool waitForKeys(const Surface& surface, KeyQueue& keys, std::optional<Caret> caret) override;
  // The title says the status from now on; for WindowTitle::kQuitHintMs after a close
  // request, with the hint how to quit.
  void showRunStatus(const RunStatus& status) override;
  // Fitting: switches between the frame fitted to the window and 1:1 from its top-left
  // corner. Without fitting the frame is laid out for the window itself, fitted or not the
  // same picture, and this does nothing.
  void toggleFit() override;
  // The key table over the picture, or no more, from the next picture presented.
  bool showKeys(bool shown) override;
  // The run's layers over the picture, or none, from the next picture presented.
  bool showLayers(std::span<const PictureLayer> layers) override;
  // The system's hand over a point that can be dragged; its four-way arrows while dragging
  // (SDL has no closed hand).
  void showPointerShape(PointerShape shape) override;

  // How many times a new picture (changed pixels, a caret that appeared, moved, blinked or
  // went, or a repaint) was sent to the window so far; a hold without changes adds one at
  // most. Showing the same picture again to wait for a real retrace does not count.
  std::uint64_t presentations() const { return presentations_; }
  // How many frame pixels those presentations sent to the window system.
  std::uint64_t pixelsSent() const { return pixelsSent_; }

 private:
  // Without a refresh rate from the display, the retraces come at the refresh the program
  // assumes, in whole milliseconds.
  static constexpr int kAssumedRefreshPeriodMs = 1000 / kAssumedRefreshHz;

  struct Video;  // SDL's video subsystem, started by create and quit last
  struct WindowDeleter {
    void operator()(SDL_Window* window) const;
  };
  struct CursorDeleter {
    void operator()(SDL_Cursor* cursor) const;
  };
  struct Pacing;   // the window's clock and sleeps, as the pacer uses them
  struct KeyWait;  // the window's keys, picture and sleep, as waitForKeysBlinking uses them

  SdlBackend(std::unique_ptr<Video> video, Options options);

  void handleEvents(KeyQueue& keys);
  void handleEvent(const SDL_Event& event, KeyQueue& keys);
  // Queues the left button's (or a finger's) presses, the pointer's moves and the releases at
  // the frame pixel under the pointer.
  void queuePointerEvent(const SDL_Event& event, KeyQueue& keys);
  void closeRequested(KeyQueue& keys);
  void toggleFullscreen();
  // The window lost what it showed: the next presentation sends everything.
  void repaint();
  // How the view lays the frame out in the window.
  FrameLayout layout() const;
  // Gives the window the title WindowTitle says, when that changed.
  void updateTitle();
  // Sends what changed when the picture on screen is out of date: pixels changed, the caret
  // appeared, moved, blinked or went, or the window needs repainting; first sleeps off the
  // retraces owed (events that came meanwhile go into `keys`). Returns true when it
  // presented.
  bool present(const Surface& surface, std::optional<Caret> caret, KeyQueue& keys);
  // Sleeps until the retrace waits put off so far have passed, then gathers the events that
  // came meanwhile (see Pacer::settle). Returns false, doing nothing, when nothing was owed.
  bool settle(KeyQueue& keys);

  std::unique_ptr<Video> video_;
  Options options_;
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::optional<SdlViewChoice> view_;  // destroyed before the window
  int width_ = 0;
  int height_ = 0;
  std::optional<Presenter> presenter_;  // what the window shows, once open
  int refreshPeriodMs_ = kAssumedRefreshPeriodMs;
  std::optional<Pacer> pacer_;  // the retraces put off, once open
  int quickRetraces_ = 0;       // presents at the retrace in a row that returned at once
  bool checkViewFits_ = false;  // the window's size may have changed
  bool fitted_ = false;         // fitting: the frame fitted rather than 1:1
  WindowTitle title_;
  Overlay overlay_;  // the key table, the first hint and the run's layers, over the picture
  // The pointer's shapes besides the arrow, made when first shown.
  std::unique_ptr<SDL_Cursor, CursorDeleter> grabCursor_;
  std::unique_ptr<SDL_Cursor, CursorDeleter> draggingCursor_;
  std::uint64_t presentations_ = 0;
  std::uint64_t pixelsSent_ = 0;
};

}  // namespace vv
