#include "scene/panels.h"

#include <array>
#include <cstdint>

#include "raster/draw.h"
#include "scene/pixel_point.h"

namespace vv {
void drawPointLabels(Surface& s, const LinkageAtStep& p, ColourIndex colour) {
  for (const PointLabel& label : kPointLabels) {
    drawText(s, pixelPoint(p.*label.x + label.dx, p.*label.y + label.dy), label.text, colour);
  }
}

void drawPanels(Screen& screen, const Model& model, const FrameState& frame) {
  Surface& s = screen.surface;

  // Every box and fill of this step is solid: drawBox always draws solid and fillBox takes no
  // style mask.

  // Frames of the right-hand panel; its grey fill and the band in its bottom box are painted
  // once before the first frame. The bottom box is given lower corner first.
  fillBox(s, {628, 0}, {1276, 2}, 0);
  drawBox(s, {628, 2}, {1276, 1003}, 5);
  drawBox(s, {629, 3}, {1275, 97}, 15);
  drawBox(s, {630, 4}, {1274, 96}, 5);
  drawBox(s, {629, 1002}, {1275, 875}, 15);
  drawBox(s, {630, 1001}, {1274, 876}, 5);

  // The stripe down the left edge: each fill shares its first column with the last column of
  // the one before, so the later colour wins there.
  fillBox(s, {0, 0}, {6, 1005}, 84);
  fillBox(s, {6, 0}, {9, 1005}, 83);
  fillBox(s, {9, 0}, {11, 1005}, 82);
  fillBox(s, {11, 0}, {12, 1005}, 81);
  fillBox(s, {12, 0}, {13, 1005}, 80);

  // Title bar: each title in white, then in black up and to the left of it, which leaves a
  // white shadow below and right of the strokes.
  fillBox(s, {16, 0}, {623, 34}, 80);
  drawText(s, {14, 12}, kTitleText, 15);
  drawText(s, {12, 10}, kTitleText, 0);
  drawText(s, {14, 28}, kSubtitleText, 15);
  drawText(s, {12, 25}, kSubtitleText, 0);

  drawPointLabels(s, linkageAtStep(model, frame), 15);
}

}  // namespace vv
