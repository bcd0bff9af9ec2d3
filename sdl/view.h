#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "console/backend.h"
#include "display/frame_area.h"
#include "display/presenter.h"
#include "raster/surface.h"

struct SDL_Window;

namespace vv {

// How the frame buffer reaches the window: straight into the window's own pixels
// (SdlSurfaceView) or through a renderer that scales it (SdlRendererView), laid out in the
// window as its FrameLayout says. A view is sent only what changed.
class SdlView {
 public:
  virtual ~SdlView() = default;

  // Shows `picture` as `presentation` says what is new since the last call (everything, when
  // the window lost what it showed: exposed, resized, reset). Returns how many frame pixels it
  // sent to the window system. The presentation's panels go over the picture, at the
  // window's own pixels: 1:1 whatever the frame is scaled by, in whole steps of a zoom.
  virtual std::uint64_t show(const Surface& picture, const Presentation& presentation) = 0;

  // Whether the view still suits the window at its present size.
  virtual bool fitsWindow() const = 0;

  // Lays the frame out anew: the window lost what it showed, and the next show must be whole.
  // Only between the placed layouts (kFitted, kTopLeft), which suit a window of any size.
  virtual void changeLayout(FrameLayout layout) = 0;

  // Whether show returns at the display's vertical retrace (a renderer on a graphics card
  // that synchronises with it).
  virtual bool presentsAtRetrace() const = 0;

  // Shows the last picture again, for a view that presents at the retrace: the way to wait
  // for one. False when there is nothing to show it from.
  virtual bool showAgain() = 0;

  // The renderer lost its textures (a device reset): they are made anew by the next show.
  virtual void texturesLost() {}

  // The frame pixel under the pointer where SDL reports it at (x, y) of the window.
  virtual FramePixel framePixelAt(int x, int y) const = 0;
};

// The frame pixel under the pointer at (x, y) of `window`, whose pixels (outputWidth x
// outputHeight of them, which may be finer than its size) show a frame of frameWidth x
// frameHeight placed as `layout` says; (x, y) itself when they are not known.
FramePixel placedFramePixelAt(SDL_Window* window, int outputWidth, int outputHeight,
                              FrameLayout layout, int frameWidth, int frameHeight, int x, int y);

}  // namespace vv
