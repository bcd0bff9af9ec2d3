// Erasing by redrawing relies on this: any line, box, ellipse or text drawn again with the
// same arguments in another colour covers exactly the pixels of the first drawing.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "raster/draw.h"

namespace vv {
namespace {

// Draws the arguments of each trial from one generator with a fixed seed, so each draw depends on
// those before it: adding, removing or reordering a call changes the trials that follow.
class RandomArguments {
 public:
  explicit RandomArguments(std::uint32_t seed) : rng_(seed) {}

  // n must be above zero; the result runs from 0 to n - 1.
  int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

  // Mostly near the surface (in quarter pixels, halves included), sometimes far away or
  // not finite.
  float coordinate(int extent) {
    switch (below(20)) {
      case 0:
        return std::numeric_limits<float>::infinity();
      case 1:
        return -1e9f;
      case 2:
        return std::nanf("");
      default:
        // For an extent of 50, below gives 0 to 439, so the result runs from -30 to 79.75: about
        // thirty pixels beyond the surface on either side.
        return static_cast<float>(below(4 * (extent + 60)) - 4 * 30) / 4.0f;
    }
  }

  PointF point(const Surface& s) { return {coordinate(s.width()), coordinate(s.height())}; }

  float radius() { return below(10) == 0 ? 1e30f : static_cast<float>(below(160)) / 4.0f; }

  float aspect() {
    constexpr float kAspects[] = {0.0f, 1.0f, 0.75f, 1.5f, 2.5f, 0.3f, -1.0f};
    return kAspects[below(7)];
  }

  // Zero to six characters of any byte value, so the empty string, NUL and bytes above 127 can all
  // come up.
  std::string text() {
    std::string t(static_cast<std::size_t>(below(7)), ' ');
    for (char& c : t) c = static_cast<char>(below(256));
    return t;
  }

  std::uint16_t mask() { return below(3) == 0 ? 0xFFFF : static_cast<std::uint16_t>(rng_()); }

 private:
  std::mt19937 rng_;
};

TEST(RedrawProperty, DrawingAgainInAnotherColourCoversExactlyTheSamePixels) {
  RandomArguments random(20240611);
  const char* const kNames[] = {"drawLine", "drawBox", "fillBox", "drawCircle", "drawText"};
  for (int trial = 0; trial < 3000; ++trial) {
    Surface first(1 + random.below(50), 1 + random.below(40));
    // The background holds only colours 5 to 7, so after the first drawing a 1 marks a pixel it
    // covered.
    for (ColourIndex& p : first.pixels()) p = static_cast<ColourIndex>(5 + random.below(3));
    const int kind = trial % 5;
    std::function<void(Surface&, ColourIndex)> draw;
    switch (kind) {
      case 0:
        // The captures draw the random arguments once, when the lambda is made, so both calls of
        // draw use identical ones.
        draw = [a = random.point(first), b = random.point(first), m = random.mask()](
                   Surface& s, ColourIndex c) { drawLine(s, a, b, c, m); };
        break;
      case 1:
        draw = [a = random.point(first), b = random.point(first)](Surface& s, ColourIndex c) {
          drawBox(s, a, b, c);
        };
        break;
      case 2:
        draw = [a = random.point(first), b = random.point(first)](Surface& s, ColourIndex c) {
          fillBox(s, a, b, c);
        };
        break;
      case 3:
        draw = [p = random.point(first), r = random.radius(), a = random.aspect()](
                   Surface& s, ColourIndex c) { drawCircle(s, p, r, c, a); };
        break;
      default:
        draw = [p = random.point(first), t = random.text()](Surface& s, ColourIndex c) {
          drawText(s, p, t, c);
        };
        break;
    }
    draw(first, 1);
    // Copied after the first drawing, so the second goes over it while first stays as the
    // reference.
    Surface second = first;
    draw(second, 2);
    for (int y = 0; y < first.height(); ++y) {
      for (int x = 0; x < first.width(); ++x) {
        // A pixel the second drawing misses stays 1 where 2 is expected; one it adds turns 2 where
        // a background colour is expected.
        const ColourIndex expected = first.at(x, y) == 1 ? 2 : first.at(x, y);
        ASSERT_EQ(second.at(x, y), expected)
            << kNames[kind] << ", trial " << trial << ", pixel (" << x << ", " << y << ")";
      }
    }
  }
}

}  // namespace
}  // namespace vv
