#include "app/loop_keeper.h"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <new>
#include <stop_token>
#include <thread>
#include <utility>

#include "app/kept_loop.h"
#include "export/pictures_folder.h"

namespace vv {
namespace {

// The loop's thread yields to the frame loop's when both want a core: the holds keep their
// length on a busy machine. (On Linux a thread's nice value is its own.)
constexpr int kLoopThreadNice = 10;

}  // namespace

struct LoopKeeper::Making {
  std::int32_t Dist1 = 0;
  std::mutex guard;
  std::optional<Result<std::string>> outcome;  // set once, by the loop's thread, as it ends
  std::jthread thread;                         // last: joined before the rest goes

  bool ended() {
    const std::lock_guard lock(guard);
    return outcome.has_value();
  }
};

LoopKeeper::LoopKeeper(int width, int height, const Messages& messages)
    : width_(width), height_(height), messages_(messages) {}

// A loop still being made is called off: its jthread asks it to stop and joins as it goes.
LoopKeeper::~LoopKeeper() = default;

void LoopKeeper::makeLoop(const Model& model) {
  if (making_ && !making_->ended()) {
    messages_.note(loopStillMakingNote(making_->Dist1));
    return;
  }
  if (making_) report();
  // The folder is chosen here, on the frame loop's thread, as the s key chooses it.
  auto making = std::make_unique<Making>();
  making->Dist1 = model.Dist1;
  Making& handBack = *making;  // stays where it is while the unique_ptr moves
  making->thread = std::jthread([&handBack, model, width = width_, height = height_,
                                 folder = picturesFolder()](std::stop_token stop) {
    (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kLoopThreadNice);
    Result<std::string> outcome = failed("not enough memory to make the loop");
    try {
      outcome = saveSteadyLoopGif(model, width, height, folder,
                                  [&stop] { return stop.stop_requested(); });
    } catch (const std::bad_alloc&) {
    }
    const std::lock_guard lock(handBack.guard);
    handBack.outcome = std::move(outcome);
  });
  making_ = std::move(making);
  doneNote_.clear();
}

std::string LoopKeeper::loopStatus() {
  if (making_) {
    if (!making_->ended()) return kMakingLoopNote;
    report();
  }
  if (!doneNote_.empty() && std::chrono::steady_clock::now() >= doneNoteEnds_) doneNote_.clear();
  return doneNote_;
}

void LoopKeeper::stop() {
  if (!making_) return;
  making_->thread.request_stop();
  making_->thread.join();
  report();
}

void LoopKeeper::report() {
  if (making_->thread.joinable()) making_->thread.join();
  const Result<std::string> outcome = std::move(*making_->outcome);
  making_.reset();
  if (outcome) {
    messages_.note("saved the loop as " + *outcome);
    doneNote_ = "loop saved as " + std::filesystem::path(*outcome).filename().string();
  } else {
    messages_.note(outcome.failure().message);
    doneNote_ = "loop not saved";
  }
  doneNoteEnds_ = std::chrono::steady_clock::now() + kDoneNote;
}

}  // namespace vv
