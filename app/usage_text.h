#pragma once

#include <span>
#include <string>
#include <string_view>

#include "console/key_bindings.h"

namespace vv {

// The keys of the window while Dist1 is typed, as --help (and through it the manual page)
// and the README describe them; the animation's are animationKeys().
std::span<const KeyHelp> promptKeys();

// The text --help prints: usage, the option table, the keys, exit status, examples.
std::string usageText(std::string_view programName);

}  // namespace vv
