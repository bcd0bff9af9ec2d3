#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/screen.h"
#include "model/model.h"
#include "raster/draw.h"
#include "scene/frame_state.h"
#include "scene/linkage_at_step.h"

namespace vv {

// The two lines of the title bar, each drawn twice for its drop shadow.
inline constexpr std::string_view kTitleText =
    "  dad   VA_VAZUV                                         13th of April 2009";
inline constexpr std::string_view kSubtitleText =
    "  A LOOK  AT  THE  WAVEFORM's  GENERATED  BY  THE  QK's LINK  CO-OORDINATES";

// The labels that follow the triple-scale linkage: beside the trace-circle centre and under
// the left and right free points.
inline constexpr std::string_view kCalcPointLabel = "Calc. Point";
inline constexpr std::string_view kLeftFreeLabel = "L.FREE";
inline constexpr std::string_view kRightFreeLabel = "R.FREE";

// A point label: its text's top-left corner stands (dx, dy) from the point (x, y) of the linkage.
struct PointLabel {
  std::string_view text;
  std::int64_t LinkageAtStep::*x;
  std::int64_t LinkageAtStep::*y;
  std::int32_t dx, dy;
};

inline constexpr std::array<PointLabel, 3> kPointLabels{{
    {kCalcPointLabel, &LinkageAtStep::xTBig, &LinkageAtStep::yTBig, 5, 5},
    {kLeftFreeLabel, &LinkageAtStep::xLBig, &LinkageAtStep::yLBig, -50, 15},
    {kRightFreeLabel, &LinkageAtStep::xRBig, &LinkageAtStep::yRBig, 5, 15},
}};

// The three point labels at the step of `p`: white when drawn, the panel's grey when the erase
// pass takes them away again. drawText clips those that leave the window.
void drawPointLabels(Surface& s, const LinkageAtStep& p, ColourIndex colour);

// The panel frames, the colour stripe, the shadowed titles and the three point labels that follow
// the triple-scale linkage at frame.stepIndex (1..kStepCount).
void drawPanels(Screen& screen, const Model& model, const FrameState& frame);

}  // namespace vv
