// The program in a browser page: the page turns its address into this command line
// (--dist1, --size, --frames, --fit) and the run is the native one, shown on the page's
// canvas. A picture the s key keeps, and a loop the r key keeps, are offered as downloads.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/startup.h"
#include "page/page_host.h"
#include "web/canvas_backend.h"

// The pixels the composition covers, which the page asks for before it starts the program:
// a viewport smaller than that is fitted into unless the address says otherwise. The link
// exports them by name.
extern "C" int vv_composition_width() {
  return vv::kCompositionWidth;
}
extern "C" int vv_composition_height() {
  return vv::kCompositionHeight;
}

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  // Dist1 is typed on the canvas or given on the command line, never read from a standard
  // input, which a page does not have.
  std::istringstream noInput;
  const int status = vv::runProgram(
      "va_vazuv", args, vv::ProgramStreams{noInput, std::cout, std::cerr}, vv::PageHost());
  vv::announceProgramEnd(status);
  return status;
}
