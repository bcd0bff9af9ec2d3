#pragma once

#include <cstdint>
#include <string>

#include "base/message.h"

namespace vv {

// What the title and standard error say of a loop the r key asks for, whichever maker
// makes it.

// What the title says while a loop is made.
inline constexpr const char* kMakingLoopNote = "making the loop";

// The note for an r while the loop of Dist1 is still being made.
inline std::string loopStillMakingNote(std::int32_t Dist1) {
  return message("the loop of Dist1 ", Dist1, " is still being made; r ignored");
}

// The note for a loop called off before it was complete.
inline std::string loopNotFinishedNote(std::int32_t Dist1) {
  return message("the loop of Dist1 ", Dist1, " was not finished; nothing saved");
}

}  // namespace vv
