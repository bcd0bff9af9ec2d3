#pragma once

#include <ostream>
#include <string_view>

#include "app/command_line.h"

namespace vv {

// The lines a run writes on standard error: notes on what it does, and the one line that says
// why it failed. On a command line each starts with the program's name; the page shows them
// alone.
struct Messages {
  std::ostream& err;
  std::string_view programName;
  Wording wording = Wording::kCommandLine;

  void note(std::string_view text) const {
    if (wording == Wording::kCommandLine) err << programName << ": ";
    err << text << "\n";
  }
};

}  // namespace vv
