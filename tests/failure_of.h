#pragma once

#include <optional>
#include <string>

#include "base/result.h"

namespace vv {

// The message of a step that failed, nothing when it succeeded: what a test compares, so that
// an unexpected failure shows its message.
template <typename T>
std::optional<std::string> failureOf(const Result<T>& result) {
  if (result) return std::nullopt;
  return result.failure().message;
}

}  // namespace vv
