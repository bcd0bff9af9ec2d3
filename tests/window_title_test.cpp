#include "display/window_title.h"

#include <gtest/gtest.h>

#include "display/run_title.h"

namespace vv {
namespace {

// The title changes only when there is something new to say: the status, then for three
// seconds after a close request the hint how to quit, then the status again.
TEST(WindowTitle, SaysTheStatusAndTheQuitHintForAWhileAfterACloseRequest) {
  WindowTitle title;
  const RunStatus running{100, false, 11};
  const RunStatus paused{100, true, 11};
  title.showStatus(running);
  EXPECT_EQ(title.changedTitle(1000), runTitle(running));
  EXPECT_EQ(title.changedTitle(1100), std::nullopt);

  title.closeRequested(2000);
  EXPECT_EQ(title.changedTitle(2000), runTitleWithQuitHint(running));
  title.showStatus(paused);  // the hint stays through a change of status
  EXPECT_EQ(title.changedTitle(2500), runTitleWithQuitHint(paused));
  EXPECT_EQ(title.changedTitle(4999), std::nullopt);
  EXPECT_EQ(title.hintEndsAtMs(), 5000u);
  EXPECT_EQ(title.changedTitle(5000), runTitle(paused));
  EXPECT_EQ(title.hintEndsAtMs(), std::nullopt);

  // A second request while the hint shows keeps it three seconds from then.
  title.closeRequested(6000);
  title.closeRequested(8000);
  EXPECT_EQ(title.changedTitle(10500), runTitleWithQuitHint(paused));
  EXPECT_EQ(title.changedTitle(11000), runTitle(paused));
}

// The pace is said as the factor of the normal pace at each hold of the ladder, after the
// pause; the normal pace is not said.
TEST(RunTitle, SaysThePaceAsTheFactorOfTheNormalPace) {
  const struct {
    int holdRetraces;
    bool paused;
    const char* title;
  } cases[] = {
      {1, false, "VA_VAZUV - Dist1 100 - pace 11x"},
      {3, false, "VA_VAZUV - Dist1 100 - pace 3.7x"},
      {6, true, "VA_VAZUV - Dist1 100 - paused - pace 1.8x"},
      {11, false, "VA_VAZUV - Dist1 100"},
      {11, true, "VA_VAZUV - Dist1 100 - paused"},
      {22, false, "VA_VAZUV - Dist1 100 - pace 0.5x"},
      {44, true, "VA_VAZUV - Dist1 100 - paused - pace 0.25x"},
      {88, false, "VA_VAZUV - Dist1 100 - pace 0.12x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runTitle({100, c.paused, c.holdRetraces}), c.title);
  }
  EXPECT_EQ(runTitle({-123, false, 11}), "VA_VAZUV - Dist1 -123");
  EXPECT_EQ(runTitleWithQuitHint({7, false, 22}),
            "VA_VAZUV - Dist1 7 - pace 0.5x - press Escape to quit");
  // What becomes of a seamless loop comes last, before the hint.
  EXPECT_EQ(runTitleWithQuitHint({7, true, 22, "making the loop"}),
            "VA_VAZUV - Dist1 7 - paused - pace 0.5x - making the loop - press Escape to quit");
}

// Before the animation runs the window keeps its own title, close requests or not.
TEST(WindowTitle, LeavesTheTitleBeforeTheFirstStatus) {
  WindowTitle title;
  title.closeRequested(0);
  EXPECT_EQ(title.changedTitle(10), std::nullopt);
  EXPECT_EQ(title.hintEndsAtMs(), std::nullopt);
  title.showStatus({5, false, 22});
  EXPECT_EQ(title.changedTitle(20), runTitle({5, false, 22}));
}

}  // namespace
}  // namespace vv
