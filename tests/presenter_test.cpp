/*
 * Steps a Presenter through changes of picture, caret and panels and checks that it sends what
 * differs from its previous presentation, and nothing when nothing differs. The first two tests
 * run one presenter through a table of steps, so each expectation rests on the state the earlier
 * steps left, and reordering steps changes the results. The last test checks the caret's blink as
 * a function of the elapsed time alone, without a clock.
 */
#include "display/presenter.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vv {
namespace {

// What one presentation sends, as plain values.
struct Sent {
  bool whole = false;
  std::vector<PixelRect> changed;
  // The place of the previous caret's underline, to be shown again from the picture; empty when no
  // old caret has to be wiped.
  PixelRect uncovered;
  bool caretToDraw = false;

  friend bool operator==(const Sent&, const Sent&) = default;
};

// Copies a presentation into plain values that EXPECT_EQ can compare whole. An empty result means
// the presenter had nothing to send.
std::optional<Sent> sent(Presenter& presenter, const Surface& picture, std::optional<Caret> caret) {
  const auto presentation = presenter.present(picture, caret);
  if (!presentation) return std::nullopt;
  return Sent{presentation->whole,
              {presentation->changed.begin(), presentation->changed.end()},
              presentation->uncovered,
              presentation->caretToDraw};
}

// A 36 x 24 picture (4.5 x 3 text cells) shown in steps; each step's caret and drawing, and what
// the display must be sent for it. The caret's underline is the bottom two rows of its cell.
TEST(Presenter, SendsWhatChangedOfThePictureAndTheCaret) {
  constexpr Caret kFirst{1, 1};
  constexpr Caret kSecond{2, 3};
  const struct Step {
    const char* what;
    std::optional<Caret> caret;
    bool draw;  // a pixel of the first tile changes
    bool repaint;
    std::optional<Sent> expected;
  } steps[] = {
      {"nothing new", std::nullopt, false, false, std::nullopt},
      {"the caret appears", kFirst, false, false, Sent{false, {}, {}, true}},
      {"the same caret", kFirst, false, false, std::nullopt},
      {"new pixels under it: drawn again", kFirst, true, false,
       Sent{false, {{0, 0, 16, 16}}, {}, true}},
      {"it moves: its old place uncovered", kSecond, false, false,
       Sent{false, {}, {0, 6, 8, 2}, true}},
      {"it blinks off", std::nullopt, false, false, Sent{false, {}, {16, 14, 8, 2}, false}},
      {"new pixels, no caret", std::nullopt, true, false, Sent{false, {{0, 0, 16, 16}}, {}, false}},
      {"the display lost its picture", kSecond, false, true, Sent{true, {}, {}, true}},
      {"a caret across the picture's edge", Caret{3, 5}, false, false,
       Sent{false, {}, {16, 14, 8, 2}, true}},
      {"it goes: only its part inside comes back", std::nullopt, false, false,
       Sent{false, {}, {32, 22, 4, 2}, false}},
  };
  // The caret at row 3, column 5 starts at x = (5 - 1) * 8 = 32, so 4 of its 8 columns lie inside
  // the width of 36. Its underline starts at y = 2 * 8 + 6 = 22, which gives the last step's {32,
  // 22, 4, 2}.
  Surface picture(36, 24);
  Presenter presenter(36, 24);
  ColourIndex colour = 0;
  for (const Step& step : steps) {
    // The colour rises with each drawing step, so the pixel really differs from what was last
    // presented.
    if (step.draw) picture.at(3, 3) = ++colour;
    if (step.repaint) presenter.repaint();
    EXPECT_EQ(sent(presenter, picture, step.caret), step.expected) << step.what;
  }
}

// Panels over an unchanged picture are presented when they come, go, move or are drawn anew,
// and not again while they stay as they were.
TEST(Presenter, PresentsPanelsThatCameWentOrChanged) {
  const Surface picture(64, 48);
  Surface table(16, 8, 1);
  Presenter presenter(64, 48);
  // Gets the first whole presentation out of the way, so that the steps below react to panels
  // alone.
  presenter.repaint();
  ASSERT_TRUE(presenter.present(picture, std::nullopt));
  const PictureLayer centred{&table};
  const PictureLayer atTop{&table, PanelAlign::kCentre, PanelAlign::kStart, 0, 16};
  const struct Step {
    const char* what;
    std::vector<PictureLayer> panels;
    bool redraw;
    bool presented;
  } steps[] = {
      {"none, as before", {}, false, false},
      {"one comes", {centred}, false, true},
      {"it stays", {centred}, false, false},
      {"it moves", {atTop}, false, true},
      {"its pixels are drawn anew", {atTop}, true, true},
      {"it goes", {}, false, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // The layer keeps pointing at the same table in the same place; the change is in its pixels
    // alone, and the presenter must still notice it.
    if (step.redraw) table.at(1, 1) = 15;
    const auto presentation = presenter.present(picture, std::nullopt, step.panels);
    ASSERT_EQ(presentation.has_value(), step.presented);
    if (!presentation) continue;
    EXPECT_TRUE(presentation->panelsChanged);
    EXPECT_TRUE(presentation->changed.empty());
    EXPECT_EQ(presentation->panels.size(), step.panels.size());
  }
}

TEST(Presenter, CaretBlinksOnFromTheStartOfAWait) {
  constexpr Caret kCaret{3, 7};
  const struct {
    std::uint64_t elapsedMs;
    bool on;
    std::uint32_t msToBlink;
  } cases[] = {{0, true, 500},  {499, true, 1},    {500, false, 500},
               {999, false, 1}, {1000, true, 500}, {1250, true, 250}};
  for (const auto& c : cases) {
    const CaretBlink blink = caretBlinkAt(kCaret, c.elapsedMs);
    EXPECT_EQ(blink.shown.has_value(), c.on) << c.elapsedMs << " ms";
    EXPECT_EQ(blink.msToBlink, c.msToBlink) << c.elapsedMs << " ms";
  }
  EXPECT_FALSE(caretBlinkAt(std::nullopt, 0).shown);
}

}  // namespace
}  // namespace vv
