#pragma once

#include <optional>
#include <string>

namespace vv {

// The display a window would open on, as the environment names it: DISPLAY (an X server)
// when set, else WAYLAND_DISPLAY (a Wayland compositor); nothing when neither is set or
// both are empty. Only then is there no display at all; a name that is set but cannot be
// reached is a broken display, not a missing one.
std::optional<std::string> configuredDisplay(const char* x11Display, const char* waylandDisplay);

}  // namespace vv
