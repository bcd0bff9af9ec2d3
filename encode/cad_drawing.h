#pragma once

#include <string>
#include <vector>

#include "raster/palette.h"
#include "raster/surface.h"

namespace vv {

// A drawing for a CAD program, as plain geometry on named layers: the writers of DXF and SVG
// both take it. Coordinates are the composition's pixels, x to the right and y downwards,
// unrounded; a writer whose format has y upwards flips them within `height`.
struct CadPoint {
  double x = 0;
  double y = 0;
};

struct CadLayer {
  std::string name;  // letters, digits and '_' only, as every CAD program accepts
  ColourIndex colour = 15;
};

// Every entity names its layer by index into CadDrawing::layers.
struct CadLine {
  int layer = 0;
  CadPoint from, to;
};
struct CadCircle {
  int layer = 0;
  CadPoint centre;
  double radius = 0;
};
struct CadMark {  // a point of the construction
  int layer = 0;
  CadPoint at;
};
struct CadPolyline {  // open, through its points in order
  int layer = 0;
  std::vector<CadPoint> points;
};
struct CadText {  // one line; `at` is the top-left corner of its first character cell
  int layer = 0;
  CadPoint at;
  double height = 8;
  std::string text;  // printable ASCII
};

// The part of the plane a drawing shows: its top-left and bottom-right corners.
struct CadExtent {
  CadPoint topLeft, bottomRight;
};

struct CadDrawing {
  std::string title;
  double height = 0;  // of the composition: where the y axis is flipped for formats with y up
  CadExtent extent;   // what the drawing shows
  std::vector<CadLayer> layers;
  std::vector<CadLine> lines;
  std::vector<CadCircle> circles;
  std::vector<CadMark> marks;
  std::vector<CadPolyline> polylines;
  std::vector<CadText> texts;
};

}  // namespace vv
