#include "console/read_integer.h"

namespace vv {

std::string pollKey(const Surface& surface, KeyQueue& keys, Backend& backend) {
  backend.pumpEvents(surface, keys);
  const auto key = keys.pop();
  return key ? keyText(*key) : std::string();
}

}  // namespace vv
