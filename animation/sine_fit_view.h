#pragma once

#include <array>
#include <optional>
#include <span>

#include "analysis/sine_fit.h"
#include "console/backend.h"
#include "console/picture_layer.h"
#include "model/model.h"
#include "raster/surface.h"

namespace vv {

// The sine fit the a key lays over the picture, made where the run's model is: its panel (how
// close the traced waves come to a sine, in figures, harmonics and the sweep's chart with a
// marker at the run's Dist1), near the picture's top-left below the title bar, and its layer
// (the resultant's fitted sine over the grid, clear elsewhere, with the rectangle it covers).
// The backend receives them as ready pictures with their places (Backend::showLayers). The
// sweep the panel charts is measured once, when the panel first shows or ahead of it, and kept.
class SineFitView {
 public:
  // For a run drawn on a frame of frameWidth x frameHeight.
  SineFitView(int frameWidth, int frameHeight);

  // Draws the sine fit of the run of `model` into its pictures, anew in place when it showed
  // already (layers() then holds them).
  void draw(const Model& model);
  // Lays the sine fit of the run of `model` over the picture, drawn anew; returns whether the
  // backend shows it.
  bool show(Backend& backend, const Model& model);
  // Takes it away again, if it shows.
  void hide(Backend& backend);
  bool shown() const { return shown_; }

  // At a frame's key poll: while the backend has time to spare, measures the sweep and makes
  // the pictures (and the backend what showing them needs) ahead of the first showing, which
  // then costs no more than showing it for another Dist1. Once only.
  void prepareAhead(Backend& backend);

  // What show lays over the picture: the panel, then the fitted sine's layer (made ready by the
  // first show or prepareAhead).
  std::span<const PictureLayer> layers() const { return layers_; }

 private:
  void prepare();

  int frameWidth_;
  int frameHeight_;
  bool shown_ = false;
  bool preparedAhead_ = false;
  std::optional<SineFitSweep> sweep_;  // measured once, when first needed
  // The panel's and the layer's pixels, drawn anew in place for each Dist1 (so that their
  // revision moves).
  std::optional<Surface> panel_;
  std::optional<Surface> fittedSine_;
  std::array<PictureLayer, 2> layers_{};
};

}  // namespace vv
