#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "analysis/overlay_comparison.h"
#include "console/backend.h"
#include "console/picture_layer.h"
#include "model/model.h"
#include "raster/surface.h"

namespace vv {

// The overlay comparison the o key lays over the picture, made where the run's model is: its
// panel (what was done to the left twine wave and how far it then lies from the right one, as
// drawn and unrounded), near the picture's bottom-left corner, and its layer (the left wave's
// marks on their way onto the right wave, clear elsewhere, with the rectangle they cover).
// When it first shows, the marks lift off the left wave, cross the centre line, run back in
// time and go on one step in about a second; shown for a run of another Dist1
// they stand on its right wave at once.
class OverlayView {
 public:
  OverlayView(int frameWidth, int frameHeight);

  // Draws the comparison of the run of `model`, its marks about to move (`moving`) or settled.
  void draw(const Model& model, bool moving);
  // One retrace of the marks' move; whether they are still on their way.
  bool moving() const { return retrace_ < kMoveRetraces; }
  void advance();

  // The panel, then the marks' layer (made ready by the first draw).
  std::span<const PictureLayer> layers() const { return layers_; }
  // The comparison shown, for whoever reads its figures.
  const std::optional<OverlayComparison>& comparison() const { return comparison_; }

 private:
  static constexpr int kMoveRetraces = kAssumedRefreshHz;  // a second, at the refresh assumed

  void drawMarks();

  int frameWidth_;
  int frameHeight_;
  int retrace_ = kMoveRetraces;
  std::optional<OverlayComparison> comparison_;
  std::optional<Surface> panel_;
  std::optional<Surface> marks_;
  std::string label_;  // the panel's figures as a sentence, for a screen reader
  std::array<PictureLayer, 2> layers_{};
};

}  // namespace vv
