// Any typed line converts to some integer without undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/read_integer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)vv::lineToInteger(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
