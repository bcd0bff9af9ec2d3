/*
 * Draws the wanted sine fit and overlay and hands their layers to the backend as one list; shown_
 * carries what was laid over to later calls.
 */
#include "animation/run_layers.h"

namespace vv {

RunLayers::RunLayers(int frameWidth, int frameHeight)
    : sineFit_(frameWidth, frameHeight), overlay_(frameWidth, frameHeight) {}

LayersShown RunLayers::show(Backend& backend, const Model& model, LayersShown wanted,
                            bool sameRun) {
  if (wanted.sineFit) sineFit_.draw(model);
  // Reads shown_ before it is replaced: the marks move only when the overlay newly appears within
  // the same run.
  if (wanted.overlay) overlay_.draw(model, sameRun && !shown_.overlay);
  shown_ = wanted;
  if (!lay(backend)) shown_ = {};
  return shown_;
}

void RunLayers::advance(Backend& backend) {
  if (!moving()) return;
  overlay_.advance();
  (void)lay(backend);
}

bool RunLayers::lay(Backend& backend) {
  laid_.clear();
  if (shown_.sineFit) laid_.insert(laid_.end(), sineFit_.layers().begin(), sineFit_.layers().end());
  if (shown_.overlay) laid_.insert(laid_.end(), overlay_.layers().begin(), overlay_.layers().end());
  // An empty list counts as laid whatever the backend returns.
  return backend.showLayers(laid_) || laid_.empty();
}

}  // namespace vv
