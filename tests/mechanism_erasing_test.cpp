#include "scene/mechanism_erasing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/build_model.h"
#include "raster/draw.h"
#include "tests/frame_at.h"

namespace vv {
namespace {

// A 1280 x 1024 window, whose oval aspect is just below 1.
constexpr double kOvalAspect = 0.9963768115942029;

// The window before the first frame: black, with the grey right-hand panel.
Screen startScreen() {
  Screen screen(1280, 1024);
  fillBox(screen.surface, {628, 3}, {1276, 874}, 7);
  return screen;
}

// The resultant wave: all 24 marks, filled with 15, on the rows of their steps, whatever the
// current step; the loop's row offset is back at 0 afterwards. Each mark is looked at one
// pixel above its centre, where neither the links (which leave the centre downwards) nor the
// erased waveform bars of the current row reach.
TEST(MechanismErasingTest, EchoLoopDrawsEveryResultantMark) {
  const Model model = buildModel(100, kOvalAspect);
  for (const std::int32_t step : {5, 24}) {
    SCOPED_TRACE(::testing::Message() << "step " << step);
    Screen screen = startScreen();
    EchoState echo;
    eraseMechanism(screen, model, frameAt(step), 180, echo);
    EXPECT_EQ(echo.echoRow, 0);
    // xResultant at steps 1, 2, 7, 13 and 24 for Dist1 = 100: 950, 908, 788, 950, 992.
    EXPECT_EQ(screen.surface.at(950, 567), 15);
    EXPECT_EQ(screen.surface.at(908, 579), 15);
    EXPECT_EQ(screen.surface.at(788, 639), 15);
    EXPECT_EQ(screen.surface.at(950, 711), 15);
    EXPECT_EQ(screen.surface.at(992, 843), 15);
    for (int k = 1; k <= kStepCount; ++k) {
      EXPECT_EQ(screen.surface.at(model.tables.xResultant[k], 567 + 12 * (k - 1)), 15)
          << "mark of step " << k;
    }
  }
}

// The trails link each step's marks to the next step's, one row lower, in 0; the last step
// has no next row, so nothing leads back up to the first.
TEST(MechanismErasingTest, TrailLinksStopAtTheLastStep) {
  for (const std::int32_t Dist1 : {100, -50}) {
    const Model model = buildModel(Dist1, kOvalAspect);
    for (const auto& [step, expectLinks] : {std::pair{23, true}, std::pair{24, false}}) {
      SCOPED_TRACE(::testing::Message() << "Dist1 " << Dist1 << ", step " << step);
      Screen screen = startScreen();
      EchoState echo;
      eraseMechanism(screen, model, frameAt(step), 180, echo);
      int black = 0;  // nothing else of the pass is black on the grey panel
      for (int y = 3; y <= 874; ++y) {
        for (int x = 628; x <= 1276; ++x) black += screen.surface.at(x, y) == 0;
      }
      EXPECT_EQ(black > 0, expectLinks) << black << " black pixels on the panel";
    }
  }
}

}  // namespace
}  // namespace vv
