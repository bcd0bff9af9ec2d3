#include "sdl/view_choice.h"

#include <SDL2/SDL.h>

#include "sdl/drivers.h"
#include "sdl/renderer_view.h"
#include "sdl/surface_view.h"

namespace vv {

Result<SdlViewChoice> SdlViewChoice::open(SDL_Window* window, int width, int height,
                                          FrameLayout layout) {
  SdlViewChoice choice(window, width, height);
  SdlRendererView::RendererPtr probe(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
  if (probe && (renderDriverAskedFor() || onGraphicsCard(probe.get()))) {
    choice.keepRenderer_ = true;
    const bool atRetrace = onGraphicsCard(probe.get());
    auto view = SdlRendererView::open(std::move(probe), width, height, atRetrace, layout);
    if (!view) return view.failure();
    choice.view_ = std::move(*view);
    return choice;
  }
  probe.reset();
  // The window's pixels in the window system's own memory, not a texture of yet another
  // renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (auto suited = choice.suitWindow(layout); !suited) return suited.failure();
  return choice;
}

Result<> SdlViewChoice::suitWindow(FrameLayout layout) {
  if (keepRenderer_ || (view_ && view_->fitsWindow())) return {};
  view_.reset();  // a renderer lets go of the window's pixels before they are taken directly
  view_ = SdlSurfaceView::open(window_, width_, height_, layout);
  if (view_) return {};
  // Another size than the frame's: SDL's software renderer scales into the window's pixels.
  SdlRendererView::RendererPtr renderer(SDL_CreateRenderer(window_, softwareRenderDriver(), 0));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window_, -1, 0));
  if (!renderer) return failed(std::string("cannot draw into the window: ") + SDL_GetError());
  auto view = SdlRendererView::open(std::move(renderer), width_, height_, false, layout);
  if (!view) return view.failure();
  view_ = std::move(*view);
  return {};
}

}  // namespace vv
