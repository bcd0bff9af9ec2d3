#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/pixel_conversion.h"
#include "platform/sdl_view.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vv {

// The frame buffer through an SDL renderer: changed rectangles are converted into a streaming
// texture, which the renderer scales to the window whatever its size (full screen at another
// mode, a window the window manager resized, a magnified window). Used where the window is
// not 1:1 with the frame, and on a graphics card, where the renderer's present can wait for
// the real vertical retrace.
class SdlRendererView final : public SdlView {
 public:
  struct Deleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
  };
  using RendererPtr = std::unique_ptr<SDL_Renderer, Deleter>;

  // The view drawing through `renderer`, which it owns, showing ColourIndex 0 everywhere; or
  // why it cannot be made. `atRetrace`: the renderer is known to present at the real retrace
  // when it says it synchronises (SDL's software renderer only imitates that). `wholeSteps`:
  // every frame pixel is scaled to a whole number of screen pixels (the zoom), with a border
  // where the window is no multiple of the frame.
  static std::variant<std::unique_ptr<SdlRendererView>, std::string> open(RendererPtr renderer,
                                                                          int width, int height,
                                                                          bool atRetrace,
                                                                          bool wholeSteps = false);

  std::uint64_t show(const Surface& picture, std::span<const PixelRect> changed,
                     std::optional<Caret> caret, bool whole) override;
  bool fitsWindow() const override { return true; }
  bool presentsAtRetrace() const override { return presentWaitsForRetrace_; }
  bool showAgain() override;
  void texturesLost() override { textureLost_ = true; }

 private:
  SdlRendererView(RendererPtr renderer, int width, int height, bool atRetrace, bool wholeSteps);

  std::optional<std::string> createTexture();
  void upload(const Surface& picture, PixelRect rect);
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
};

}  // namespace vv
