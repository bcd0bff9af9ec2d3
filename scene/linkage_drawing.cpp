#include "scene/linkage_drawing.h"

#include <string>

#include "analysis/overlay_comparison.h"
#include "model/linkage_step.h"
#include "scene/panels.h"

namespace vv {
namespace {

// Each layer's name and the colour the picture draws its group in.
const CadLayer kLayers[] = {
    {"GRID", 81},      {"CENTRE_LINE", 15},   {"CRANK", 15},           {"CRANK_ARM", 14},
    {"LEVER", 11},     {"TRACE_CIRCLE", 15},  {"POINTS", 15},          {"LEFT_WAVE", 1},
    {"RIGHT_WAVE", 4}, {"RESULTANT_WAVE", 5}, {"MOVED_LEFT_WAVE", 10},
};

// The right-hand panel, where the triple-scale linkage and the grid stand.
constexpr CadExtent kRightPanel{{628, 2}, {1277, 1004}};

int layer(DrawingLayer l) {
  return static_cast<int>(l);
}

// The trace row of step i on the grid.
double rowOf(int step) {
  return yTraceOrigin + traceRowStep * (step - 1);
}

}  // namespace

CadDrawing linkageDrawing(const Model& model, int step, double compositionHeight) {
  const StepTables& t = model.tables;
  CadDrawing d;
  d.title = "VA_VAZUV linkage, Dist1 " + std::to_string(model.Dist1) + ", crank step " +
            std::to_string(step);
  d.height = compositionHeight;
  d.extent = kRightPanel;
  d.layers.assign(std::begin(kLayers), std::end(kLayers));

  const double xCentre = model.xCenterBig;
  const auto line = [&](DrawingLayer l, CadPoint from, CadPoint to) {
    d.lines.push_back({layer(l), from, to});
  };
  const auto circle = [&](DrawingLayer l, CadPoint centre, double radius) {
    d.circles.push_back({layer(l), centre, radius});
  };
  const auto label = [&](CadPoint at, double dx, double dy, std::string text) {
    d.texts.push_back({layer(DrawingLayer::kPoints), {at.x + dx, at.y + dy}, 8, std::move(text)});
  };

  // The grid: a line a trace row, and the verticals as far out as the rows reach.
  for (int row = 0; row < kStepCount; ++row) {
    const double y = yTraceOrigin + traceRowStep * row;
    line(DrawingLayer::kGrid, {xCentre - 300, y}, {xCentre + 300, y});
    for (const int side : {-1, 1}) {
      const double x = xCentre + side * (traceRowStep * row + 24);
      line(DrawingLayer::kGrid, {x, double(yTraceOrigin)}, {x, 844});
    }
  }
  line(DrawingLayer::kCentreLine, {xCentre, model.yPivotBig - 20.0},
       {xCentre, model.yPivotBig + 724.0});

  // The triple-scale construction at the step.
  const UnroundedFreePoints free = unroundedFreePoints(model, 15 * (step - 1));
  const CadPoint pivot{xCentre, double(model.yPivotBig)};
  const CadPoint crankCentre{xCentre, double(model.yCrankBig)};
  const CadPoint pin{double(t.xCBig[step]), double(t.yCBig[step])};
  const CadPoint traceCentre{xCentre, double(model.yMidBig)};
  const CadPoint calc{double(t.xTBig[step]), double(t.yTBig[step])};
  const CadPoint left{free.xLBig, free.yLBig};
  const CadPoint right{free.xRBig, free.yRBig};
  circle(DrawingLayer::kCrank, crankCentre, model.CrankRBig);
  line(DrawingLayer::kCrankArm, crankCentre, pin);
  line(DrawingLayer::kLever, pivot, pin);  // the chord
  line(DrawingLayer::kLever, pivot, left);
  line(DrawingLayer::kLever, left, pin);
  line(DrawingLayer::kLever, pin, right);
  line(DrawingLayer::kLever, right, pivot);
  line(DrawingLayer::kLever, left, right);
  circle(DrawingLayer::kTraceCircle, traceCentre, model.CrankRBig / 2.0);
  line(DrawingLayer::kTraceCircle, traceCentre, calc);
  for (const CadPoint p : {pivot, crankCentre, pin, traceCentre, calc, left, right}) {
    d.marks.push_back({layer(DrawingLayer::kPoints), p});
  }
  for (const CadPoint p : {pin, left, right}) circle(DrawingLayer::kPoints, p, 5);
  // The picture's labels, at their offsets from the points they name.
  const auto pointOf = [&](std::int64_t LinkageAtStep::*x) {
    return x == &LinkageAtStep::xTBig ? calc : x == &LinkageAtStep::xLBig ? left : right;
  };
  for (const PointLabel& l : kPointLabels) label(pointOf(l.x), l.dx, l.dy, std::string(l.text));

  // The waves of the whole turn on the grid's rows, and the left one moved onto the right.
  const OverlayComparison overlay = compareOverlay(model);
  const auto wave = [&](DrawingLayer l, const std::array<double, kStepCount>& x, double radius) {
    CadPolyline polyline{layer(l), {}};
    for (int i = 1; i <= kStepCount; ++i) {
      const CadPoint p{x[i - 1], rowOf(i)};
      polyline.points.push_back(p);
      d.marks.push_back({layer(l), p});
      circle(l, p, radius);
    }
    d.polylines.push_back(std::move(polyline));
  };
  std::array<double, kStepCount> resultant{};
  for (int i = 0; i < kStepCount; ++i) {
    resultant[i] = overlay.twine.unrounded.source[i] + overlay.twine.unrounded.target[i] - xCentre;
  }
  wave(DrawingLayer::kLeftWave, overlay.twine.unrounded.source, model.rTrailLeft);
  wave(DrawingLayer::kRightWave, overlay.twine.unrounded.target, model.rTrailRight);
  wave(DrawingLayer::kResultantWave, resultant, model.rResultant);
  wave(DrawingLayer::kMovedLeftWave, overlay.twine.unrounded.moved, model.rTrailLeft + 2.0);
  return d;
}

}  // namespace vv
