// What a window shows over the picture: the key table on F1 and the first hint, as panels of
// 8x8 text placed in the shown picture at the screen's own pixels.
#include "display/overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raster/font8x8.h"

namespace vv {
namespace {

// Where panels of 100 x 40 pixels go over a picture shown at (200, 0), 960 x 768.
TEST(Overlay, PanelsArePlacedInsideTheShownPicture) {
  const Surface panel(100, 40);
  const PixelRect picture{200, 0, 960, 768};
  const struct Case {
    const char* what;
    OverlayPanel placed;
    int factor;
    PixelRect expected;
  } cases[] = {
      {"centred", {&panel}, 1, {630, 364, 100, 40}},
      {"centred, twice the size", {&panel}, 2, {580, 344, 200, 80}},
      {"at the top, inset",
       {&panel, PanelAlign::kCentre, PanelAlign::kStart, 16},
       1,
       {630, 16, 100, 40}},
      {"inset in whole steps",
       {&panel, PanelAlign::kEnd, PanelAlign::kStart, 16},
       2,
       {928, 32, 200, 80}},
      {"in the bottom-right corner",
       {&panel, PanelAlign::kEnd, PanelAlign::kEnd, 8},
       1,
       {1052, 720, 100, 40}},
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

// The hint that F1 shows the keys stays near the picture's top for a few seconds after the
// animation first starts, not again when it starts again; the key table takes its place
// while it shows.
TEST(Overlay, TheFirstHintShowsOnceForAFewSeconds) {
  Overlay overlay;
  overlay.animationStarted(1000);
  ASSERT_EQ(overlay.panelsAt(1000).size(), 1u);
  EXPECT_EQ(overlay.panelsAt(1000)[0].down, PanelAlign::kStart);
  const Surface* hint = overlay.panelsAt(1000)[0].pixels;
  EXPECT_EQ(overlay.panelsAt(1000 + Overlay::kHintMs - 1).size(), 1u);
  overlay.showKeys(true);
  ASSERT_EQ(overlay.panelsAt(1001).size(), 1u);
  EXPECT_NE(overlay.panelsAt(1001)[0].pixels, hint);
  overlay.showKeys(false);
  EXPECT_LE(Overlay::kHintMs, 5000u);
  EXPECT_TRUE(overlay.panelsAt(1000 + Overlay::kHintMs).empty());
  overlay.animationStarted(20000);
  EXPECT_TRUE(overlay.panelsAt(20000).empty());
}

}  // namespace
}  // namespace vv
