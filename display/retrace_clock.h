#pragma once

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace vv {

// The vertical retraces of a display that offers no wait for them, as a steady beat: one
// every periodMs milliseconds counted from `originMs`. A wait for "the next retrace" is a
// wait for the next beat, so a hold of n waits lasts n periods from one hold to the next,
// however long the drawing before it took (as long as that is less than a period), and a
// sleep that ended a little late does not push the later beats back.
//
// Since such a wait shows nothing, it can be put off: putOffWait only moves the time owed
// on by one beat, and the program sleeps until owedUntilMs() before the next thing the user
// can see or do (a new picture, a key poll, a prompt). A hold then costs one sleep, not one
// per retrace, and still ends on the same beat.
//
// Time is whole milliseconds (RetraceClock) or, where the display's period is no whole
// number of them, a floating-point count (a browser's clock). The beats owed are counted,
// so rounding never merges two waits into one beat.
template <typename Time, typename Period = Time>
class BasicRetraceClock {
 public:
  BasicRetraceClock(Time originMs, Period periodMs) : originMs_(originMs), periodMs_(periodMs) {
    assert(periodMs > 0);
  }

  Period periodMs() const { return periodMs_; }

  // The first beat strictly after `nowMs` (the origin itself when nowMs lies before it).
  Time nextAfter(Time nowMs) const { return beatTime(beatAfter(nowMs)); }

  // A wait for the next retrace, begun at `nowMs` and put off: it ends on the first beat
  // after nowMs or after the waits already owed, whichever is later.
  void putOffWait(Time nowMs) { owedBeat_ = std::max(beatAfter(nowMs), owedBeat_ + 1); }

  // When the waits put off so far end.
  Time owedUntilMs() const { return beatTime(owedBeat_); }

 private:
  // The number of the first beat after `nowMs`; the origin is beat 0.
  std::uint64_t beatAfter(Time nowMs) const {
    if (nowMs < originMs_) return 0;
    const auto period = static_cast<Time>(periodMs_);
    if constexpr (std::is_floating_point_v<Time>) {
      return static_cast<std::uint64_t>(std::floor((nowMs - originMs_) / period)) + 1;
    } else {
      return static_cast<std::uint64_t>((nowMs - originMs_) / period) + 1;
    }
  }

  Time beatTime(std::uint64_t beat) const {
    return originMs_ + static_cast<Time>(beat) * static_cast<Time>(periodMs_);
  }

  Time originMs_;
  Period periodMs_;
  std::uint64_t owedBeat_ = 0;  // waits owed end on this beat
};

using RetraceClock = BasicRetraceClock<std::uint64_t, int>;

}  // namespace vv
