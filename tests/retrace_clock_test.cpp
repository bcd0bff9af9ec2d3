#include "platform/retrace_clock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace vv {
namespace {

TEST(RetraceClock, TheNextBeatIsStrictlyLater) {
  const RetraceClock clock(1000, 16);
  const struct {
    std::uint64_t now;
    std::uint64_t next;
  } cases[] = {{500, 1000}, {1000, 1016}, {1001, 1016}, {1015, 1016}, {1016, 1032}, {1175, 1176}};
  for (const auto& c : cases) EXPECT_EQ(clock.nextAfter(c.now), c.next) << "now " << c.now;
}

// A hold of 11 waits begun some time after a beat ends 11 periods after the hold before, even
// when every wait wakes a millisecond late.
TEST(RetraceClock, HoldsLastElevenPeriodsFromHoldToHold) {
  const RetraceClock clock(0, 16);
  std::uint64_t now = 3;
  std::uint64_t previousHoldEnd = 0;
  for (int hold = 0; hold < 5; ++hold) {
    for (int retrace = 0; retrace < 11; ++retrace) now = clock.nextAfter(now) + 1;
    const std::uint64_t holdEnd = now - 1;
    if (hold > 0) {
      EXPECT_EQ(holdEnd - previousHoldEnd, 11u * 16u);
    }
    previousHoldEnd = holdEnd;
    now += 2;  // the drawing of the next frame
  }
}

}  // namespace
}  // namespace vv
