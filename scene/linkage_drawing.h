#pragma once

#include "encode/cad_drawing.h"
#include "model/model.h"

namespace vv {

// The linkage at crank step `step` (1..24) and the waves of its whole turn, as a drawing for a
// CAD program: the triple-scale construction labelled with the picture's own names, the three
// traced waves on the grid's rows, the left wave moved onto the right one as the overlay
// comparison moves it, and the grid; each group on a layer of its own in the picture's colours.
// Coordinates are the composition's pixels as the model computes them, before rounding, in a
// composition `compositionHeight` pixels high; the drawing shows the right-hand panel.
CadDrawing linkageDrawing(const Model& model, int step, double compositionHeight);

// The layers of linkageDrawing, in order.
enum class DrawingLayer {
  kGrid,
  kCentreLine,
  kCrank,
  kCrankArm,
  kLever,
  kTraceCircle,
  kPoints,
  kLeftWave,
  kRightWave,
  kResultantWave,
  kMovedLeftWave,
};

}  // namespace vv
