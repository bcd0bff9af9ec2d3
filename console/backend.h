#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "console/key_queue.h"
#include "console/pace.h"
#include "console/picture_layer.h"
#include "raster/surface.h"

namespace vv {

// The desktop mode as the window system reports it.
struct DesktopMode {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  int refreshHz = 0;  // 0 when the display reports none
};

// The refresh a display that reports none is taken to have until it is measured.
inline constexpr int kAssumedRefreshHz = 60;

// Where typing goes while readInteger edits: the text cell of the caret. Two carets are the
// same when they stand in the same cell; as std::optional<Caret>, also when neither shows.
struct Caret {
  int row = 1;
  int column = 1;

  friend bool operator==(const Caret&, const Caret&) = default;
};

// What the window's title says of the running animation besides the program's name.
struct RunStatus {
  std::int32_t Dist1 = 0;
  bool paused = false;
  int holdRetraces = kNormalHoldRetraces;  // the pace: retraces per hold
  // What becomes of a seamless loop the r key asked for ("making the loop", then where it
  // went); empty while none is made.
  std::string loop{};

  friend bool operator==(const RunStatus&, const RunStatus&) = default;
};

// What the pointer looks like over the picture: as usual, a hand that can take hold of the
// point under it, or a hand holding the point it drags.
enum class PointerShape { kArrow, kGrab, kGrabbing };

// The window system as the program sees it. The program draws only into its own
// Surface; a backend shows that surface (through the palette) whenever the program
// waits, and turns window events into keys. The SDL window (sdl/), the page's canvas (web/)
// and the headless screen (headless_backend.h) implement it.
class Backend {
 public:
  virtual ~Backend() = default;

  // Called once at start-up, before any window exists.
  virtual DesktopMode queryDesktop() = 0;

  // Called once, after the size line is written: opens the window for a frame buffer of
  // width x height pixels. Fails, saying why, when no window can be opened.
  virtual Result<> openScreen(int width, int height) = 0;

  // Called once per retrace of the hold, 1 to 88 times per frame as the pace says (11 at the
  // normal pace): shows the surface if it changed, gathers window events into `keys`, and
  // waits for the next vertical retrace. A display without a real wait may have the wait put
  // off: it then ends before the next call that shows a picture or reads events, as if it
  // had been slept there.
  virtual void waitVSync(const Surface& surface, KeyQueue& keys) = 0;

  // Called by pollKey once per frame: gathers pending window events into `keys`; waits
  // only for retraces put off before it.
  virtual void pumpEvents(KeyQueue& keys) = 0;

  // Called while `keys` is empty by readInteger, with the caret of the line being typed,
  // and by the paused animation, without one: shows the surface (with a caret at `caret`,
  // drawn by the backend only, never into the surface), keeps answering the window and
  // waits for window events. Returns false when no key can ever arrive (end of input).
  virtual bool waitForKeys(const Surface& surface, KeyQueue& keys, std::optional<Caret> caret) = 0;

  // Called when the animation starts and whenever Dist1, the pause or the pace change: the
  // window's title says it (e.g. "VA_VAZUV - Dist1 100 - paused"). Draws nothing.
  virtual void showRunStatus(const RunStatus& status) { (void)status; }

  // Called for the fit key: switches the window between the composition scaled to fit the
  // desktop and shown 1:1 (cut off where the desktop is smaller). Changes no pixel of the
  // surface; a backend without a window ignores it.
  virtual void toggleFit() {}

  // Called for the keys' key (F1) and for Escape while the keys show: the window shows the
  // key table over the picture, or no more. Never drawn into the surface. Returns whether
  // the keys show now: a backend that cannot show them says false, and F1 does nothing.
  virtual bool showKeys(bool shown) {
    (void)shown;
    return false;
  }

  // Called with what the run lays over the picture (the sine fit's panel and its fitted sine
  // while the a key shows them, the overlay comparison's panel and its marks while the o key
  // does) whenever it changes, and with none to take it away. Each layer's pixels stay where
  // they are until the next call. Never drawn into the surface.
  // Returns whether the layers show now: a backend that cannot show them says false, and the
  // key does nothing.
  virtual bool showLayers(std::span<const PictureLayer> layers) {
    (void)layers;
    return false;
  }

  // Called when the pointer comes over a point of the linkage it can take hold of or leaves
  // it, and when a drag begins and ends: the window shows the pointer so. Draws nothing.
  virtual void showPointerShape(PointerShape shape) { (void)shape; }

  // Called before each frame's hold with the crank step (1..24) its picture shows: a display
  // with a crank control of its own (the page's slider) follows it. Draws nothing.
  virtual void showCrankStep(std::int32_t step) { (void)step; }

  // Called once, when hasTimeToSpare allows, before the first showLayers with layers of these
  // sizes and names: makes ready what showing them needs, so that their first showing costs
  // what any showing does. Shows nothing.
  virtual void prepareLayers(std::span<const PictureLayer> layers) { (void)layers; }

  // Called at a frame's key poll: whether the display has time to spare now for making ready
  // ahead what a later key shows (a display whose retraces are owed rather than waited, with
  // more of the hold left than that takes). A display that waits its retraces says false, and
  // what the key shows is made when it first shows.
  virtual bool hasTimeToSpare() { return false; }

  // Called each time the program asks for Dist1 at its prompt, before writing it: the
  // prompt's words and, after a value it refused, why (empty the first time). Draws nothing;
  // a display that also shows the prompt its own way (the page's card) says them there.
  virtual void askingForDist1(std::string_view prompt, std::string_view refusal) {
    (void)prompt;
    (void)refusal;
  }

  // Called at a prompt after each key that changed the line being typed, with the line as
  // it now stands. Draws nothing; a display that shows the prompt its own way (the page's
  // card) shows the line there as the program has it.
  virtual void lineEdited(std::string_view line) { (void)line; }
};

}  // namespace vv
