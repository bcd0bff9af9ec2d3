#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/host.h"

namespace vv {

// The standard streams of a run.
struct ProgramStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;  // progress lines only go to a terminal
  bool inIsTerminal = false;   // a headless prompt only goes to a terminal
  // Why a write to `out` failed, where the build can say more than that it did.
  std::string (*outFailureReason)(const std::ostream& out) = nullptr;
};

// The whole program after main: parses `args` (without the program name), runs the
// start-up sequence and the frame loop in the window or headless, and returns the exit
// status: 0 on success (Escape, the frame count reached, or Escape on the empty Dist1
// prompt), 2 for a bad option or value, 1 when an output cannot be written or the display
// that is set cannot be opened. The screen, the files and the loops are the `host`'s.
int runProgram(std::string_view programName, const std::vector<std::string_view>& args,
               ProgramStreams streams, const Host& host);

// The program for options parsed already, its lines worded where they were given: the
// page's, whose address the page's entry has parsed (optionsFromAddress).
int runProgram(std::string_view programName, const Result<Options>& options, Wording wording,
               ProgramStreams streams, const Host& host);

}  // namespace vv
