// What a window shows over the picture: the key table on F1, the sine fit on a (as the run's
// layers) and the first hint, as panels placed in the shown picture at the screen's own pixels;
// of the sine fit, also the fitted sine over the grid, in a copy of the frame presented. The
// frame itself never changes.
#include "display/overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "analysis/sine_fit_panel.h"
#include "animation/sine_fit_view.h"
#include "console/headless_backend.h"
#include "model/build_model.h"
#include "raster/font8x8.h"
#include "scene/fitted_sine.h"
#include "tests/frame_digest.h"

namespace vv {
namespace {

// Where panels of 100 x 40 pixels go over a picture shown at (200, 0), 960 x 768.
TEST(Overlay, PanelsArePlacedInsideTheShownPicture) {
  const Surface panel(100, 40);
  const PixelRect picture{200, 0, 960, 768};
  const struct Case {
    const char* what;
    PictureLayer placed;
    int factor;
    PixelRect expected;
  } cases[] = {
      {"centred", {&panel}, 1, {630, 364, 100, 40}},
      {"centred, twice the size", {&panel}, 2, {580, 344, 200, 80}},
      {"at the top, inset",
       {&panel, PanelAlign::kCentre, PanelAlign::kStart, 0, 16},
       1,
       {630, 16, 100, 40}},
      {"inset in whole steps",
       {&panel, PanelAlign::kEnd, PanelAlign::kStart, 16, 16},
       2,
       {928, 32, 200, 80}},
      {"in the bottom-right corner",
       {&panel, PanelAlign::kEnd, PanelAlign::kEnd, 8, 8},
       1,
       {1052, 720, 100, 40}},
      {"from the top-left, inset each way",
       {&panel, PanelAlign::kStart, PanelAlign::kStart, 16, 40},
       1,
       {216, 40, 100, 40}},
      {"wider than the picture: from its left edge", {&panel}, 10, {200, 180, 1000, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(panelArea(c.placed, picture, c.factor), c.expected);
  }
  EXPECT_EQ(insideRect({200, 0, 1000, 400}, picture), (PixelRect{200, 0, 960, 400}));
  EXPECT_EQ(insideRect({0, 0, 10, 10}, picture), PixelRect{});
}

// The key table comes and goes with F1: a bordered panel whose text is the font's own
// pixels, white on blue, its title first.
TEST(Overlay, TheKeyTableIsAPanelOfTheFontsPixels) {
  Overlay overlay;
  EXPECT_TRUE(overlay.panelsAt(0).empty());
  overlay.showKeys(true);
  const auto panels = overlay.panelsAt(0);
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(panels[0].across, PanelAlign::kCentre);
  EXPECT_EQ(panels[0].down, PanelAlign::kCentre);
  const Surface& table = *panels[0].pixels;
  for (int x = 0; x < table.width(); ++x) {
    ASSERT_EQ(table.at(x, 0), 15);
    ASSERT_EQ(table.at(x, table.height() - 1), 15);
  }
  const std::string title = Overlay::keyTableLines(animationKeys())[0];
  for (std::size_t c = 0; c < title.size(); ++c) {
    const auto glyph = glyph8x8(static_cast<std::uint8_t>(title[c]));
    for (int row = 0; row < 8; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        const bool set = (glyph[static_cast<std::size_t>(row)] & (0x80 >> bit)) != 0;
        ASSERT_EQ(table.at(8 + static_cast<int>(c) * 8 + bit, 8 + row), set ? 15 : 1)
            << "character " << c << ", glyph row " << row;
      }
    }
  }
  overlay.showKeys(false);
  EXPECT_TRUE(overlay.panelsAt(0).empty());
}

// Whatever the window shows (the desktop divided by the zoom), the table is centred where it
// fits; where it does not, it starts at the picture's left or top edge, so that its title and
// the keys' column stay in sight. Its border is white all round.
TEST(Overlay, TheKeyTableShowsCentredInABorderedBoxOrFromTheEdge) {
  Overlay overlay;
  overlay.showKeys(true);
  const PictureLayer panel = overlay.panelsAt(0)[0];
  const Surface& table = *panel.pixels;
  for (int x = 0; x < table.width(); ++x) {
    ASSERT_EQ(table.at(x, 0), 15) << x;
    ASSERT_EQ(table.at(x, table.height() - 1), 15) << x;
  }
  for (int y = 0; y < table.height(); ++y) {
    ASSERT_EQ(table.at(0, y), 15) << y;
    ASSERT_EQ(table.at(table.width() - 1, y), 15) << y;
  }
  const std::pair<int, int> sizes[] = {{1280, 1024},
                                       {1920, 1080},
                                       {800, 600},
                                       {960, 540} /* 1920x1080 at zoom 2 */,
                                       {640, 360} /* at zoom 3 */,
                                       {480, 270} /* at zoom 4 */,
                                       {320, 200}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(::testing::Message() << width << "x" << height);
    const PixelRect picture{0, 0, width, height};
    const PixelRect box = panelArea(panel, picture, 1);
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
  }
}

// Shown at a whole factor, every panel pixel is a block of exactly its colour, also in a part
// that starts inside a block.
TEST(Overlay, APanelIsDrawnInWholeBlocks) {
  Surface panel(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) panel.at(x, y) = static_cast<ColourIndex>(10 * y + x);
  }
  PixelTable table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::uint32_t>(1000 + i);
  const PixelRect area{7, 4, 15, 9};  // at factor 3
  const PixelRect part{8, 6, 11, 7};
  std::vector<std::uint32_t> shown(static_cast<std::size_t>(part.width * part.height));
  renderPanel(panel, area, 3, part, table, shown.data(), static_cast<std::size_t>(part.width));
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      const int px = (part.x + x - area.x) / 3;
      const int py = (part.y + y - area.y) / 3;
      ASSERT_EQ(shown[static_cast<std::size_t>(y * part.width + x)], 1000u + 10 * py + px)
          << "(" << x << ", " << y << ")";
    }
  }
}

