#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "app/command_line.h"
#include "app/file_outputs.h"
#include "app/steady_loop_job.h"
#include "console/backend.h"
#include "model/model.h"

namespace vv {

// Why no window opened, in plain words. Only when no display is set at all does the run
// go on without a window (headless); a display that is set but cannot be opened ends it.
struct NoWindow {
  std::string reason;  // e.g. "cannot open display :99"
  bool renderHeadless = false;
};

// The screen a run is shown on, or why there is none.
using ScreenChoice = std::variant<std::unique_ptr<Backend>, NoWindow>;

// Opens the real window system, or says why there is none.
using WindowFactory = std::function<ScreenChoice(const Options&)>;

// What a build hands the program: how to open its screen, the files it writes and how it
// makes the loops the r key keeps. The native build (native/) and the page (page/) each
// have one; the run itself is the same in both.
class Host {
 public:
  virtual ~Host() = default;

  // The window (or the page's canvas) for a run with `options`, unless --headless.
  virtual ScreenChoice openScreen(const Options& options) const = 0;

  virtual const FileOutputs& files() const = 0;

  // Starts making the seamless loop of a run of `model` laid out for a width x height
  // desktop, beside the animation; nothing when the build makes no loops.
  virtual std::unique_ptr<SteadyLoopJob> startSteadyLoop(const Model& model, int width,
                                                         int height) const = 0;
};

}  // namespace vv
