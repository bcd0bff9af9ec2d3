/*
 * Writes the frame straight into the window's own surface, pixel for pixel, and sends the screen
 * just the rectangles it touched unless the whole picture is due. Each show fetches the surface
 * through windowPixels, paints the changes and then the caret, and collects what it painted in
 * sent_ for the update at the end. The caret is remembered between calls so that the next show can
 * restore the picture beneath it. When the surface does not match the frame, nothing is drawn and
 * show returns 0.
 */
#include "platform/sdl_surface_view.h"

#include <SDL2/SDL.h>

#include "platform/caret_look.h"
#include "raster/palette.h"

namespace vv {
namespace {

// Two absent carets are the same; an absent and a present one are not.
bool sameCaret(std::optional<Caret> a, std::optional<Caret> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->row == b->row && a->column == b->column;
}

SDL_Rect toSdl(PixelRect rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

std::unique_ptr<SdlSurfaceView> SdlSurfaceView::open(SDL_Window* window, int width, int height) {
  std::unique_ptr<SdlSurfaceView> view(new SdlSurfaceView(window, width, height));
  // Must come before pixelOf_ is read below, since this call fills that table.
  SDL_Surface* pixels = view->windowPixels();
  if (pixels == nullptr) return nullptr;
  SDL_FillRect(pixels, nullptr, view->pixelOf_[0]);
  SDL_UpdateWindowSurface(window);
  return view;
}

SDL_Surface* SdlSurfaceView::windowPixels() {
  // Fetched anew each time, because SDL invalidates the old surface when the window is resized.
  SDL_Surface* pixels = SDL_GetWindowSurface(window_);
  // Painting writes 32-bit values at a stride counted in pixels, so a pixel must be four bytes and
  // a row a whole number of pixels.
  if (pixels == nullptr || pixels->w != width_ || pixels->h != height_ ||
      pixels->format->BytesPerPixel != 4 || pixels->pitch % 4 != 0) {
    return nullptr;
  }
  // The palette is mapped again only for a different surface, whose format may place the channels
  // elsewhere.
  if (pixels != pixels_) {
    pixels_ = pixels;
    const Palette& palette = defaultPalette();
    for (std::size_t i = 0; i < palette.size(); ++i) {
      pixelOf_[i] = SDL_MapRGB(pixels->format, palette[i].r, palette[i].g, palette[i].b);
    }
  }
  return pixels;
}

bool SdlSurfaceView::fitsWindow() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  return width == width_ && height == height_;
}

std::uint64_t SdlSurfaceView::show(const Surface& picture, std::span<const PixelRect> changed,
                                   std::optional<Caret> caret, bool whole) {
  // Noted before windowPixels can replace pixels_, or a new surface would go unnoticed.
  SDL_Surface* const before = pixels_;
  SDL_Surface* pixels = windowPixels();
  if (pixels == nullptr) return 0;
  whole = whole || pixels != before;  // new window pixels hold nothing of ours
  if (SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels) != 0) return 0;

  sent_.clear();
  if (whole) {
    paint(picture, {0, 0, width_, height_});
  } else {
    for (const PixelRect& rect : changed) paint(picture, rect);
    // The picture comes back where the caret went away from.
    if (caretOnScreen_ && !sameCaret(caret, caretOnScreen_)) {
      paint(picture, insidePicture(caretUnderline(*caretOnScreen_), width_, height_));
    }
  }
  // Painted after the picture, which may just have covered it, and so on every show, even when the
  // caret has not moved.
  if (caret) paintCaret(picture, *caret);
  caretOnScreen_ = caret;

  if (SDL_MUSTLOCK(pixels)) SDL_UnlockSurface(pixels);
  std::uint64_t pixelCount = 0;
  std::vector<SDL_Rect> rects;
  rects.reserve(sent_.size());
  for (const PixelRect& rect : sent_) {
    rects.push_back(toSdl(rect));
    // Overlaps count twice: a 20 x 10 change with an 8 x 2 underline inside it gives 216.
    pixelCount += static_cast<std::uint64_t>(rect.width) * static_cast<std::uint64_t>(rect.height);
  }
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else if (!rects.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
  return pixelCount;
}

void SdlSurfaceView::paint(const Surface& picture, PixelRect rect) {
  if (rect.width <= 0 || rect.height <= 0) return;
  // The pitch is in bytes and the stride in pixels: a pitch of 2560 gives 640, so a rectangle at x
  // 8, y 2 starts at entry 1288.
  const auto stride = static_cast<std::size_t>(pixels_->pitch / 4);
  auto* first = static_cast<std::uint32_t*>(pixels_->pixels) +
                static_cast<std::size_t>(rect.y) * stride + static_cast<std::size_t>(rect.x);
  convertRect(picture, rect, pixelOf_, first, stride);
  sent_.push_back(rect);
}

void SdlSurfaceView::paintCaret(const Surface& picture, Caret caret) {
  const PixelRect underline = insidePicture(caretUnderline(caret), width_, height_);
  if (underline.width == 0) return;
  const std::uint8_t grey = caretGrey(picture, caret);
  const SDL_Rect area = toSdl(underline);
  SDL_FillRect(pixels_, &area, SDL_MapRGB(pixels_->format, grey, grey, grey));
  // Listed like a painted rectangle, or a partial update would leave the caret off the screen.
  sent_.push_back(underline);
}

}  // namespace vv
