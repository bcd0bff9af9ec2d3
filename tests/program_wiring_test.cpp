// The program's start-up as a window sees it, through the program's entry: the desktop it
// reports decides the size line, the window's size and the aspect of the crank ovals, and the
// start-up drawing is on screen when the first frame is held.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "model/build_model.h"
#include "native/native_host.h"
#include "raster/draw.h"
#include "tests/recording_window.h"

namespace vv {
namespace {

// Whether every pixel of `shape` (drawn in 1 on a blank surface) is `colour` in `picture`.
bool coversShape(const Surface& picture, const Surface& shape, ColourIndex colour) {
  for (int y = 0; y < shape.height(); ++y) {
    for (int x = 0; x < shape.width(); ++x) {
      if (shape.at(x, y) == 1 && picture.at(x, y) != colour) return false;
    }
  }
  return true;
}

// The unit-scale crank oval: centre (300, 710), radius 56, colour 7 on the black left side.
Surface unitCrankOval(int width, int height, float aspect) {
  Surface shape(width, height);
  drawCircle(shape, {300, 710}, 56, 1, aspect);
  return shape;
}

struct Desktop {
  int width, height;
  const char* sizeLine;
  float ovalAspect;  // as drawCircle receives it; 0: its default aspect for the window
};

TEST(ProgramWiring, TheDesktopDecidesSizeLineWindowAndOvalAspect) {
  const Desktop kDesktops[] = {
      {1920, 1080, "1920=width x1080=height x32=depth\r\n", 1.0f},
      {1280, 1024, "1280=width x1024=height x32=depth\r\n", 0.9963768124580383f},
      {1280, 768, "1280=width x768=height x32=depth\r\n", 1.3285024166107178f},
      {1280, 960, "1280=width x960=height x32=depth\r\n", 1.0628019571304321f},
      {1024, 768, "1024=width x768=height x32=depth\r\n", 1.0628019571304321f},
      {1152, 864, "1152=width x864=height x32=depth\r\n", 1.0628019571304321f},
      {1366, 768, "1366=width x768=height x32=depth\r\n", 0.0f},
      {1080, 1920, "1080=width x1920=height x32=depth\r\n", 0.0f},
  };
  for (const Desktop& d : kDesktops) {
    SCOPED_TRACE(::testing::Message() << d.width << "x" << d.height);
    std::istringstream in;
    std::ostringstream out, err;
    WindowRecord record;
    std::string outWhenOpened;
    record.onCall = [&](WindowCall call) {
      if (call == WindowCall::openScreen) outWhenOpened = out.str();
    };
    std::optional<Surface> firstHold;
    record.watch = [&](Moment moment, long frame, const Surface& s) {
      if (moment == Moment::hold && frame == 1) firstHold = s;
    };
    const int status =
        runProgram("va_vazuv", {"--dist1", "100", "--frames", "1"}, ProgramStreams{in, out, err},
                   NativeHost(recordingWindowOn({d.width, d.height, 32, 60}, record)));
    ASSERT_EQ(status, 0) << err.str();
    EXPECT_EQ(out.str(), d.sizeLine);
    EXPECT_EQ(outWhenOpened, d.sizeLine) << "the size line comes before the window";
    EXPECT_EQ(record.openedSize, std::make_pair(d.width, d.height));
    ASSERT_TRUE(firstHold);
    EXPECT_TRUE(coversShape(*firstHold, unitCrankOval(d.width, d.height, d.ovalAspect), 7));
    if (d.ovalAspect != 0.0f) {  // and the correction shows: the default oval is not there
      EXPECT_FALSE(coversShape(*firstHold, unitCrankOval(d.width, d.height, 0.0f), 7));
    }
  }
}

// The 48 trace dots drawn at start-up: rings of 15 three pixels either side of their centres,
// still on the grey panel when frame 1 is held (its own step's marks cover the first row).
TEST(ProgramWiring, InitialTraceDotsAreOnScreenAtTheFirstHold) {
  std::istringstream in;
  std::ostringstream out, err;
  WindowRecord record;
  std::optional<Surface> firstHold;
  record.watch = [&](Moment moment, long frame, const Surface& s) {
    if (moment == Moment::hold && frame == 1) firstHold = s;
  };
  ASSERT_EQ(
      runProgram("va_vazuv", {"--dist1", "-50", "--frames", "1"}, ProgramStreams{in, out, err},
                 NativeHost(recordingWindowOn({1920, 1080, 32, 60}, record))),
      0);
  ASSERT_TRUE(firstHold);
  const StepTables tables = buildModel(-50, 0.0).tables;
  for (int step = 2; step <= kStepCount; ++step) {
    const int y = 568 + 12 * (step - 1);
    for (const int x : {tables.xLBig[step], tables.xRBig[step]}) {
      EXPECT_EQ(firstHold->at(x - 3, y), 15) << "dot of step " << step << " at x " << x;
      EXPECT_EQ(firstHold->at(x + 3, y), 15) << "dot of step " << step << " at x " << x;
    }
  }
}

}  // namespace
}  // namespace vv
