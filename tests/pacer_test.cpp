#include "display/pacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vv {
namespace {

// A display on a clock that moves only when the program works or sleeps. Like a window it
// shows a picture as soon as it gets it; like a page, with the animation frame before the
// retrace it shows at.
template <typename Time, typename Period>
struct FakeDisplay {
  struct Sleep {
    Time from;
    Time to;
  };

  PictureShows shows;
  Period period;
  Time now = 0;
  std::vector<Sleep> sleeps{};

  Time nowMs() const { return now; }
  Period periodMs() const { return period; }
  Time waitForRetrace(Time owedUntilMs) {
    const Time wakeAt = shows == PictureShows::kAtOnce ? owedUntilMs : owedUntilMs - period;
    sleepUntil(wakeAt);
    return std::max(owedUntilMs, now);
  }
  void sleepUntil(Time untilMs) {
    sleeps.push_back({now, std::max(now, untilMs)});
    now = std::max(now, untilMs);
  }
};

// Frames of `waits` retrace waits each, after drawingMs of drawing, with the picture shown
// after each hold: each picture shows `waits` retraces after the one before, however the
// holds were slept off; a hold within kHandBackMs costs one sleep at most, and no sleep is much
// longer.
template <typename Time, typename Period>
void checkHolds(PictureShows shows, Period period, int waits, Time drawingMs) {
  FakeDisplay<Time, Period> display{shows, period, 1000};
  BasicPacer<Time, Period> pacer(display.now, period, shows);
  std::vector<Time> shownAt;
  for (int frame = 0; frame < 6; ++frame) {
    display.now += drawingMs;
    display.sleeps.clear();
    for (int wait = 0; wait < waits; ++wait) pacer.putOffWait(display, display.now);
    pacer.settle(display);  // before the next picture
    shownAt.push_back(shows == PictureShows::kAtOnce ? display.now
                                                     : pacer.nextRetraceAfter(display.now));
    // Nothing owed any more: the next look at the display does not wait.
    EXPECT_FALSE(pacer.settle(display));

    if (waits * static_cast<double>(period) <= kHandBackMs) {
      EXPECT_LE(display.sleeps.size(), 1u);
    }
    for (const auto& sleep : display.sleeps) {
      EXPECT_LE(static_cast<double>(sleep.to - sleep.from), kHandBackMs + 2.0 * period);
    }
  }
  for (std::size_t frame = 1; frame < shownAt.size(); ++frame) {
    EXPECT_NEAR(static_cast<double>(shownAt[frame] - shownAt[frame - 1]),
                waits * static_cast<double>(period), 1e-6)
        << "frame " << frame;
  }
}

TEST(Pacer, HoldsLastTheirRetracesAndEndBeforeTheNextPicture) {
  const struct {
    PictureShows shows;
    int waits;
  } cases[] = {{PictureShows::kAtOnce, 1},         {PictureShows::kAtOnce, 11},
               {PictureShows::kAtOnce, 88},        {PictureShows::kAtNextRetrace, 1},
               {PictureShows::kAtNextRetrace, 11}, {PictureShows::kAtNextRetrace, 88}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.waits << " waits, shown "
                 << (c.shows == PictureShows::kAtOnce ? "at once" : "at the next retrace"));
    checkHolds<std::uint64_t, int>(c.shows, 16, c.waits, 3);
    checkHolds<double, double>(c.shows, 1000.0 / 60, c.waits, 2.5);
  }
}

// A caller that only ever waits (a hold of 88 retraces, nothing drawn) is handed back to
// the display before the waits owed run more than kHandBackMs ahead; one that draws for
// longer than kHandBackMs without a wait still hands control back before its next picture.
TEST(Pacer, HandsControlBackAtLeastEveryQuarterSecond) {
  FakeDisplay<std::uint64_t, int> display{PictureShows::kAtOnce, 16, 0};
  Pacer pacer(0, 16, PictureShows::kAtOnce);
  for (int wait = 0; wait < 88; ++wait) {
    pacer.putOffWait(display, display.now);
    EXPECT_LE(pacer.owedUntilMs(), display.now + kHandBackMs + 16) << "wait " << wait;
  }
  EXPECT_GE(display.sleeps.size(), 5u);
  EXPECT_TRUE(pacer.settle(display));
  EXPECT_EQ(display.now, 88u * 16u);

  display.sleeps.clear();
  display.now += kHandBackMs - 1;
  EXPECT_FALSE(pacer.settle(display));
  display.now += 1;
  EXPECT_TRUE(pacer.settle(display));
  ASSERT_EQ(display.sleeps.size(), 1u);
  EXPECT_EQ(display.sleeps[0].to, display.sleeps[0].from) << "nothing was owed";
  // A wait for a key handed control back too.
  display.now += kHandBackMs - 1;
  pacer.handedBack(display.now);
  display.now += kHandBackMs - 1;
  EXPECT_FALSE(pacer.settle(display));
}

}  // namespace
}  // namespace vv
