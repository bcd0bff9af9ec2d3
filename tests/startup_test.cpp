/*
 * Checks two texts built from a desktop mode: the size line, compared byte for byte, and the note
 * on what a window cuts off, run through a table of window sizes, zooms and wordings.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

namespace vv {
namespace {

TEST(Startup, SizeLineIsDecimalTextsThenCrLf) {
  EXPECT_EQ(sizeLine({1920, 1080, 32, 60}), "1920=width x1080=height x32=depth\r\n");
  // The 33 visible characters plus CR and LF; the mode's fourth value, 60, adds nothing to the
  // text.
  EXPECT_EQ(sizeLine({1920, 1080, 32, 60}).size(), 35u);
  EXPECT_EQ(sizeLine({-1, 0, 8, 0}), "-1=width x0=height x8=depth\r\n");
}

// The composition covers 1280 x 1010 pixels; a smaller window (after the zoom) is told
// what it loses, once, in one line.
TEST(Startup, CutOffNoteSaysWhatASmallerWindowLoses) {
  struct Case {
    // The size is already in composition pixels, so zoom does not divide it again: 960x540 at zoom
    // 2 loses 1280 - 960 = 320 columns and 1010 - 540 = 470 rows.
    int w, h, zoom;
    const char* note;  // nullptr: the whole composition shows
    Wording wording = Wording::kCommandLine;
  };
  const Case cases[] = {
      {1920, 1080, 1, nullptr},
      {1280, 1010, 1, nullptr},
      {1366, 768, 1,
       "the window shows 1366x768 of the 1280x1010 pixels the composition covers: the bottom "
       "242 rows are cut off (--fit shows all)"},
      {1280, 1009, 1,
       "the window shows 1280x1009 of the 1280x1010 pixels the composition covers: the bottom "
       "1 row is cut off (--fit shows all)"},
      {800, 600, 1,
       "the window shows 800x600 of the 1280x1010 pixels the composition covers: the right 480 "
       "columns and the bottom 410 rows are cut off (fit=1 in the address shows all)",
       Wording::kAddress},
      {960, 540, 2,
       "at --zoom 2 the window shows 960x540 of the 1280x1010 pixels the composition covers: "
       "the right 320 columns and the bottom 470 rows are cut off (a smaller --zoom shows "
       "more)"},
  };
  for (const Case& c : cases) {
    const auto note = cutOffNote({c.w, c.h, 32, 60}, c.zoom, c.wording);
    // A null pointer cannot be compared as text, so full-view cases expect an empty optional
    // instead.
    if (c.note == nullptr) {
      EXPECT_EQ(note, std::nullopt) << c.w << "x" << c.h;
    } else {
      EXPECT_EQ(note, c.note);
    }
  }
}

}  // namespace
}  // namespace vv
