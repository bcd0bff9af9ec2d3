#include "native/steady_loop_thread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <mutex>
#include <new>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>

#include "native/steady_loop_file.h"

namespace vv {
namespace {

// The loop's thread yields to the frame loop's when both want a core: the holds keep their
// length on a busy machine. (On Linux a thread's nice value is its own.)
constexpr int kLoopThreadNice = 10;

class SteadyLoopThread final : public SteadyLoopJob {
 public:
  SteadyLoopThread(const Model& model, int width, int height, std::filesystem::path folder)
      : thread_([this, model, width, height, folder = std::move(folder)](std::stop_token stop) {
          (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kLoopThreadNice);
          Result<std::string> saved = failed("not enough memory to make the loop");
          try {
            saved = saveSteadyLoopGif(model, width, height, folder,
                                      [&stop] { return stop.stop_requested(); });
          } catch (const std::bad_alloc&) {
          }
          const std::lock_guard lock(guard_);
          saved_ = std::move(saved);
        }) {}

  bool ended() override {
    const std::lock_guard lock(guard_);
    return saved_.has_value();
  }

  void stop() override {
    if (!thread_.joinable()) return;
    thread_.request_stop();
    thread_.join();
  }

  Result<KeptSteadyLoop> outcome() override {
    if (thread_.joinable()) thread_.join();
    if (!*saved_) return saved_->failure();
    const std::string& path = **saved_;
    return KeptSteadyLoop{"saved", path, std::filesystem::path(path).filename().string()};
  }

 private:
  std::mutex guard_;
  std::optional<Result<std::string>> saved_;  // set once, by the thread, as it ends
  std::jthread thread_;                       // last: joined (and asked to stop) first
};

}  // namespace

std::unique_ptr<SteadyLoopJob> startSteadyLoopThread(const Model& model, int width, int height,
                                                     std::filesystem::path folder) {
  return std::make_unique<SteadyLoopThread>(model, width, height, std::move(folder));
}

}  // namespace vv
