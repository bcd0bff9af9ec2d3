#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "display/frame_scaler.h"
#include "display/overlay.h"
#include "display/pixel_conversion.h"
#include "sdl/view.h"

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

namespace vv {

// The frame buffer converted straight into the window's own pixels: only the changed
// rectangles are converted and sent to the window system, and a blinking caret sends only its
// underline. Nothing here waits for a retrace. Stretched or in whole steps, the window must
// be exactly as large as the frame; placed (fitted, or 1:1 from the top-left), the window may
// have any size: the frame's picture, made by a FrameScaler, lies at its place with black
// around, and a changed rectangle sends the part of the picture that shows it.
class SdlSurfaceView final : public SdlView {
 public:
  // The view of `window`, painted in ColourIndex 0 (black around a placed frame), when its
  // pixels are 4 bytes each and, unless placed, width x height; nothing otherwise.
  static std::unique_ptr<SdlSurfaceView> open(SDL_Window* window, int width, int height,
                                              FrameLayout layout = FrameLayout::kStretched);

  std::uint64_t show(const Surface& picture, const Presentation& presentation) override;
  bool fitsWindow() const override;
  void changeLayout(FrameLayout layout) override;
  bool presentsAtRetrace() const override { return false; }
  bool showAgain() override { return false; }
  FramePixel framePixelAt(int x, int y) const override;

 private:
  SdlSurfaceView(SDL_Window* window, int width, int height, FrameLayout layout)
      : window_(window), width_(width), height_(height), layout_(layout) {}

  // The window's pixels if they still suit the layout (width x height unless placed) with 4
  // bytes each; adopts new ones (after a resize) with their pixel layout, placing the frame
  // anew in them. Null otherwise.
  SDL_Surface* windowPixels();
  // The window pixels that show the frame pixels of `rect`, inside the window.
  PixelRect windowArea(PixelRect rect) const;
  void paint(const Surface& picture, PixelRect rect);
  void paintPlaced(const Surface& picture, PixelRect windowRect);
  void paintCaret(const Surface& picture, Caret caret);
  // The window pixels where the picture shows: the frame's place, inside the window.
  PixelRect pictureArea() const;
  // Shows the picture again in the window pixels of `windowRect`, where a panel lay.
  void uncoverPanel(const Surface& picture, PixelRect windowRect);
  // Draws the panels over the picture at the window's own pixels, where they show.
  void paintPanels(std::span<const PictureLayer> panels);

  SDL_Window* window_;
  int width_;
  int height_;
  FrameLayout layout_;
  SDL_Surface* pixels_ = nullptr;      // the window's pixels, owned by the window
  PixelTable pixelOf_{};               // the palette in the layout of pixels_
  std::vector<PixelRect> sent_;        // the rectangles of this show
  std::vector<PixelRect> panelAreas_;  // where the panels drawn last lie, inside the picture
  bool needsWhole_ = false;            // the window's pixels or the frame's place are new

  // Placed: the scaler making the frame's picture, where that lies in the window's pixels
  // (reaching past them when the window is smaller), and the picture's pixels on their way
  // into a window whose pixels are not 0xXXRRGGBB.
  std::optional<FrameScaler> scaler_;
  PixelRect area_;
  int placedWidth_ = 0;  // the size of the window's pixels the frame was placed in
  int placedHeight_ = 0;
  std::vector<std::uint32_t> staging_;
};

}  // namespace vv