// One line per help row of the key table, under a title that says how to hide it, each
// starting with the keys of its row, their meanings in one column clear of the longest keys.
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
    EXPECT_EQ(line.at(named[row].size()), ' ') << "the keys run into their meaning: " << line;
    EXPECT_EQ(line.find_first_not_of(' ', named[row].size()), column) << line;
  }
}

// The hint that F1 shows the keys stays near the picture's top for the four seconds the README
// promises after the animation first starts, not again when it starts again; the key table
// takes its place while it shows.
TEST(Overlay, TheFirstHintShowsOnceForFourSeconds) {
  constexpr std::uint64_t kPromisedMs = 4000;
  std::ifstream readme(std::string(VV_SOURCE_DIR) + "/README.md");
  const std::string promise{std::istreambuf_iterator<char>(readme), {}};
  ASSERT_NE(promise.find("a hint over the picture says for four seconds"), std::string::npos);
  Overlay overlay;
  overlay.animationStarted(1000);
  ASSERT_EQ(overlay.panelsAt(1000).size(), 1u);
  EXPECT_EQ(overlay.panelsAt(1000)[0].down, PanelAlign::kStart);
  const Surface* hint = overlay.panelsAt(1000)[0].pixels;
  EXPECT_EQ(overlay.panelsAt(1000 + kPromisedMs - 1).size(), 1u);
  overlay.showKeys(true);
  ASSERT_EQ(overlay.panelsAt(1001).size(), 1u);
  EXPECT_NE(overlay.panelsAt(1001)[0].pixels, hint);
  overlay.showKeys(false);
  EXPECT_TRUE(overlay.panelsAt(1000 + kPromisedMs).empty());
  overlay.animationStarted(20000);
  EXPECT_TRUE(overlay.panelsAt(20000).empty());
}

Surface patterned(int width, int height) {
  Surface frame(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) frame.at(x, y) = static_cast<ColourIndex>((x / 7 + y) % 16);
  }
  return frame;
}

// A display that lays the run's layers with its overlay, as the window does.
class OverlayWindow : public HeadlessBackend {
 public:
  bool showLayers(std::span<const PictureLayer> layers) override {
    overlay.showRunLayers(layers);
    return true;
  }
  Overlay overlay;
};

