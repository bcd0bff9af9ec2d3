/*
 * Shows a palette-indexed frame through an SDL renderer, as one streaming texture with the caret
 * and panels drawn over it. A layout either leaves scaling to the renderer's logical size or is
 * placed, where scaler_ makes the picture at its output size and area_ says where it goes. open()
 * settles the layout, then the placement, then the texture, since each depends on the one before.
 * show() uploads changes and prepares the overlays, while showAgain() presents the stored state
 * without a picture. Between them, textureLost_ marks a texture that must be rebuilt and filled
 * whole first.
 */
#include "sdl/renderer_view.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "display/caret_look.h"

namespace vv {

void SdlRendererView::Deleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}
void SdlRendererView::Deleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

SdlRendererView::SdlRendererView(RendererPtr renderer, int width, int height, bool atRetrace)
    : renderer_(std::move(renderer)),
      width_(width),
      height_(height),
      argb_(pixelTableOf(argbPixel)) {
  SDL_RendererInfo info;
  // Asking for the retrace is not enough: the renderer must also report vsync. The flags are read
  // last because info is filled only when the query succeeds.
  presentWaitsForRetrace_ = atRetrace && SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
                            (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

Result<std::unique_ptr<SdlRendererView>> SdlRendererView::open(RendererPtr renderer, int width,
                                                               int height, bool atRetrace,
                                                               FrameLayout layout) {
  std::unique_ptr<SdlRendererView> view(
      new SdlRendererView(std::move(renderer), width, height, atRetrace));
  view->applyLayout(layout);
  // applyLayout has just emptied scaler_, so false here can only mean that the output size is
  // unknown or empty, not that it is unchanged.
  if (isPlaced(layout) && !view->placeForOutput()) {
    return failed(std::string("cannot learn the window's size: ") + SDL_GetError());
  }
  if (auto created = view->createTexture(); !created) return created.failure();
  view->render();
  return view;
}

void SdlRendererView::applyLayout(FrameLayout layout) {
  layout_ = layout;
  SDL_Renderer* renderer = renderer_.get();
  if (isPlaced(layout)) {
    // Drawn in the window's own pixels: the texture is already the size it shows at.
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetIntegerScale(renderer, SDL_FALSE);
    scaler_.reset();  // placed anew for the layout
  } else {
    // The frame buffer keeps its size whatever the window's size becomes: the renderer scales.
    SDL_RenderSetLogicalSize(renderer, width_, height_);
    if (layout == FrameLayout::kWholeSteps) SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
  }
}

FramePixel SdlRendererView::framePixelAt(int x, int y) const {
  // Stretched or in whole steps, SDL reports the pointer in the renderer's logical size, the
  // frame's own pixels.
  if (!isPlaced(layout_)) return {x, y};
  // Both the window and the output size are passed on, because on a high-density display window
  // coordinates and output pixels can differ in scale.
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight);
  return placedFramePixelAt(SDL_RenderGetWindow(renderer_.get()), outputWidth, outputHeight,
                            layout_, width_, height_, x, y);
}

void SdlRendererView::changeLayout(FrameLayout layout) {
  applyLayout(layout);
  // The new placement needs a new texture. That is left to the next show(), which has the picture
  // to fill it; until then showAgain() refuses.
  if (isPlaced(layout) && placeForOutput()) textureLost_ = true;
}

// Returns true only when a new placement was made. False covers both a failed size query and an
// output that has kept its size, so show() can call this for every frame and rebuild the texture
// only on true.
bool SdlRendererView::placeForOutput() {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &width, &height) != 0 || width <= 0 ||
      height <= 0) {
    return false;
  }
  if (scaler_ && width == outputWidth_ && height == outputHeight_) return false;
  outputWidth_ = width;
  outputHeight_ = height;
  area_ = frameArea(layout_, width_, height_, width, height);
  scaler_.emplace(width_, height_, area_.width, area_.height);
  return true;
}

Result<> SdlRendererView::createTexture() {
  // The size comes from the scaler when there is one, so a placed layout must go through
  // placeForOutput() first.
  const int width = scaler_ ? area_.width : width_;
  const int height = scaler_ ? area_.height : height_;
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, width, height));
  if (!texture_)
    return failed(std::string("cannot create the window's texture: ") + SDL_GetError());
  // Scaled pixels stay sharp blocks of their palette colour; a placed texture is not scaled.
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  // The texture starts as ColourIndex 0 everywhere, as a new display shows.
  rgb_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), argb_[0]);
  SDL_UpdateTexture(texture_.get(), nullptr, rgb_.data(), width * 4);
  textureLost_ = false;
  return {};
}

std::uint64_t SdlRendererView::show(const Surface& picture, const Presentation& presentation) {
  bool whole = presentation.whole;
  // A placed frame follows the window's size: placed anew, its texture starts anew.
  if (isPlaced(layout_) && placeForOutput()) textureLost_ = true;
  if (textureLost_) {
    // Returns 0 when nothing could be shown. textureLost_ is cleared only by a successful
    // createTexture(), so the next show() tries again.
    if (!createTexture()) return 0;
    // A new texture holds only colour 0, so uploading just the changed rectangles would leave the
    // rest blank.
    whole = true;
  }
  if (whole) {
    upload(picture, {0, 0, width_, height_});
  } else {
    for (const PixelRect& rect : presentation.changed) upload(picture, rect);
  }
  caret_ = presentation.caret;
  // Worked out now, while the picture is at hand, because render() also runs from showAgain(),
  // which has none.
  if (caret_) caretGrey_ = caretGrey(picture, *caret_);
  // A placed frame whose output changed size arrives here as whole, so its panels are made again
  // for the new area too.
  if (whole || presentation.panelsChanged) preparePanels(presentation.panels);
  render();
  // The renderer draws the whole window every time.
  return static_cast<std::uint64_t>(width_) * static_cast<std::uint64_t>(height_);
}

