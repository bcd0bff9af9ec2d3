// The plan of a run: what a window, no window or no display at all make of the options.
#include "app/run_plan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vv {
namespace {

// Differs from both the 1280x1024 of --fit and the 1920x1080 default, so a row expecting 2560x1440
// passes only if the plan took its size from the window.
constexpr DesktopMode kWideDesktop{2560, 1440, 32, 144};

struct Planned {
  bool headless;
  int width, height;  // the desktop the composition is laid out for
  // Independent of the size above: --fit with --size 1024x768 in a window keeps this true, while
  // the headless rows expect false even when --fit is given.
  bool fit;
  // Empty means no frame limit, which is not the same as 0: --loop expects empty, --frames 0
  // expects 0.
  std::optional<long> frames;
  std::optional<std::string> record;
  bool recordIsFallback;
  Dist1Source dist1Source;
};

struct Case {
  const char* name;
  std::vector<std::string> args;  // besides the program's name
  std::optional<DesktopMode> window;
  // Tells a lost display from a headless run that was asked for; window is empty in both cases.
  bool displayMissing;
  Planned planned;
};

// The views borrow the strings in args, so args must outlive the parse. A parse failure is
// reported without ending the test, and default Options stand in so that the remaining rows still
// run.
Options parsed(const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  const auto options = parseCommandLine(views);
  EXPECT_TRUE(options) << (options ? "" : options.failure().message);
  return options ? *options : Options{};
}

TEST(RunPlan, FollowsTheOptionsTheWindowAndTheDisplay) {
  constexpr auto kOption = Dist1Source::kOption;
  constexpr auto kInput = Dist1Source::kStandardInput;
  constexpr auto kPrompt = Dist1Source::kWindowPrompt;
  const std::optional<DesktopMode> none;
  // The rows fill Case and Planned by position, so reordering a field there changes what they
  // mean. The last value is kOption wherever --dist1 is given, even as 0; otherwise it is kPrompt
  // with a window and kInput without one.
  const Case cases[] = {
      {"a window lays out for its desktop and runs until Escape",
       {},
       kWideDesktop,
       false,
       {false, 2560, 1440, false, {}, {}, false, kPrompt}},
      {"--fit lays out for 1280x1024",
       {"--fit", "--dist1", "5"},
       kWideDesktop,
       false,
       {false, 1280, 1024, true, {}, {}, false, kOption}},
      {"--size wins over --fit's layout",
       {"--fit", "--size", "1024x768"},
       kWideDesktop,
       false,
       {false, 1024, 768, true, {}, {}, false, kPrompt}},
      {"a headless run lays out for the default desktop and stops after one crank turn",
       {"--headless", "--screenshot", "a.png"},
       none,
       false,
       {true, 1920, 1080, false, 24, {}, false, kInput}},
      {"a headless run ignores --fit",
       {"--headless", "--fit", "--record", "a.gif"},
       none,
       false,
       {true, 1920, 1080, false, 24, "a.gif", false, kInput}},
      {"a headless run takes --size, with --fit or not",
       {"--headless", "--fit", "--size", "800x600", "--dist1", "0", "--record", "a.gif"},
       none,
       false,
       {true, 800, 600, false, 24, "a.gif", false, kOption}},
      {"--frames counts the frames",
       {"--headless", "--frames", "5", "--record", "a.gif"},
       none,
       false,
       {true, 1920, 1080, false, 5, "a.gif", false, kInput}},
      {"--loop is not cut to one crank turn",
       {"--headless", "--loop", "--record", "a.gif"},
       none,
       false,
       {true, 1920, 1080, false, {}, "a.gif", false, kInput}},
      {"without a display and without an output, one crank turn is recorded",
       {"--dist1", "3"},
       none,
       true,
       {true, 1920, 1080, false, 24, "va_vazuv.gif", true, kOption}},
      {"without a display, --frames 0 records nothing",
       {"--frames", "0"},
       none,
       true,
       {true, 1920, 1080, false, 0, {}, false, kInput}},
      {"without a display, an output named is the only one",
       {"--screenshot", "a.png"},
       none,
       true,
       {true, 1920, 1080, false, 24, {}, false, kInput}},
  };
  for (const Case& c : cases) {
    // All rows share the expectations below, so only this name tells which row failed.
    SCOPED_TRACE(c.name);
    const RunPlan plan = planRun(parsed(c.args), c.window, c.displayMissing);
    EXPECT_EQ(plan.headless, c.planned.headless);
    EXPECT_EQ(plan.desktop.width, c.planned.width);
    EXPECT_EQ(plan.desktop.height, c.planned.height);
    EXPECT_EQ(plan.fit, c.planned.fit);
    EXPECT_EQ(plan.frames, c.planned.frames);
    // The path is turned into a string only when there is one; no recording stays nullopt and so
    // cannot equal an empty file name.
    EXPECT_EQ(plan.record ? std::optional(plan.record->string()) : std::nullopt, c.planned.record);
    EXPECT_EQ(plan.recordIsFallback, c.planned.recordIsFallback);
    EXPECT_EQ(plan.dist1Source, c.planned.dist1Source);
  }
}

}  // namespace
}  // namespace vv
