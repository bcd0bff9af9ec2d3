#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "console/backend.h"
#include "console/key_queue.h"
#include "console/screen.h"

namespace vv {

inline constexpr std::string_view kDist1Prompt =
    "Enter [Dist1 value -123 to 123 = Distance between pivot & crank]: ";
inline constexpr std::string_view kDist1RangeNote = "Dist1 must lie between -123 and 123.";

// Asks for Dist1 once: the prompt at the text cursor, the typed line, its value.
std::int32_t promptDist1(Screen& screen, KeyQueue& keys, Backend& backend);

// Asks for Dist1 until the value lies in -123..123; after a value out of range it writes
// a short note on the next text row and asks again with the same prompt. Each time it asks,
// the backend hears the prompt's words and the note (see Backend::askingForDist1). Returns nothing
// when the user leaves the prompt with Escape on an empty line.
std::optional<std::int32_t> readDist1(Screen& screen, KeyQueue& keys, Backend& backend);

// Shows the prompt with `Dist1` as if its decimal text had been typed and Enter pressed:
// the prompt, the value and a new line at the text cursor, as readInteger leaves them.
void showDist1AsTyped(Screen& screen, std::int32_t Dist1);

// The keys of `line` typed and ended with Enter.
std::deque<Key> keysTyping(std::string_view line);

// Asks for Dist1 once with `line` typed ahead, as if the user typed it and pressed Enter:
// the prompt, the echo and the value are those of typing, whatever the line's length.
std::int32_t promptDist1TypedAhead(Screen& screen, KeyQueue& keys, Backend& backend,
                                   std::string_view line);

}  // namespace vv
