/*
 * Returns the first display name that is neither null nor empty, trying X11 before Wayland.
 */
#include "native/configured_display.h"

namespace vv {

std::optional<std::string> configuredDisplay(const char* x11Display, const char* waylandDisplay) {
  for (const char* name : {x11Display, waylandDisplay}) {
    if (name != nullptr && name[0] != '\0') return std::string(name);
  }
  return std::nullopt;
}

}  // namespace vv
