#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "base/result.h"
#include "display/frame_scaler.h"
#include "display/overlay.h"
#include "display/pixel_conversion.h"
#include "sdl/view.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vv {

// The frame buffer through an SDL renderer: changed rectangles are converted into a streaming
// texture, which the renderer shows whatever the window's size. Stretched (full screen at
// another mode, a window the window manager resized) or in whole steps (a magnified window),
// the texture is the frame and the renderer scales it; placed (fitted, or 1:1 from the
// top-left), the texture is the picture a FrameScaler makes at the frame's place in the
// window, copied there unscaled with black around. Used where the window's own pixels will
// not do, and on a graphics card, where the renderer's present can wait for the real vertical
// retrace.
class SdlRendererView final : public SdlView {
 public:
  struct Deleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
  };
  using RendererPtr = std::unique_ptr<SDL_Renderer, Deleter>;

  // The view drawing through `renderer`, which it owns, showing ColourIndex 0 everywhere; or
  // why it cannot be made. `atRetrace`: the renderer is known to present at the real retrace
  // when it says it synchronises (SDL's software renderer only imitates that).
  static Result<std::unique_ptr<SdlRendererView>> open(
      RendererPtr renderer, int width, int height, bool atRetrace,
      FrameLayout layout = FrameLayout::kStretched);

  std::uint64_t show(const Surface& picture, const Presentation& presentation) override;
  bool fitsWindow() const override { return true; }
  void changeLayout(FrameLayout layout) override;
  bool presentsAtRetrace() const override { return presentWaitsForRetrace_; }
  bool showAgain() override;
  void texturesLost() override { textureLost_ = true; }
  FramePixel framePixelAt(int x, int y) const override;

 private:
  SdlRendererView(RendererPtr renderer, int width, int height, bool atRetrace);

  // Sets the renderer's scaling up for `layout`; a placed layout is laid out at the next show.
  void applyLayout(FrameLayout layout);
  // For a placed layout: places the frame anew when the renderer's output has another size
  // than when it was placed. Returns true when it did (the texture then starts anew).
  bool placeForOutput();
  Result<> createTexture();
  void upload(const Surface& picture, PixelRect rect);
  // Makes the textures of the panels to draw over the picture, at the output's own pixels.
  void preparePanels(std::span<const PictureLayer> panels);
  // Where the picture shows in the renderer's output, and how many output pixels a panel
  // pixel takes: the whole steps of a zoom, else one.
  PixelRect pictureOutputArea(int& factor) const;
  void render();

  RendererPtr renderer_;
  std::unique_ptr<SDL_Texture, Deleter> texture_;  // declared after renderer_: destroyed first
  int width_;
  int height_;
  bool presentWaitsForRetrace_ = false;
  bool textureLost_ = false;
  PixelTable argb_{};               // the palette as texture pixels
  std::vector<std::uint32_t> rgb_;  // staging for one rectangle
  std::optional<Caret> caret_;      // the caret the last render drew
  std::uint8_t caretGrey_ = 255;
  // The panels as the last show made them: each a texture copied 1:1 to its output area.
  struct PanelTexture {
    std::unique_ptr<SDL_Texture, Deleter> texture;
    PixelRect area;
  };
  std::vector<PanelTexture> panels_;

  // A placed layout: where the frame lies in the renderer's output of outputWidth_ x
  // outputHeight_ pixels, and the scaler that makes the texture, of the area's size.
  FrameLayout layout_ = FrameLayout::kStretched;
  std::optional<FrameScaler> scaler_;
  PixelRect area_;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
};

}  // namespace vv
