/*
 * Shows the palette-indexed frame through a texture of the frame's size, which the renderer scales
 * to the window. After open has made the first texture, show converts the changed rectangles into
 * it, remembers the caret and calls render, which redraws the whole window. The caret is drawn
 * over the texture and never into it, so showAgain can repeat the last picture without the frame
 * buffer. A lost texture is only marked as such; the next show makes a new one and fills it whole.
 */
#include "platform/sdl_renderer_view.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/caret_look.h"
#include "raster/palette.h"

namespace vv {

void SdlRendererView::Deleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}
void SdlRendererView::Deleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

SdlRendererView::SdlRendererView(RendererPtr renderer, int width, int height, bool atRetrace,
                                 bool wholeSteps)
    : renderer_(std::move(renderer)), width_(width), height_(height) {
  const Palette& palette = defaultPalette();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // Opaque alpha on top, then one byte a channel: red 255, green 128, blue 0 becomes 0xFFFF8000.
    argb_[i] = 0xFF000000u | std::uint32_t{palette[i].r} << 16 | std::uint32_t{palette[i].g} << 8 |
               std::uint32_t{palette[i].b};
  }
  SDL_RendererInfo info;
  // The order matters: info is filled only when the query succeeds, so its flags are read last,
  // and a failed query counts as no retrace.
  presentWaitsForRetrace_ = atRetrace && SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
                            (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  // The frame buffer keeps its size whatever the window's size becomes: the renderer scales.
  SDL_RenderSetLogicalSize(renderer_.get(), width, height);
  if (wholeSteps) SDL_RenderSetIntegerScale(renderer_.get(), SDL_TRUE);
}

std::variant<std::unique_ptr<SdlRendererView>, std::string> SdlRendererView::open(
    RendererPtr renderer, int width, int height, bool atRetrace, bool wholeSteps) {
  std::unique_ptr<SdlRendererView> view(
      new SdlRendererView(std::move(renderer), width, height, atRetrace, wholeSteps));
  if (auto error = view->createTexture()) return *error;
  // Puts ColourIndex 0 in the window before the first picture arrives.
  view->render();
  return view;
}

std::optional<std::string> SdlRendererView::createTexture() {
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, width_, height_));
  // On this path textureLost_ keeps its value, so after a loss the next show tries again instead
  // of drawing without a texture.
  if (!texture_) return std::string("cannot create the window's texture: ") + SDL_GetError();
  // Scaled pixels stay sharp blocks of their palette colour.
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  // The texture starts as ColourIndex 0 everywhere, as a new display shows.
  rgb_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), argb_[0]);
  SDL_UpdateTexture(texture_.get(), nullptr, rgb_.data(), width_ * 4);
  textureLost_ = false;
  return std::nullopt;
}

std::uint64_t SdlRendererView::show(const Surface& picture, std::span<const PixelRect> changed,
                                    std::optional<Caret> caret, bool whole) {
  if (textureLost_) {
    if (createTexture()) return 0;
    // The new texture holds ColourIndex 0 everywhere, so the changed rectangles alone would leave
    // the rest of the picture blank.
    whole = true;
  }
  if (whole) {
    upload(picture, {0, 0, width_, height_});
  } else {
    for (const PixelRect& rect : changed) upload(picture, rect);
  }
  caret_ = caret;
  // Chosen now, while the picture is at hand: render has none to look at when showAgain calls it.
  if (caret) caretGrey_ = caretGrey(picture, *caret);
  render();
  // The renderer draws the whole window every time.
  return static_cast<std::uint64_t>(width_) * static_cast<std::uint64_t>(height_);
}

bool SdlRendererView::showAgain() {
  // The picture is needed to fill a new texture, so the caller has to use show instead.
  if (textureLost_) return false;
  render();
  return true;
}

void SdlRendererView::upload(const Surface& picture, PixelRect rect) {
  const auto count = static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height);
  if (rgb_.size() < count) rgb_.resize(count);
  // Rows are packed without gaps in the staging buffer, so its stride is the rectangle's width: 10
  // x 3 pixels take 30 entries, with a pitch of 40 bytes.
  convertRect(picture, rect, argb_, rgb_.data(), static_cast<std::size_t>(rect.width));
  const SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
  SDL_UpdateTexture(texture_.get(), &area, rgb_.data(), rect.width * 4);
}

void SdlRendererView::render() {
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  // Blackens any border the scaling leaves, and what the last present left in the back buffer,
  // which SDL does not promise to keep.
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture_.get(), nullptr, nullptr);
  if (caret_) {
    const PixelRect underline = caretUnderline(*caret_);
    const SDL_Rect area{underline.x, underline.y, underline.width, underline.height};
    SDL_SetRenderDrawColor(renderer, caretGrey_, caretGrey_, caretGrey_, 255);
    SDL_RenderFillRect(renderer, &area);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace vv