// The sine fit (SineFitView, laid by the overlay) is a bordered panel near the picture's
// top-left, under the key table and in the first hint's place, drawn anew when a restart makes
// it follow another Dist1. The picture presented differs from the frame only along the
// resultant's fitted sine over the grid; the frame itself keeps its pixels, and once the panel
// is hidden the frame is presented again.
TEST(Overlay, TheSineFitIsAPanelAndASineOverTheGridOnly) {
  Surface frame = patterned(1280, 1024);
  const std::uint64_t before = digest::pictureDigest(frame);
  OverlayWindow window;
  Overlay& overlay = window.overlay;
  SineFitView view(frame.width(), frame.height());
  overlay.animationStarted(0);
  EXPECT_TRUE(view.show(window, buildModel(100, 0.0)));
  EXPECT_TRUE(view.shown());
  ASSERT_EQ(overlay.panelsAt(0).size(), 1u) << "the hint makes way";
  const PictureLayer panel = overlay.panelsAt(0)[0];
  EXPECT_EQ(panel.across, PanelAlign::kStart);
  EXPECT_EQ(panel.down, PanelAlign::kStart);
  EXPECT_GT(panel.insetAcross, 0);
  EXPECT_GT(panel.insetDown, 0);
  const Surface& pixels = *panel.pixels;
  ASSERT_EQ(pixels.width(), kSineFitPanelWidth);
  // Two cells in from the picture's left and five down, clear of the title bar and of the
  // grid, at whatever whole factor the picture shows; from the edge where it does not fit.
  const struct Place {
    PixelRect picture;
    int factor;
    PixelRect expected;
  } places[] = {
      {{0, 0, 1280, 1024}, 1, {16, 40, 600, 512}},
      {{100, 50, 2560, 2048}, 2, {132, 130, 1200, 1024}},
      {{7, 0, 3840, 3072}, 3, {55, 120, 1800, 1536}},
      {{0, 0, 800, 600}, 1, {16, 40, 600, 512}},
      {{0, 0, 600, 540}, 1, {0, 28, 600, 512}},
  };
  for (const Place& place : places) {
    EXPECT_EQ(panelArea(panel, place.picture, place.factor), place.expected)
        << "at factor " << place.factor;
  }
  for (int x = 0; x < pixels.width(); ++x) ASSERT_EQ(pixels.at(x, 0), 15) << x;

  const Surface& shown = overlay.pictureOf(frame);
  EXPECT_EQ(digest::pictureDigest(frame), before);
  const SineFit fit = fitTracedWaves(buildModel(100, 0.0));
  int changed = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      if (frame.at(x, y) == shown.at(x, y)) continue;
      ++changed;
      // Only the fitted sine, near where it passes this row.
      const double step = 1.0 + static_cast<double>(y - yTraceOrigin) / traceRowStep;
      ASSERT_GE(step, 1.0) << x << "," << y;
      ASSERT_LE(step, kStepCount + 0.0) << x << "," << y;
      ASSERT_LE(std::abs(x - fittedSineAt(fit[TracedWave::kResultant], step)), 4.0)
          << x << "," << y;
    }
  }
  EXPECT_GT(changed, 2 * (kStepCount - 1) * traceRowStep / 2) << "a curve down the grid";
  // Exactly the fitted sine drawn over the frame, as the page lays it too.
  Surface drawnOver = frame;
  drawFittedSine(drawnOver, fit[TracedWave::kResultant]);
  EXPECT_TRUE(shown == drawnOver);
  // The next frame drawn shows through.
  frame.at(3, 3) = static_cast<ColourIndex>(frame.at(3, 3) + 1);
  EXPECT_EQ(overlay.pictureOf(frame).at(3, 3), frame.at(3, 3));

  // Following a restart, the panel's pixels are drawn anew where they were, so that a display
  // sees they changed; the key table shows over the panel.
  const Surface before100 = pixels;
  const std::uint64_t revision = pixels.revision();
  EXPECT_TRUE(view.show(window, buildModel(-120, 0.0)));
  overlay.showKeys(true);
  const auto both = overlay.panelsAt(0);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].pixels, &pixels);
  EXPECT_NE(both[1].pixels, &pixels);
  EXPECT_NE(pixels.revision(), revision);
  EXPECT_FALSE(pixels == before100) << "the figures of -120";
  overlay.showKeys(false);

  view.hide(window);
  EXPECT_FALSE(view.shown());
  EXPECT_FALSE(overlay.runLayersShown());
  EXPECT_EQ(&overlay.pictureOf(frame), &frame);
  EXPECT_EQ(overlay.panelsAt(0).size(), 1u) << "the hint again, while its time lasts";
  EXPECT_TRUE(overlay.panelsAt(Overlay::kHintMs).empty());
}

// A display that lays the fitted sine alone over the picture takes fittedSineArea of it: the
// smallest rectangle holding every pixel drawn, for Dist1 across the range and its two ends.
TEST(Overlay, TheFittedSineLiesExactlyInItsArea) {
  for (const std::int32_t Dist1 : {-123, -120, -37, 0, 1, 55, 100, 123}) {
    const WaveFit resultant = fitTracedWaves(buildModel(Dist1, 0.0))[TracedWave::kResultant];
    Surface picture(1280, 1024);
    drawFittedSine(picture, resultant);
    int left = picture.width();
    int top = picture.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.at(x, y) == 0) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
    EXPECT_EQ(fittedSineArea(resultant), (PixelRect{left, top, right - left + 1, bottom - top + 1}))
        << "Dist1 " << Dist1;
  }
}

}  // namespace
}  // namespace vv
