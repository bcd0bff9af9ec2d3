#pragma once

#include <cstdint>

#include "display/retrace_clock.h"

namespace vv {

// How long the program may go on without handing control back to the display (the window
// system, the browser): retrace waits are put off at most this far ahead, and a program that
// draws for longer than that between its waits gets a retrace wait before its next picture or
// key poll all the same. Longer than a hold at 50 Hz and up.
inline constexpr int kHandBackMs = 250;

// When a picture handed to the display reaches the screen.
enum class PictureShows {
  kAtOnce,         // a window's pixels: as soon as they are sent
  kAtNextRetrace,  // a browser's canvas: with the next animation frame
};

// The holds of a display that offers no real wait for the vertical retrace: the retraces
// waited for are beats of a BasicRetraceClock, counted and put off, and slept off only
// before the next thing the user can see or do (a new picture, a key poll, a prompt). A hold
// of n waits then lasts n retraces and, within kHandBackMs, costs one sleep at most.
//
// The display lends its clock and its sleeps to each call, as an object with
//   Time nowMs();                          its clock
//   Period periodMs();                     the time from one retrace to the next
//   Time waitForRetrace(Time owedUntilMs); sleeps until a picture sent after it shows no
//                                          earlier than owedUntilMs, then gathers events;
//                                          returns the retrace at which such a picture shows
//   void sleepUntil(Time untilMs);         a long hold: sleeps until then (or until a key),
//                                          showing nothing, then gathers events
template <typename Time, typename Period = Time>
class BasicPacer {
 public:
  // Beats from `nowMs` on, every `periodMs`; control counts as handed back at nowMs.
  BasicPacer(Time nowMs, Period periodMs, PictureShows shows)
      : clock_(nowMs, periodMs), handedBackAtMs_(nowMs), shows_(shows) {}

  // When the retrace waits put off so far end.
  Time owedUntilMs() const { return clock_.owedUntilMs(); }

  // The first retrace strictly after `nowMs`.
  Time nextRetraceAfter(Time nowMs) const { return clock_.nextAfter(nowMs); }

  // A retrace wait begun at `calledAtMs`, put off: it ends on the next beat after the call or
  // after the waits owed, whichever is later. When the waits owed already run more than
  // kHandBackMs ahead, they are slept off first, so that a caller that only ever waits still
  // lets the display answer.
  template <typename Display>
  void putOffWait(Display& display, Time calledAtMs) {
    const Time owedUntil = clock_.owedUntilMs();
    if (owedUntil > display.nowMs() + static_cast<Time>(kHandBackMs)) {
      display.sleepUntil(owedUntil);
      handedBackAtMs_ = display.nowMs();
    }
    clock_.putOffWait(calledAtMs);
  }

  // Before a new picture, a key poll or a prompt: waits for the retraces owed when a picture
  // sent now would show before they end, or when control was last handed back kHandBackMs
  // ago or more. Counts the beats on from the retrace that wait ended at. Returns true when
  // it waited (and the display gathered its events).
  template <typename Display>
  bool settle(Display& display) {
    const Time owedUntil = clock_.owedUntilMs();
    const Time now = display.nowMs();
    const Time showsAt = shows_ == PictureShows::kAtOnce ? now : clock_.nextAfter(now);
    if (showsAt >= owedUntil && now - handedBackAtMs_ < static_cast<Time>(kHandBackMs)) {
      return false;
    }
    const Time retrace = display.waitForRetrace(owedUntil);
    clock_ = BasicRetraceClock<Time, Period>(retrace, display.periodMs());
    handedBackAtMs_ = display.nowMs();
    return true;
  }

  // The display had control until `nowMs` (it waited for a key, say).
  void handedBack(Time nowMs) { handedBackAtMs_ = nowMs; }

 private:
  BasicRetraceClock<Time, Period> clock_;
  Time handedBackAtMs_;
  PictureShows shows_;
};

using Pacer = BasicPacer<std::uint64_t, int>;

}  // namespace vv
