// The program in a browser page: the page turns its address into this command line
// (--dist1, --size, --frames, --fit) and the run is the native one, shown on the page's
// canvas. A picture the s key keeps, and a loop the r key keeps, are offered as downloads. A
// value the program refuses is a slip in the address, which does not end the page: the run
// starts at the prompt without it, and the page hears why as a refusal (Host::optionRefused).

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "app/startup.h"
#include "page/page_host.h"

// The pixels the composition covers, which the page asks for before it starts the program:
// a viewport smaller than that is fitted into unless the address says otherwise. The link
// exports them by name.
extern "C" int vv_composition_width() {
  return vv::kCompositionWidth;
}
extern "C" int vv_composition_height() {
  return vv::kCompositionHeight;
}

namespace {

// The arguments without the options whose values the program refuses, each told to the page
// as a refusal, and then without --dist1 too, so that the run starts at the prompt; the
// arguments as they are when no value is refused (a line that fails otherwise ends the run
// with its message, as natively).
std::vector<std::string_view> withoutSlips(const std::vector<std::string_view>& args,
                                           const vv::Host& host) {
  if (vv::parseCommandLine(args)) return args;
  const auto takesValue = [](std::string_view name) {
    for (const vv::OptionSpec& spec : vv::optionTable()) {
      if (spec.name == name) return !spec.valueName.empty();
    }
    return false;
  };
  std::vector<std::string_view> kept;
  bool slipped = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::vector<std::string_view> option{args[i]};
    if (takesValue(args[i]) && i + 1 < args.size()) option.push_back(args[++i]);
    vv::OptionRefusal refusal;
    if (!vv::parseCommandLine(option, &refusal) && !refusal.option.empty()) {
      host.optionRefused(refusal);
      slipped = true;
    } else if (option.front() != "--dist1") {
      kept.insert(kept.end(), option.begin(), option.end());
    }
  }
  return slipped ? kept : args;
}

}  // namespace

int main(int argc, char** argv) {
  const vv::PageHost host{};
  const std::vector<std::string_view> given(argv + (argc > 0 ? 1 : 0), argv + argc);
  const std::vector<std::string_view> args = withoutSlips(given, host);
  // Dist1 is typed on the canvas or given on the command line, never read from a standard
  // input, which a page does not have.
  std::istringstream noInput;
  const int status =
      vv::runProgram("va_vazuv", args, vv::ProgramStreams{noInput, std::cout, std::cerr}, host);
  vv::announceProgramEnd(status);
  return status;
}
