#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/pixel_conversion.h"
#include "platform/sdl_view.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

namespace vv {

// The frame buffer converted straight into the window's own pixels, for a window exactly as
// large as the frame: only the changed rectangles are converted and sent to the window
// system, and a blinking caret sends only its underline. Nothing here waits for a retrace.
class SdlSurfaceView final : public SdlView {
 public:
  // The view of `window`, painted in ColourIndex 0, when its pixels are width x height of 4
  // bytes each; nothing otherwise.
  static std::unique_ptr<SdlSurfaceView> open(SDL_Window* window, int width, int height);

  std::uint64_t show(const Surface& picture, std::span<const PixelRect> changed,
                     std::optional<Caret> caret, bool whole) override;
  bool fitsWindow() const override;
  bool presentsAtRetrace() const override { return false; }
  bool showAgain() override { return false; }

 private:
  SdlSurfaceView(SDL_Window* window, int width, int height)
      : window_(window), width_(width), height_(height) {}

  // The window's pixels if they still are width x height of 4 bytes; adopts new ones (after a
  // resize) with their pixel layout. Null otherwise.
  SDL_Surface* windowPixels();
  void paint(const Surface& picture, PixelRect rect);
  void paintCaret(const Surface& picture, Caret caret);

  SDL_Window* window_;
  int width_;
  int height_;
  SDL_Surface* pixels_ = nullptr;  // the window's pixels, owned by the window
  PixelTable pixelOf_{};           // the palette in the layout of pixels_
  std::vector<PixelRect> sent_;    // the rectangles of this show
  std::optional<Caret> caretOnScreen_;
};

}  // namespace vv
