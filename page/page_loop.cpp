#include "page/page_loop.h"

#include <string>

#include "app/run_outputs.h"
#include "app/steady_loop_notes.h"
#include "base/message.h"

// The page side, in page_host.js.
extern "C" {
void vv_page_set_loop_states(int idle, int making, int downloaded, int failed);
void vv_page_make_loop(int dist1, int width, int height, double ovalAspect, const char* fileName);
void vv_page_stop_loop();
int vv_page_loop_state();
}

namespace vv {
namespace {

// What became of the loop the worker was last asked for, as the page is told to number it.
enum class PageLoopState {
  kIdle,        // no loop asked for yet
  kMaking,      // the worker makes the loop
  kDownloaded,  // the last loop is offered as a download
  kFailed,      // the last loop was not made
};

PageLoopState pageLoopState() {
  return static_cast<PageLoopState>(vv_page_loop_state());
}

class PageLoop final : public SteadyLoopJob {
 public:
  PageLoop(const Model& model, int width, int height)
      : Dist1_(model.Dist1), fileName_(keptLoopName(model.Dist1)) {
    vv_page_set_loop_states(
        static_cast<int>(PageLoopState::kIdle), static_cast<int>(PageLoopState::kMaking),
        static_cast<int>(PageLoopState::kDownloaded), static_cast<int>(PageLoopState::kFailed));
    vv_page_make_loop(model.Dist1, width, height, model.ovalAspect, fileName_.c_str());
  }

  bool ended() override { return calledOff_ || pageLoopState() != PageLoopState::kMaking; }

  // A loop still being made goes with the page's worker.
  void stop() override {
    if (ended()) return;
    vv_page_stop_loop();
    calledOff_ = true;
  }

  Result<KeptSteadyLoop> outcome() override {
    if (calledOff_) return failed(loopNotFinishedNote(Dist1_));
    if (pageLoopState() == PageLoopState::kDownloaded) {
      return KeptSteadyLoop{"downloaded", fileName_, fileName_};
    }
    return failed(message("the picture of Dist1 ", Dist1_, " gave no loop; no loop saved"));
  }

 private:
  std::int32_t Dist1_;
  std::string fileName_;
  bool calledOff_ = false;
};

}  // namespace

std::unique_ptr<SteadyLoopJob> startPageLoop(const Model& model, int width, int height) {
  return std::make_unique<PageLoop>(model, width, height);
}

}  // namespace vv
