/*
 * Asks for Dist1 at the text cursor, once or until the value is in range, and can also stand in
 * for the user's typing. The typed-ahead form runs the same promptDist1 with the backend wrapped,
 * so echo and reading take the usual path.
 */
#include "animation/parameter_input.h"

#include <string>

#include "console/dist1_range.h"
#include "console/read_integer.h"

namespace vv {

std::int32_t promptDist1(Screen& screen, KeyQueue& keys, Backend& backend) {
  return readInteger(screen, keys, backend, kDist1Prompt);
}

std::optional<std::int32_t> readDist1(Screen& screen, KeyQueue& keys, Backend& backend) {
  std::string_view refusal;
  for (;;) {
    backend.askingForDist1(kDist1Prompt, refusal);
    const auto Dist1 = readIntegerOrLeave(screen, keys, backend, kDist1Prompt);
    // No value means the prompt was left, so it goes back to the caller as it is, ahead of the
    // range test.
    if (!Dist1 || isDist1InRange(*Dist1)) return Dist1;
    printText(screen, kDist1RangeNote);
    newLine(screen);
    refusal = kDist1RangeNote;
  }
}

void showDist1AsTyped(Screen& screen, std::int32_t Dist1) {
  printText(screen, kDist1Prompt);
  printText(screen, std::to_string(Dist1));
  newLine(screen);
}

std::deque<Key> keysTyping(std::string_view line) {
  std::deque<Key> keys;
  // Going through uint8_t keeps a byte above 127 from turning negative where char is signed.
  for (const char c : line) keys.push_back(Key{static_cast<std::uint8_t>(c), false});
  keys.push_back(keys::kEnter);
  return keys;
}

namespace {

// The backend with a line typed ahead: whenever readInteger waits for keys it gets as
// many of the line's keys as the queue takes, so a line longer than the queue arrives
// whole. Everything else is the backend's own.
class TypedAhead final : public Backend {
 public:
  TypedAhead(Backend& backend, std::string_view line)
      : backend_(backend), typed_(keysTyping(line)) {}

  DesktopMode queryDesktop() override { return backend_.queryDesktop(); }
  Result<> openScreen(int width, int height) override { return backend_.openScreen(width, height); }
  void waitVSync(const Surface& surface, KeyQueue& keys) override {
    backend_.waitVSync(surface, keys);
  }
  void pumpEvents(KeyQueue& keys) override { backend_.pumpEvents(keys); }
  bool waitForKeys(const Surface& surface, KeyQueue& keys, std::optional<Caret> caret) override {
    // Once the line is used up, waiting falls to the real backend.
    if (typed_.empty()) return backend_.waitForKeys(surface, keys, caret);
    while (!typed_.empty() && keys.push(typed_.front())) typed_.pop_front();
    // What a full queue refused stays in typed_ for the next wait, and the real backend isn't
    // asked to wait while any is left.
    return true;
  }

 private:
  Backend& backend_;
  std::deque<Key> typed_;
};

}  // namespace

std::int32_t promptDist1TypedAhead(Screen& screen, KeyQueue& keys, Backend& backend,
                                   std::string_view line) {
  TypedAhead typing(backend, line);
  return promptDist1(screen, keys, typing);
}

}  // namespace vv
