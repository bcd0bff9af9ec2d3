#include "animation/overlay_view.h"

#include <algorithm>
#include <cstdio>

#include "analysis/overlay_panel.h"
#include "console/screen.h"
#include "raster/draw.h"
#include "scene/overlay_marks.h"

namespace vv {
namespace {

// The panel's distance from the picture's left and bottom edges: on the left side, clear of
// the waveform grid the marks move over, and of the sine fit's panel above it.
constexpr int kPanelLeft = 2 * kCellSize;
constexpr int kPanelBottom = 3 * kCellSize;
// What lies around the marks on their layer, where the picture shows through.
constexpr ColourIndex kClear = 0;

// The panel's figures as one sentence.
std::string labelOf(const OverlayComparison& c) {
  char text[512];
  std::snprintf(text, sizeof text,
                "Overlay comparison of Dist1 %d: the left twine wave flipped across the centre "
                "line, run backwards in time and shifted one step lies %d px (%.4f px unrounded) "
                "from the right twine wave at most; the resultant moved the same way %d px "
                "(%.4f px unrounded) from itself",
                static_cast<int>(c.Dist1), static_cast<int>(c.twine.drawn.largestDistance),
                c.twine.unrounded.largestDistance,
                static_cast<int>(c.resultant.drawn.largestDistance),
                c.resultant.unrounded.largestDistance);
  return text;
}

}  // namespace

OverlayView::OverlayView(int frameWidth, int frameHeight)
    : frameWidth_(frameWidth), frameHeight_(frameHeight) {}

void OverlayView::draw(const Model& model, bool moving) {
  if (!panel_) {
    panel_.emplace(kOverlayPanelWidth, kOverlayPanelHeight);
    marks_.emplace(frameWidth_, frameHeight_, kClear);
    layers_[0] = {.pixels = &*panel_,
                  .across = PanelAlign::kStart,
                  .down = PanelAlign::kEnd,
                  .insetAcross = kPanelLeft,
                  .insetDown = kPanelBottom,
                  .name = "overlay-comparison"};
    layers_[1] = {.pixels = &*marks_,
                  .scale = LayerScale::kPicture,
                  .clear = kClear,
                  .name = "overlay-marks"};
  }
  comparison_ = compareOverlay(model);
  drawOverlayPanel(*panel_, *comparison_);
  label_ = labelOf(*comparison_);
  layers_[0].label = label_;
  retrace_ = moving ? 0 : kMoveRetraces;
  drawMarks();
}

void OverlayView::advance() {
  if (!moving()) return;
  ++retrace_;
  drawMarks();
}

void OverlayView::drawMarks() {
  const PixelRect before = layers_[1].area;
  for (int y = before.y; y < before.y + before.height; ++y) {
    const auto row = marks_->row(y).begin() + before.x;
    std::fill(row, row + before.width, kClear);
  }
  const double progress = static_cast<double>(retrace_) / kMoveRetraces;
  drawOverlayMarks(*marks_, {0, 0}, defaultAspect(*marks_), *comparison_, progress);
  layers_[1].area = insideRect(overlayMarksArea(*comparison_), {0, 0, frameWidth_, frameHeight_});
}

}  // namespace vv
