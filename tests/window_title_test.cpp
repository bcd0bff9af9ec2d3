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
