#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>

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
class RetraceClock {
 public:
  RetraceClock(std::uint64_t originMs, int periodMs)
      : originMs_(originMs), periodMs_(periodMs), owedUntilMs_(originMs) {
    assert(periodMs > 0);
  }

  int periodMs() const { return periodMs_; }

  // The first beat strictly after `nowMs` (the origin itself when nowMs lies before it).
  std::uint64_t nextAfter(std::uint64_t nowMs) const {
    if (nowMs < originMs_) return originMs_;
    const auto period = static_cast<std::uint64_t>(periodMs_);
    return originMs_ + ((nowMs - originMs_) / period + 1) * period;
  }

  // A wait for the next retrace, begun at `nowMs` and put off: it ends on the first beat
  // after nowMs or after the waits already owed, whichever is later.
  void putOffWait(std::uint64_t nowMs) { owedUntilMs_ = nextAfter(std::max(nowMs, owedUntilMs_)); }

  // When the waits put off so far end.
  std::uint64_t owedUntilMs() const { return owedUntilMs_; }

 private:
  std::uint64_t originMs_;
  int periodMs_;
  std::uint64_t owedUntilMs_;
};

}  // namespace vv
