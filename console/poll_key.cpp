/*
 * Reads keys without waiting: events are pumped first, so a key pressed just before counts.
 */
#include "console/read_integer.h"

namespace vv {

std::optional<Key> pollKeyPress(KeyQueue& keys, Backend& backend) {
  backend.pumpEvents(keys);
  return keys.pop();
}

std::string pollKey(KeyQueue& keys, Backend& backend) {
  const auto key = pollKeyPress(keys, backend);
  return key ? keyText(*key) : std::string();
}

}  // namespace vv
