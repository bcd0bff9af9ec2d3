#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "base/result.h"
#include "app/run_outputs.h"
#include "console/backend.h"

namespace vv {

// Why no window opened, in plain words. Only when no display is set at all does the run
// go on without a window (headless); a display that is set but cannot be opened ends it.
struct NoWindow {
  std::string reason;  // e.g. "cannot open display :99"
  bool renderHeadless = false;
};

// Opens the real window system, or says why there is none.
using WindowFactory =
    std::function<std::variant<std::unique_ptr<Backend>, NoWindow>(const Options&)>;

// The standard streams of a run.
struct ProgramStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;  // progress lines only go to a terminal
  bool inIsTerminal = false;   // a headless prompt only goes to a terminal
};

// The whole program after main: parses `args` (without the program name), runs the
// start-up sequence and the frame loop in the window or headless, and returns the exit
// status: 0 on success (Escape, the frame count reached, or Escape on the empty Dist1
// prompt), 2 for a bad option or value, 1 when an output cannot be written or the display
// that is set cannot be opened.
//
// `keepPicture` saves the pictures the s key asks for; without one they go to the user's
// pictures folder (keepPictureInPicturesFolder).
int runProgram(std::string_view programName, const std::vector<std::string_view>& args,
               ProgramStreams streams, const WindowFactory& openWindow,
               const PictureKeeper& keepPicture = {});

}  // namespace vv
