#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "base/result.h"

namespace vv {

// A value of the page's address that the program refuses: the key to take out of the
// address, and why, in the address's words.
struct AddressSlip {
  std::string key;     // "dist1"
  std::string reason;  // "dist1=500 in the address is out of range; Dist1 must lie between ..."
};

// The run's options made of the page's address, and the slips in it.
struct AddressOptions {
  Result<Options> options;
  std::vector<AddressSlip> slips;
};

// The page's address as the run's options: the arguments the page makes of it (--dist1,
// --size, --frames, --fit), parsed once. A refused value is a slip in the address, which
// does not end the page: the run goes on without it, and without --dist1 too, so that it
// starts at the prompt. Anything else wrong with the arguments fails as on a command line.
AddressOptions optionsFromAddress(const std::vector<std::string_view>& args);

}  // namespace vv
