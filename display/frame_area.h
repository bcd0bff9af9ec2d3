#pragma once

#include "raster/pixel_rect.h"

namespace vv {

// How a window lays out a frame that may differ from it in size.
enum class FrameLayout {
  kStretched,   // scaled by a renderer over the whole window (a resized window, another mode)
  kWholeSteps,  // scaled by whole factors with a border around (the zoom)
  kFitted,      // at fittedArea: the whole frame, aspect kept, centred, black around
  kTopLeft,     // 1:1 from the window's top-left corner, cut off where the window is smaller
};

// Whether `layout` puts the frame at a rectangle of the window (frameArea) rather than
// leaving its scaling to a renderer.
inline bool isPlaced(FrameLayout layout) {
  return layout == FrameLayout::kFitted || layout == FrameLayout::kTopLeft;
}

// Where a frame of frameWidth x frameHeight shows, whole, in a window of windowWidth x
// windowHeight, centred: enlarged by the largest whole factor that fits (every frame pixel a
// square block), or, where the frame is larger than the window, shrunk to touch two opposite
// sides with its aspect kept (to the nearest pixel, at least one).
PixelRect fittedArea(int frameWidth, int frameHeight, int windowWidth, int windowHeight);

// Where a placed layout (kFitted or kTopLeft) puts the frame in the window; kTopLeft's
// rectangle reaches past the window where the window is smaller.
PixelRect frameArea(FrameLayout layout, int frameWidth, int frameHeight, int windowWidth,
                    int windowHeight);

// The frame pixel that shows at window pixel (x, y) when the frame of frameWidth x frameHeight
// shows scaled into `area` of the window; outside the frame (even negative) where the window
// pixel lies outside the area.
struct FramePixel {
  int x = 0;
  int y = 0;

  friend bool operator==(const FramePixel&, const FramePixel&) = default;
};
FramePixel framePixelAt(const PixelRect& area, int frameWidth, int frameHeight, int x, int y);

}  // namespace vv
