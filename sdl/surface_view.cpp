/*
 * Paints frame pixels as 32-bit words into the surface SDL keeps for the window, then has SDL send
 * what was painted. show() starts with windowPixels(), which settles the surface, the palette
 * words and the frame's place that the painting methods rely on. Picture, caret and panels follow
 * in that order, so the later cover the earlier. The painting methods add their rectangles to
 * sent_, which decides whether panels need redrawing, what a partial show sends and the count
 * returned.
 */
#include "sdl/surface_view.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "display/caret_look.h"

namespace vv {
namespace {

SDL_Rect toSdl(PixelRect rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

// Whether pixels of `format` are 0xAARRGGBB or 0xXXRRGGBB words: a scaler's own.
bool takesArgb(Uint32 format) {
  return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
}

}  // namespace

// Null makes SdlViewChoice::suitWindow() fall back on a renderer.
std::unique_ptr<SdlSurfaceView> SdlSurfaceView::open(SDL_Window* window, int width, int height,
                                                     FrameLayout layout) {
  std::unique_ptr<SdlSurfaceView> view(new SdlSurfaceView(window, width, height, layout));
  SDL_Surface* pixels = view->windowPixels();
  if (pixels == nullptr) return nullptr;
  // ColourIndex 0 is black: the frame and the black around a placed one alike.
  SDL_FillRect(pixels, nullptr, view->pixelOf_[0]);
  SDL_UpdateWindowSurface(window);
  // windowPixels() has just set this for the new surface. Once cleared, the first show() paints
  // everything only if its presentation says so, which SdlBackend arranges with repaint().
  view->needsWhole_ = false;
  return view;
}

SDL_Surface* SdlSurfaceView::windowPixels() {
  // Asked for anew at each call, because SDL replaces the surface after a resize and the old
  // pointer is then invalid. Strides are counted in 32-bit words, hence the demands on pixel size
  // and pitch.
  SDL_Surface* pixels = SDL_GetWindowSurface(window_);
  if (pixels == nullptr || pixels->format->BytesPerPixel != 4 || pixels->pitch % 4 != 0) {
    return nullptr;
  }
  const bool placed = isPlaced(layout_);
  if (!placed && (pixels->w != width_ || pixels->h != height_)) return nullptr;
  if (pixels != pixels_) {
    // New window pixels hold nothing of ours.
    pixels_ = pixels;
    needsWhole_ = true;
    pixelOf_ = pixelTableOf(
        [&](Rgb colour) { return SDL_MapRGB(pixels->format, colour.r, colour.g, colour.b); });
  }
  // An empty scaler_, as changeLayout() leaves it, forces a new placing even at an unchanged size.
  if (placed && (!scaler_ || pixels->w != placedWidth_ || pixels->h != placedHeight_)) {
    placedWidth_ = pixels->w;
    placedHeight_ = pixels->h;
    area_ = frameArea(layout_, width_, height_, pixels->w, pixels->h);
    scaler_.emplace(width_, height_, area_.width, area_.height);
    needsWhole_ = true;
  }
  return pixels;
}

FramePixel SdlSurfaceView::framePixelAt(int x, int y) const {
  // Unless placed, the window is as large as the frame.
  if (!isPlaced(layout_)) return {x, y};
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  return placedFramePixelAt(window_, width, height, layout_, width_, height_, x, y);
}

// False makes SdlViewChoice::suitWindow() replace this view, since an unplaced frame is copied
// pixel for pixel.
bool SdlSurfaceView::fitsWindow() const {
  // A placed frame is placed anew in whatever size the window takes.
  if (isPlaced(layout_)) return true;
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  return width == width_ && height == height_;
}

void SdlSurfaceView::changeLayout(FrameLayout layout) {
  layout_ = layout;
  scaler_.reset();  // placed anew by the next show
  needsWhole_ = true;
}

std::uint64_t SdlSurfaceView::show(const Surface& picture, const Presentation& presentation) {
  // Must come before needsWhole_ is read: it sets that flag when the surface or the frame's place
  // is new.
  SDL_Surface* pixels = windowPixels();
  if (pixels == nullptr) return 0;
  const bool whole = presentation.whole || needsWhole_;
  needsWhole_ = false;
  // The black around a placed frame.
  if (whole && scaler_) SDL_FillRect(pixels, nullptr, pixelOf_[0]);
  if (SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels) != 0) return 0;

  sent_.clear();
  if (whole) {
    paint(picture, {0, 0, width_, height_});
  } else {
    for (const PixelRect& rect : presentation.changed) paint(picture, rect);
    paint(picture, presentation.uncovered);
    // panelAreas_ still holds the places of the last show here; the picture goes back there before
    // paintPanels() records the new ones.
    if (presentation.panelsChanged) {
      for (const PixelRect& area : panelAreas_) uncoverPanel(picture, area);
    }
  }
  if (presentation.caret) paintCaret(picture, *presentation.caret);
  // The panels go over whatever was painted where they lie.
  const bool paintedUnder = std::any_of(sent_.begin(), sent_.end(), [&](const PixelRect& rect) {
    return std::any_of(panelAreas_.begin(), panelAreas_.end(),
                       [&](const PixelRect& area) { return insideRect(rect, area).width > 0; });
  });
  // sent_ already includes the caret, so a caret drawn where a panel lies is covered by it again.
  if (whole || presentation.panelsChanged || paintedUnder) paintPanels(presentation.panels);

