#include "animation/sine_fit_view.h"

#include <algorithm>

#include "analysis/sine_fit_panel.h"
#include "console/dist1_range.h"
#include "console/screen.h"
#include "scene/fitted_sine.h"

namespace vv {
namespace {

// The panel's distance from the picture's left and top: below the composition's title bar at
// 1:1, and on its left side, clear of the waveform grid it draws the fitted sine on.
constexpr int kPanelLeft = 2 * kCellSize;
constexpr int kPanelTop = 5 * kCellSize;
// What lies around the fitted sine on its layer, where the picture shows through.
constexpr ColourIndex kClear = 0;

}  // namespace

SineFitView::SineFitView(int frameWidth, int frameHeight)
    : frameWidth_(frameWidth), frameHeight_(frameHeight) {}

void SineFitView::prepare() {
  if (sweep_) return;
  sweep_ = sweepSineFit(kDist1Min, kDist1Max);
  panel_.emplace(kSineFitPanelWidth, kSineFitPanelHeight);
  fittedSine_.emplace(frameWidth_, frameHeight_, kClear);
  layers_[0] = {.pixels = &*panel_,
                .across = PanelAlign::kStart,
                .down = PanelAlign::kStart,
                .insetAcross = kPanelLeft,
                .insetDown = kPanelTop,
                .name = "sine-fit",
                .label = "Sine fit: how close the traced waves come to a sine"};
  layers_[1] = {.pixels = &*fittedSine_,
                .scale = LayerScale::kPicture,
                .clear = kClear,
                .name = "fitted-sine"};
}

void SineFitView::prepareAhead(Backend& backend) {
  if (preparedAhead_ || sweep_ || !backend.hasTimeToSpare()) return;
  preparedAhead_ = true;
  prepare();
  backend.prepareLayers(layers_);
}

void SineFitView::draw(const Model& model) {
  prepare();
  const SineFit fit = isDist1InRange(model.Dist1) ? sweep_->at(model.Dist1) : fitTracedWaves(model);
  drawSineFitPanel(*panel_, fit, *sweep_);
  // The sine of the Dist1 shown before goes; the new one's rectangle is all the layer holds.
  const PixelRect before = layers_[1].area;
  for (int y = before.y; y < before.y + before.height; ++y) {
    const auto row = fittedSine_->row(y).begin() + before.x;
    std::fill(row, row + before.width, kClear);
  }
  const WaveFit& resultant = fit[TracedWave::kResultant];
  drawFittedSine(*fittedSine_, resultant);
  layers_[1].area = insideRect(fittedSineArea(resultant), {0, 0, frameWidth_, frameHeight_});
}

bool SineFitView::show(Backend& backend, const Model& model) {
  draw(model);
  shown_ = backend.showLayers(layers_);
  return shown_;
}

void SineFitView::hide(Backend& backend) {
  if (!shown_) return;
  shown_ = false;
  (void)backend.showLayers({});
}

}  // namespace vv
