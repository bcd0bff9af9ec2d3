#pragma once

#include <vector>

#include "animation/overlay_view.h"
#include "animation/sine_fit_view.h"
#include "console/backend.h"
#include "model/model.h"

namespace vv {

// Which of the run's views over the picture show: the sine fit (a) and the overlay comparison
// (o). A restart of the run keeps them.
struct LayersShown {
  bool sineFit = false;
  bool overlay = false;

  bool any() const { return sineFit || overlay; }
  friend bool operator==(const LayersShown&, const LayersShown&) = default;
};

// What the run lays over the picture, made where its model is, laid together through the
// backend's one call for layers: each view's panel and its layer in the picture's pixels.
class RunLayers {
 public:
  RunLayers(int frameWidth, int frameHeight);

  // Lays the views `wanted` of the run of `model`, drawn anew, over the picture (none: takes
  // every one away). A view that had not shown yet comes in as it first shows (the overlay
  // comparison's marks then move); `sameRun` false for a run started again, whose views show
  // as they stand. Returns what the backend shows: nothing when it shows no layers.
  LayersShown show(Backend& backend, const Model& model, LayersShown wanted, bool sameRun = true);
  const LayersShown& shown() const { return shown_; }

  // Whether the overlay comparison's marks are on their way, and one retrace of their move,
  // laid at once.
  bool moving() const { return shown_.overlay && overlay_.moving(); }
  void advance(Backend& backend);

  // At a frame's key poll: what the views make ready ahead while the backend has time.
  void prepareAhead(Backend& backend) { sineFit_.prepareAhead(backend); }

 private:
  bool lay(Backend& backend);

  SineFitView sineFit_;
  OverlayView overlay_;
  LayersShown shown_;
  std::vector<PictureLayer> laid_;
};

}  // namespace vv
