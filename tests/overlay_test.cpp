// What the window shows over the picture: the key table on F1, the sine fit on a and the
// first hint. The frame
// itself never changes, and while nothing shows over it the frame is what is presented.
#include "display/overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/sine_fit_panel.h"
#include "model/build_model.h"
#include "raster/pixel_rect.h"
#include "tests/frame_digest.h"

namespace vv {
namespace {

Surface patterned(int width, int height) {
  Surface frame(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) frame.at(x, y) = static_cast<ColourIndex>((x / 7 + y) % 16);
  }
  return frame;
}

// The rectangle of pixels where `shown` differs from `frame`: empty when they are equal.
PixelRect differing(const Surface& frame, const Surface& shown) {
  int left = frame.width(), top = frame.height(), right = -1, bottom = -1;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      if (frame.at(x, y) == shown.at(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

// Whatever the window shows (the desktop divided by the zoom), the table is centred where it
// fits; where it does not, it starts at the picture's left or top edge, so that its title and
// the keys' column stay in sight.
TEST(Overlay, TheKeyTableShowsCentredInABorderedBoxAndLeavesTheFrameAlone) {
  const std::pair<int, int> sizes[] = {{1280, 1024},
                                       {1920, 1080},
                                       {800, 600},
                                       {960, 540} /* 1920x1080 at zoom 2 */,
                                       {640, 360} /* at zoom 3 */,
                                       {480, 270} /* at zoom 4 */,
                                       {320, 200}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(::testing::Message() << width << "x" << height);
    const Surface frame = patterned(width, height);
    const std::uint64_t before = digest::pictureDigest(frame);
    Overlay overlay;
    EXPECT_EQ(&overlay.over(frame, 0), &frame) << "nothing over it: the frame itself";

    overlay.showKeys(true);
    const Surface& shown = overlay.over(frame, 0);
    EXPECT_NE(&shown, &frame);
    EXPECT_EQ(digest::pictureDigest(frame), before);
    const PixelRect box = differing(frame, shown);
    ASSERT_GT(box.width, 0);
    // Centred, or from the edge where it is wider or taller than the picture.
    if (box.width < width) {
      EXPECT_LE(std::abs((width - box.width) - 2 * box.x), 1);
    } else {
      EXPECT_EQ(box.x, 0);
    }
    if (box.height < height) {
      EXPECT_LE(std::abs((height - box.height) - 2 * box.y), 1);
    } else {
      EXPECT_EQ(box.y, 0);
    }
    // Bordered in white: at its top and left, which are always in sight, and at its bottom
    // and right where it fits.
    for (int x = box.x; x < box.x + box.width; ++x) {
      ASSERT_EQ(shown.at(x, box.y), 15) << x;
      if (box.height < height) ASSERT_EQ(shown.at(x, box.y + box.height - 1), 15) << x;
    }
    for (int y = box.y; y < box.y + box.height; ++y) {
      ASSERT_EQ(shown.at(box.x, y), 15) << y;
      if (box.width < width) ASSERT_EQ(shown.at(box.x + box.width - 1, y), 15) << y;
    }

    overlay.showKeys(false);
    EXPECT_EQ(&overlay.over(frame, 0), &frame);
  }
}

// One line per help row of the key table, under a title that says how to hide it, each
// starting with the keys of its row in one column.
TEST(Overlay, TheKeyTableIsMadeFromTheOneTableOfKeys) {
  const std::vector<std::string> lines = Overlay::keyTableLines(animationKeys());
  std::vector<std::string_view> named;
  for (const KeyBinding& binding : animationKeys()) {
    if (!binding.help.keys.empty()) named.push_back(binding.help.keys);
  }
  ASSERT_EQ(lines.size(), named.size() + 2);
  EXPECT_NE(lines[0].find("F1"), std::string::npos);
  const std::size_t column = lines[2].find_first_not_of(' ', named[0].size());
  for (std::size_t row = 0; row < named.size(); ++row) {
    const std::string& line = lines[row + 2];
    EXPECT_EQ(line.rfind(named[row], 0), 0u) << line;
    EXPECT_EQ(line.find_first_not_of(' ', named[row].size()), column) << line;
  }
}

// The hint that F1 shows the keys stays for the four seconds the README promises after the
// animation first starts, not again when it starts again.
TEST(Overlay, TheFirstHintShowsOnceForFourSeconds) {
  constexpr std::uint64_t kPromisedMs = 4000;
  std::ifstream readme(std::string(VV_SOURCE_DIR) + "/README.md");
  const std::string promise{std::istreambuf_iterator<char>(readme), {}};
  ASSERT_NE(promise.find("a hint over the picture says for four seconds"), std::string::npos);
  const Surface frame = patterned(640, 480);
  Overlay overlay;
  overlay.animationStarted(1000);
  EXPECT_NE(&overlay.over(frame, 1000), &frame);
  EXPECT_NE(&overlay.over(frame, 1000 + kPromisedMs - 1), &frame);
  EXPECT_EQ(&overlay.over(frame, 1000 + kPromisedMs), &frame);
  overlay.animationStarted(20000);
  EXPECT_EQ(&overlay.over(frame, 20000), &frame);
}

// The sine-fit panel shows in its box, with the resultant's fitted sine over the waveform
// grid, and nothing else of the frame changes: the frame itself keeps its pixels, and hidden,
// the frame is presented again. While it shows, the first hint makes way for it.
TEST(Overlay, TheSineFitShowsInItsBoxAndOverTheGridOnly) {
  const Surface frame = patterned(1280, 1024);
  const std::uint64_t before = digest::pictureDigest(frame);
  Overlay overlay;
  overlay.animationStarted(0);
  overlay.showSineFit(100);
  EXPECT_TRUE(overlay.sineFitShown());
  const Surface& shown = overlay.over(frame, 0);
  EXPECT_EQ(digest::pictureDigest(frame), before);
  const SineFit fit = fitTracedWaves(buildModel(100, 0.0));
  const ChartBox& box = kSineFitPanelBox;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const bool inBox =
          x >= box.left && x < box.left + box.width && y >= box.top && y < box.top + box.height;
      if (inBox || frame.at(x, y) == shown.at(x, y)) continue;
      // Outside the box only the fitted sine, near where it passes this row.
      const double step = 1.0 + static_cast<double>(y - yTraceOrigin) / traceRowStep;
      ASSERT_GE(step, 1.0) << x << "," << y;
      ASSERT_LE(step, kStepCount + 0.0) << x << "," << y;
      ASSERT_LE(std::abs(x - fittedSineAt(fit[TracedWave::kResultant], step)), 4.0)
          << x << "," << y;
    }
  }
  for (int x = box.left; x < box.left + box.width; ++x) ASSERT_EQ(shown.at(x, box.top), 15);

  overlay.showSineFit(std::nullopt);
  EXPECT_FALSE(overlay.sineFitShown());
  EXPECT_NE(&overlay.over(frame, 0), &frame) << "the hint again, while its time lasts";
  EXPECT_EQ(&overlay.over(frame, Overlay::kHintMs), &frame);
}

}  // namespace
}  // namespace vv
