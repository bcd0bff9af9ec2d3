#include "scene/mechanism_erasing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "export/png_writer.h"
#include "model/build_model.h"
#include "raster/draw.h"
#include "scene/explanatory_texts.h"
#include "scene/mechanism_drawing.h"
#include "scene/panels.h"
#include "tests/mechanism_test_support.h"

namespace vv {
namespace {

using namespace mechanism_test;

// Colours that the erase pass itself draws new things in (crosshair, trails, resultant wave,
// samples), on each side; the erasing calls use only 7 on the right and 0 on the left.
bool isNewOnRight(ColourIndex c, int y) {
  return c == 1 || c == 4 || c == 5 || c == 15 || (c == 0 && y >= 568);  // 0: trail links
}
bool isNewOnLeft(ColourIndex c, int x, const FrameState& f) {
  return c == 11 || c == 15 || c == 12 || c == 9 || c == 2 || c == f.cycleColour ||
         c == f.cycleColour + 1 || (c == 7 && x == 300);  // 7: the crosshair's vertical line
}

// Keeps the frame of a failed case as an indexed PNG in the build folder for a look.
void writeFailedFrame(const Surface& surface, std::int32_t Dist1, std::int32_t step) {
  const std::filesystem::path dir = VV_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(dir);
  const auto name = "erase-Dist1_" + std::to_string(Dist1) + "-step_" + std::to_string(step);
  const auto error = writePng(surface, dir / (name + ".png"));
  ADD_FAILURE() << (error ? *error : "frame written to " + (dir / (name + ".png")).string());
}

// After the erase pass, no pixel that a moving element drew shows it any more: each is back to
// the background of its side (7 right, 0 left), unless the erase pass drew something new there
// afterwards. Which pixels the erase pass last paints, and in what, comes from running it on a
// surface of an unused colour.
TEST(MechanismErasingTest, LeavesNoMovingElementOnScreen) {
  for (const std::int32_t Dist1 : {100, -50, 0, 123}) {
    const Model model = buildModel(Dist1, kOvalAspect);
    for (const std::int32_t step : {1, 2, 7, 13, 19, 24}) {
      SCOPED_TRACE(::testing::Message() << "Dist1 " << Dist1 << ", step " << step);
      const FrameState frame = frameAt(step);

      Screen screen = startScreen();
      drawPanels(screen, model, frame);
      drawExplanatoryTexts(screen, model, frame);
      const std::int32_t unitShift = drawMechanism(screen, model, frame);
      EchoState echo;
      eraseMechanism(screen, model, frame, unitShift, echo);

      Screen lastPaint = untouchedScreen();
      EchoState echoAgain;
      eraseMechanism(lastPaint, model, frame, unitShift, echoAgain);

      Surface owner = ownersAt(model, frame);
      drawFollowingLabels(owner, model, frame, kMovingRight);
      int bad = 0, checked = 0;
      std::ostringstream first;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const ColourIndex who = owner.at(x, y);
          if (who != kMovingRight && who != kMovingLeft) continue;
          const ColourIndex background = who == kMovingRight ? 7 : 0;
          const ColourIndex last = lastPaint.surface.at(x, y);
          const ColourIndex shown = screen.surface.at(x, y);
          const bool isNew =
              last != background && last != kUntouched &&
              (who == kMovingRight ? isNewOnRight(last, y) : isNewOnLeft(last, x, frame));
          const ColourIndex expected = isNew ? last : background;
          ++checked;
          if (shown != expected && bad++ == 0) {
            first << "(" << x << ", " << y << ") shows " << int{shown} << ", expected "
                  << int{expected} << " (erase pass last painted " << int{last} << ")";
          }
        }
      }
      EXPECT_GT(checked, 500);
      EXPECT_EQ(bad, 0) << "first: " << first.str();
      if (bad > 0) writeFailedFrame(screen.surface, Dist1, step);
    }
  }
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
