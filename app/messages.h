#pragma once

#include <ostream>
#include <string_view>

namespace vv {

// The lines a run writes on standard error, each starting with the program's name: notes on
// what it does, and the one line that says why it failed.
struct Messages {
  std::ostream& err;
  std::string_view programName;

  void note(std::string_view text) const { err << programName << ": " << text << "\n"; }
};

}  // namespace vv
