#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "animation/frame_loop.h"
#include "console/screen.h"
#include "model/model.h"

namespace vv {

// What a seek needs to show any frame of the run again at once: the screen and the frame
// loop's part of the run at the start of each crank turn, kept as the run reaches it, until
// the run comes back to a turn start it has been at (the traces complete, the counters round);
// from there on every frame repeats one of the turns kept. The screens are kept run-length
// coded, every kKeyTurns-th whole and the others as what changed since the turn before, a
// small part of their size, as little changes from one turn to the next.
class RunHistory {
 public:
  // Before each frame of the run (after the set-up for the first): keeps the screen and the
  // state at the start of a crank turn the run reaches for the first time.
  void keep(const Screen& screen, const FrameLoopState& state);

  // Puts `screen` and `state` where the run of `model` stood at the start of its frame `frame`
  // (counted from 1; no later than the start of the turn after the last one kept), exactly as
  // the run drew it: the run's counters, its screen and the frame's number, so that the next
  // frame drawn is frame `frame` of a fresh run. The frame count and the settings go on as
  // they were.
  void restore(Screen& screen, FrameLoopState& state, const Model& model, long frame) const;

  // The turns kept, and after how many turns the run repeats from where (0 until it is known).
  std::size_t turnsKept() const { return turns_.size(); }
  long repeatTurns() const { return repeatTurns_; }
  // The bytes the kept screens take.
  std::size_t bytesKept() const;

 private:
  static constexpr std::size_t kKeyTurns = 16;

  struct TurnStart {
    // Run-length coded: the pixels themselves at every kKeyTurns-th turn, else the pixels'
    // bits that changed since the turn before (the exclusive or).
    std::vector<std::uint8_t> coded;
    TextCursor cursor;
    FrameState frame;
    EchoState echo;
  };

  // Puts the pixels of turn `turn`'s start into `pixels`.
  void decodeTurn(std::size_t turn, std::span<ColourIndex> pixels) const;

  std::vector<TurnStart> turns_;
  std::vector<ColourIndex> lastKept_;  // the pixels of the last turn kept
  long repeatFrom_ = 0;                // the first turn of the repeating stretch
  long repeatTurns_ = 0;               // its length in turns, once the run came back to its start
};

}  // namespace vv
