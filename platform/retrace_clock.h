#pragma once

#include <cassert>
#include <cstdint>

namespace vv {

// The vertical retraces of a display that offers no wait for them, as a steady beat: one
// every periodMs milliseconds counted from `originMs`. Waiting for "the next retrace" means
// waiting for the next beat, so a hold of n waits lasts n periods from one hold to the next,
// however long the drawing before it took (as long as that is less than a period), and a
// wait that woke a little late does not push the later beats back.
class RetraceClock {
 public:
  RetraceClock(std::uint64_t originMs, int periodMs) : originMs_(originMs), periodMs_(periodMs) {
    assert(periodMs > 0);
  }

  int periodMs() const { return periodMs_; }

  // The first beat strictly after `nowMs` (the origin itself when nowMs lies before it).
  std::uint64_t nextAfter(std::uint64_t nowMs) const {
    if (nowMs < originMs_) return originMs_;
    const auto period = static_cast<std::uint64_t>(periodMs_);
    return originMs_ + ((nowMs - originMs_) / period + 1) * period;
  }

 private:
  std::uint64_t originMs_;
  int periodMs_;
};

}  // namespace vv