bool SdlRendererView::showAgain() {
  if (textureLost_) return false;
  render();
  return true;
}

void SdlRendererView::upload(const Surface& picture, PixelRect rect) {
  // Placed, the texture holds the scaled picture: what changed there is the part of it that
  // shows the changed frame pixels.
  const PixelRect area = scaler_ ? scaler_->pictureArea(rect) : rect;
  if (area.width <= 0 || area.height <= 0) return;
  const auto count = static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height);
  // The buffer only grows, so small rectangles reuse it. Rows are packed at area.width, which is
  // why the pitch below follows the rectangle and not the texture.
  if (rgb_.size() < count) rgb_.resize(count);
  if (scaler_) {
    scaler_->render(picture, area, rgb_.data(), static_cast<std::size_t>(area.width));
  } else {
    convertRect(picture, area, argb_, rgb_.data(), static_cast<std::size_t>(area.width));
  }
  const SDL_Rect sdlArea{area.x, area.y, area.width, area.height};
  SDL_UpdateTexture(texture_.get(), &sdlArea, rgb_.data(), area.width * 4);
}

// Finds where the frame shows, in output pixels, and the whole-number factor for its panels, which
// stays 1 except in whole steps. For a 400x300 frame on a 1000x900 output the scale is min(2.5, 3)
// = 2.5, giving 1000x750 at (0, 75); in whole steps the factor is 2, giving 800x600 at (100, 150).
PixelRect SdlRendererView::pictureOutputArea(int& factor) const {
  factor = 1;
  int outputWidth = 0;
  int outputHeight = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight) != 0) return {};
  const PixelRect output{0, 0, outputWidth, outputHeight};
  if (scaler_) return insideRect(area_, output);
  // As the renderer lays out its logical size: whole steps, or the aspect kept, centred.
  double scale = std::min(static_cast<double>(outputWidth) / width_,
                          static_cast<double>(outputHeight) / height_);
  if (layout_ == FrameLayout::kWholeSteps) {
    // An output smaller than the frame gives a scale below 1, which the cast turns into 0; the
    // factor is held at 1 and the overhang is cut off below.
    factor = std::max(1, static_cast<int>(scale));
    scale = factor;
  }
  const int width = static_cast<int>(width_ * scale);
  const int height = static_cast<int>(height_ * scale);
  return insideRect({(outputWidth - width) / 2, (outputHeight - height) / 2, width, height},
                    output);
}

void SdlRendererView::preparePanels(std::span<const PictureLayer> panels) {
  panels_.clear();
  int factor = 1;
  const PixelRect picture = pictureOutputArea(factor);
  for (const PictureLayer& panel : panels) {
    const PixelRect area = panelArea(panel, picture, factor);
    const PixelRect shown = insideRect(area, picture);
    if (shown.width <= 0) continue;
    PanelTexture made{std::unique_ptr<SDL_Texture, Deleter>(
                          SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, shown.width, shown.height)),
                      shown};
    // A panel whose texture cannot be made is left out; the others still show.
    if (!made.texture) continue;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(shown.width) *
                                      static_cast<std::size_t>(shown.height));
    // area is the panel's full place and shown the part inside the picture; the buffer and texture
    // hold only the latter.
    renderPanel(*panel.pixels, area, factor, shown, argb_, pixels.data(),
                static_cast<std::size_t>(shown.width));
    SDL_UpdateTexture(made.texture.get(), nullptr, pixels.data(), shown.width * 4);
    panels_.push_back(std::move(made));
  }
}

void SdlRendererView::render() {
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect placed{area_.x, area_.y, area_.width, area_.height};
  // Without a scaler the null destination fills the logical size, and the renderer does the
  // scaling.
  SDL_RenderCopy(renderer, texture_.get(), nullptr, scaler_ ? &placed : nullptr);
  if (caret_) {
    PixelRect underline = caretUnderline(*caret_);
    if (scaler_) {
      // The scaler answers in coordinates of the placed picture, so the picture's own offset in
      // the output is added.
      underline = scaler_->pictureArea(underline);
      underline.x += area_.x;
      underline.y += area_.y;
    }
    const SDL_Rect area{underline.x, underline.y, underline.width, underline.height};
    SDL_SetRenderDrawColor(renderer, caretGrey_, caretGrey_, caretGrey_, 255);
    SDL_RenderFillRect(renderer, &area);
  }
  if (!panels_.empty()) {
    // The panels at the output's own pixels, whatever the renderer scales the frame by.
    if (!scaler_) SDL_RenderSetLogicalSize(renderer, 0, 0);
    for (const PanelTexture& panel : panels_) {
      const SDL_Rect area{panel.area.x, panel.area.y, panel.area.width, panel.area.height};
      SDL_RenderCopy(renderer, panel.texture.get(), nullptr, &area);
    }
    // Restored because the next frame's texture copy and caret are drawn in frame pixels again.
    if (!scaler_) SDL_RenderSetLogicalSize(renderer, width_, height_);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace vv
