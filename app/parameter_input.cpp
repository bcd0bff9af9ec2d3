/*
 * Prompts for Dist1 on the screen, and feeds whole lines to the key queue as if typed.
 */
#include "app/parameter_input.h"

#include "console/read_integer.h"
#include "model/valid_range.h"

namespace vv {

// Returns the number without a range check, which is left to the caller.
std::int32_t promptDist1(Screen& screen, KeyQueue& keys, Backend& backend) {
  return readInteger(screen, keys, backend, kDist1Prompt);
}

std::optional<std::int32_t> readDist1(Screen& screen, KeyQueue& keys, Backend& backend) {
  for (;;) {
    const auto Dist1 = readIntegerOrLeave(screen, keys, backend, kDist1Prompt);
    // An empty result passes straight through, so leaving the prompt ends the loop too.
    if (!Dist1 || isDist1InRange(*Dist1)) return Dist1;
    printText(screen, kDist1RangeNote);
    newLine(screen);
  }
}

void typeLine(KeyQueue& keys, std::string_view line) {
  for (const char c : line) keys.push(Key{static_cast<std::uint8_t>(c), false});
  keys.push(keys::kEnter);
}

}  // namespace vv
