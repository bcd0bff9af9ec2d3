/*
 * Turns a pointer position in a window into the frame pixel shown there.
 */
#include "sdl/view.h"

#include <SDL2/SDL.h>

namespace vv {

FramePixel placedFramePixelAt(SDL_Window* window, int outputWidth, int outputHeight,
                              FrameLayout layout, int frameWidth, int frameHeight, int x, int y) {
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  if (outputWidth <= 0 || outputHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return {x, y};
  const PixelRect area = frameArea(layout, frameWidth, frameHeight, outputWidth, outputHeight);
  // Window units become output pixels first: x 100 in a window 800 wide with 1600 output pixels is
  // 200.
  return framePixelAt(area, frameWidth, frameHeight, x * outputWidth / windowWidth,
                      y * outputHeight / windowHeight);
}

}  // namespace vv
