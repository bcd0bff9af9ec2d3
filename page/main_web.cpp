// The program in a browser page: the page turns its address into this command line
// (--dist1, --size, --frames, --fit) and the run is the native one, shown on the page's
// canvas, its lines worded for the page. A picture the s key keeps, and a loop the r key
// keeps, are offered as downloads. A value the program refuses is a slip in the address,
// which does not end the page: the page hears why, and the run starts at the prompt without
// it (optionsFromAddress).

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/address_options.h"
#include "app/program.h"
#include "app/startup.h"
#include "display/run_title.h"
#include "page/page_host.h"

// What the page asks the program before it starts it: the pixels the composition covers (a
// viewport smaller than that is fitted into unless the address says otherwise) and the
// product's name, which the page says beside the program's own words. The link exports
// them by name.
extern "C" int vv_composition_width() {
  return vv::kCompositionWidth;
}
extern "C" int vv_composition_height() {
  return vv::kCompositionHeight;
}
extern "C" const char* vv_product_name() {
  return vv::kProductName;
}

int main(int argc, char** argv) {
  const vv::PageHost host{};
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const vv::AddressOptions fromAddress = vv::optionsFromAddress(args);
  for (const vv::AddressSlip& slip : fromAddress.slips) host.tellSlip(slip);
  // Dist1 is typed on the canvas or given on the command line, never read from a standard
  // input, which a page does not have.
  std::istringstream noInput;
  const int status = vv::runProgram("va_vazuv", fromAddress.options, vv::Wording::kAddress,
                                    vv::ProgramStreams{noInput, std::cout, std::cerr}, host);
  vv::announceProgramEnd(status);
  return status;
}
