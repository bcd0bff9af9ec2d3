// The program in a browser page: the page turns its address into this command line
// (--dist1, --size, --frames, --fit) and the run is the native one, shown on the page's
// canvas. A picture the s key keeps is offered as a download. A value the program refuses
// is a slip in the address, which does not end the page: the run starts at the prompt
// without it, and the page says why.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/program.h"
#include "encode/indexed_png.h"
#include "web/backend.h"

// The page side, in page.js: the message of an option the program refused.
extern "C" void vv_page_address_slip(const char* message);

namespace {

// The arguments without the options whose values the program refuses, each told to the
// page, and then without --dist1 too, so that the run starts at the prompt; the arguments
// as they are when nothing slipped.
std::vector<std::string_view> withoutSlips(const std::vector<std::string_view>& args) {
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
    if (const auto alone = vv::parseCommandLine(option); !alone) {
      vv_page_address_slip(alone.failure().message.c_str());
      slipped = true;
    } else if (option.front() != "--dist1") {
      kept.insert(kept.end(), option.begin(), option.end());
    }
  }
  return slipped ? kept : args;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> given(argv + (argc > 0 ? 1 : 0), argv + argc);
  const std::vector<std::string_view> args = withoutSlips(given);
  const vv::WindowFactory openCanvas =
      [](const vv::Options&) -> std::variant<std::unique_ptr<vv::Backend>, vv::NoWindow> {
    return std::make_unique<vv::WebBackend>();
  };
  const vv::PictureKeeper download = [](const vv::Surface& picture,
                                        std::string_view fileName) -> vv::Result<std::string> {
    vv::offerDownload(vv::encodeIndexedPng(picture), fileName);
    return "downloaded " + std::string(fileName);
  };
  // Dist1 is typed on the canvas or given on the command line, never read from a standard
  // input, which a page does not have.
  std::istringstream noInput;
  const int status = vv::runProgram(
      "va_vazuv", args, vv::ProgramStreams{noInput, std::cout, std::cerr}, openCanvas, download);
  vv::announceProgramEnd(status);
  return status;
}
