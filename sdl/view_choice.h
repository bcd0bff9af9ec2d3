#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "base/result.h"
#include "display/frame_area.h"
#include "sdl/view.h"

struct SDL_Window;

namespace vv {

// Which view shows the frame in a window, kept suited to the window's size. A graphics card's
// renderer, SDL's own choice, stays whatever happens, since its present waits for the real
// retrace (and so does a render driver asked for by name). Without a card (a virtual X
// server, Mesa on the CPU) the window's own pixels are fed directly while they suit the frame
// (see SdlSurfaceView), and SDL's software renderer scales into them otherwise.
class SdlViewChoice {
 public:
  // The view for `window`, just opened for a frame of width x height, laid out as `layout`;
  // or why there can be none.
  static Result<SdlViewChoice> open(SDL_Window* window, int width, int height, FrameLayout layout);

  SdlView& view() const { return *view_; }

  // After the window's size may have changed: a new view, laid out as `layout`, when the one
  // there no longer suits it. A new view shows nothing yet: the window must be repainted.
  // Returns why no view can be made, if none can.
  Result<> suitWindow(FrameLayout layout);

 private:
  SdlViewChoice(SDL_Window* window, int width, int height)
      : window_(window), width_(width), height_(height) {}

  SDL_Window* window_;
  int width_;
  int height_;
  bool keepRenderer_ = false;  // a graphics card, or a render driver asked for by name
  std::unique_ptr<SdlView> view_;
};

}  // namespace vv
