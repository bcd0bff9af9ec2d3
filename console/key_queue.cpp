#include "console/key_queue.h"

namespace vv {

std::string keyText(Key key) {
  const char code = static_cast<char>(key.code);
  if (key.extended) return std::string{'\xFF', code};
  return std::string(1, code);
}

bool KeyQueue::push(Key key) {
  // Only where the pointer went counts: a move right after another takes its place.
  const auto isMove = [](Key k) { return k.extended && k.code == keys::kPointerMoveCode; };
  if (isMove(key) && !keys_.empty() && isMove(keys_.back())) {
    keys_.back() = key;
    return true;
  }
  if (keys_.size() >= kCapacity) return false;
  keys_.push_back(key);
  return true;
}

std::optional<Key> KeyQueue::peek() const {
  if (keys_.empty()) return std::nullopt;
  return keys_.front();
}

std::optional<Key> KeyQueue::pop() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace vv
