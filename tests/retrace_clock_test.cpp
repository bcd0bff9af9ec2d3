#include "display/retrace_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Holds of 11 waits put off and then slept off (a millisecond late), with some drawing between
// them, each end 11 periods after the one before.
TEST(RetraceClock, HoldsOfPutOffWaitsLastElevenPeriods) {
  RetraceClock clock(0, 16);
  std::uint64_t now = 3;
  std::uint64_t previousHoldEnd = 0;
  for (int hold = 0; hold < 5; ++hold) {
    for (int retrace = 0; retrace < 11; ++retrace) clock.putOffWait(now);
    const std::uint64_t holdEnd = clock.owedUntilMs();
    if (hold > 0) {
      EXPECT_EQ(holdEnd - previousHoldEnd, 11u * 16u);
    }
    previousHoldEnd = holdEnd;
    now = holdEnd + 1 + 2;  // woke a millisecond late, then drew the next frame
  }
}

// A wait put off long after the last one owes just the next beat.
TEST(RetraceClock, AWaitAfterAPauseOwesOnlyTheNextBeat) {
  RetraceClock clock(0, 16);
  clock.putOffWait(5);
  EXPECT_EQ(clock.owedUntilMs(), 16u);
  clock.putOffWait(1000);
  EXPECT_EQ(clock.owedUntilMs(), 1008u);
}

// A browser's frames come 1000/60 ms apart: holds of 11, 22 and 88 waits put off, each begun
// on the beat the one before ended on (where the page's animation frame came), last exactly
// as many periods, and a wait begun just on an owed beat still owes the next one.
TEST(RetraceClock, CountsBeatsOfAFractionalPeriod) {
  constexpr double kPeriod = 1000.0 / 60;
  double holdStart = 5000.25;
  for (const int waits : {11, 22, 88}) {
    BasicRetraceClock<double> clock(holdStart, kPeriod);
    for (int wait = 0; wait < waits; ++wait) clock.putOffWait(holdStart + 0.5);
    EXPECT_NEAR(clock.owedUntilMs() - holdStart, waits * kPeriod, 1e-6) << waits << " waits";
    const double owed = clock.owedUntilMs();
    clock.putOffWait(owed);
    EXPECT_NEAR(clock.owedUntilMs() - owed, kPeriod, 1e-6);
    holdStart = clock.owedUntilMs();
  }
}

}  // namespace
}  // namespace vv
