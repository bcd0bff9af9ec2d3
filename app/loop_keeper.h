#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "animation/frame_loop.h"
#include "app/messages.h"
#include "base/message.h"
#include "model/model.h"

namespace vv {

// What the title says while a loop is made.
inline constexpr const char* kMakingLoopNote = "making the loop";

// The note for an r while the loop of Dist1 is still being made.
inline std::string loopStillMakingNote(std::int32_t Dist1) {
  return message("the loop of Dist1 ", Dist1, " is still being made; r ignored");
}

// The note for a loop called off before it was complete.
inline std::string loopNotFinishedNote(std::int32_t Dist1) {
  return message("the loop of Dist1 ", Dist1, " was not finished; nothing saved");
}

// The loops the r key keeps: each made by saveSteadyLoopGif on a thread of its own, beside
// the frame loop, into the user's pictures folder, one at a time (in the browser page, by
// the page's worker and downloaded: page_loop_keeper.cpp). The frame loop's thread
// asks for them (makeLoop), follows them (loopStatus) and hears on it what became of them:
// every note goes to standard error from that thread, never from the loop's own.
//
// The title says "making the loop" while one is made, then for kDoneNote where it went.
// An r while one is made is ignored with a note. stop() (and the destructor) calls off a
// loop still being made and waits for its thread: nothing of it is left in the folder.
class LoopKeeper final : public LoopMaker {
 public:
  static constexpr std::chrono::milliseconds kDoneNote{5000};

  // For runs laid out for a width x height desktop; notes go to `messages`.
  LoopKeeper(int width, int height, const Messages& messages);
  ~LoopKeeper() override;

  LoopKeeper(const LoopKeeper&) = delete;
  LoopKeeper& operator=(const LoopKeeper&) = delete;

  void makeLoop(const Model& model) override;
  std::string loopStatus() override;

  // The run has ended: calls off the loop being made, if any, waits for its thread and says
  // what became of it (a loop complete by then is saved).
  void stop();

 private:
  struct Making;  // the thread and what it hands back

  // Says what became of the loop whose thread has ended, and forgets it.
  void report();

  int width_;
  int height_;
  const Messages& messages_;
  std::unique_ptr<Making> making_;
  std::string doneNote_;  // where the last loop went, for the title
  std::chrono::steady_clock::time_point doneNoteEnds_;
};

}  // namespace vv