  if (SDL_MUSTLOCK(pixels)) SDL_UnlockSurface(pixels);
  std::uint64_t pixelCount = 0;
  std::vector<SDL_Rect> rects;
  rects.reserve(sent_.size());
  for (const PixelRect& rect : sent_) {
    rects.push_back(toSdl(rect));
    // Overlaps count twice: a whole 640x400 frame with a 100x20 panel over it gives 256000 + 2000
    // = 258000.
    pixelCount += static_cast<std::uint64_t>(rect.width) * static_cast<std::uint64_t>(rect.height);
  }
  // The black around a placed frame is not in sent_, so a whole show sends the entire surface.
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else if (!rects.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }
  return pixelCount;
}

PixelRect SdlSurfaceView::windowArea(PixelRect rect) const {
  if (!scaler_) return rect;
  // The scaler answers relative to the picture's own corner: x 20 in a picture placed at x 100 is
  // window x 120. Clipping then keeps writes inside the surface when the picture reaches past it.
  PixelRect area = scaler_->pictureArea(rect);
  area.x += area_.x;
  area.y += area_.y;
  return insidePicture(area, pixels_->w, pixels_->h);
}

void SdlSurfaceView::paint(const Surface& picture, PixelRect rect) {
  if (rect.width <= 0 || rect.height <= 0) return;
  if (scaler_) {
    paintPlaced(picture, windowArea(rect));
    return;
  }
  const auto stride = static_cast<std::size_t>(pixels_->pitch / 4);
  // The pitch may exceed the visible width, so rows advance by stride: with a pitch of 2560 bytes,
  // pixel (3, 2) is word 2 * 640 + 3 = 1283.
  auto* first = static_cast<std::uint32_t*>(pixels_->pixels) +
                static_cast<std::size_t>(rect.y) * stride + static_cast<std::size_t>(rect.x);
  convertRect(picture, rect, pixelOf_, first, stride);
  sent_.push_back(rect);
}

void SdlSurfaceView::paintPlaced(const Surface& picture, PixelRect windowRect) {
  if (windowRect.width <= 0 || windowRect.height <= 0) return;
  // Undoes the shift windowArea() added, as the scaler counts from the picture's corner.
  const PixelRect inPicture{windowRect.x - area_.x, windowRect.y - area_.y, windowRect.width,
                            windowRect.height};
  const auto stride = static_cast<std::size_t>(pixels_->pitch / 4);
  auto* first = static_cast<std::uint32_t*>(pixels_->pixels) +
                static_cast<std::size_t>(windowRect.y) * stride +
                static_cast<std::size_t>(windowRect.x);
  if (takesArgb(pixels_->format->format)) {
    scaler_->render(picture, inPicture, first, stride);
  } else {
    const auto width = static_cast<std::size_t>(windowRect.width);
    // Staging rows are packed without padding, so the source pitch below is width * 4 bytes while
    // the destination keeps the surface's pitch.
    staging_.resize(width * static_cast<std::size_t>(windowRect.height));
    scaler_->render(picture, inPicture, staging_.data(), width);
    SDL_ConvertPixels(windowRect.width, windowRect.height, SDL_PIXELFORMAT_ARGB8888,
                      staging_.data(), windowRect.width * 4, pixels_->format->format, first,
                      pixels_->pitch);
  }
  sent_.push_back(windowRect);
}

PixelRect SdlSurfaceView::pictureArea() const {
  if (!scaler_) return {0, 0, width_, height_};
  return insideRect(area_, {0, 0, pixels_->w, pixels_->h});
}

void SdlSurfaceView::uncoverPanel(const Surface& picture, PixelRect windowRect) {
  if (scaler_) {
    // The area is already in window pixels; going through paint() would scale and shift it a
    // second time. Unplaced, window and frame pixels coincide.
    paintPlaced(picture, insideRect(windowRect, pictureArea()));
  } else {
    paint(picture, insideRect(windowRect, pictureArea()));
  }
}

// Panels show 1:1: this view shows the frame 1:1, fitted, or from the top-left corner.
void SdlSurfaceView::paintPanels(std::span<const PictureLayer> panels) {
  panelAreas_.clear();
  const PixelRect picture = pictureArea();
  const auto stride = static_cast<std::size_t>(pixels_->pitch / 4);
  for (const PictureLayer& panel : panels) {
    const PixelRect area = panelArea(panel, picture, 1);
    const PixelRect shown = insideRect(area, picture);
    if (shown.width <= 0) continue;
    auto* first = static_cast<std::uint32_t*>(pixels_->pixels) +
                  static_cast<std::size_t>(shown.y) * stride + static_cast<std::size_t>(shown.x);
    // Both rectangles are needed: area tells where the whole panel lies, shown which part of it is
    // drawn.
    renderPanel(*panel.pixels, area, 1, shown, pixelOf_, first, stride);
    panelAreas_.push_back(shown);
    sent_.push_back(shown);
  }
}

void SdlSurfaceView::paintCaret(const Surface& picture, Caret caret) {
  const PixelRect underline = windowArea(insidePicture(caretUnderline(caret), width_, height_));
  if (underline.width <= 0 || underline.height <= 0) return;
  const std::uint8_t grey = caretGrey(picture, caret);
  const SDL_Rect area = toSdl(underline);
  // The grey is a brightness, not a ColourIndex, so it is mapped by the surface's format instead
  // of looked up in pixelOf_.
  SDL_FillRect(pixels_, &area, SDL_MapRGB(pixels_->format, grey, grey, grey));
  sent_.push_back(underline);
}

}  // namespace vv
