#include "console/read_integer.h"

namespace vv {

std::optional<Key> pollKeyPress(const Surface& surface, KeyQueue& keys, Backend& backend) {
  backend.pumpEvents(surface, keys);
  return keys.pop();
}

std::string pollKey(const Surface& surface, KeyQueue& keys, Backend& backend) {
  const auto key = pollKeyPress(surface, keys, backend);
  return key ? keyText(*key) : std::string();
}

}  // namespace vv
