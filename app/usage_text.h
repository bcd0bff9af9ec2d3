#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vv {

// One key, or a group of keys that act alike, and what it does.
struct KeyHelp {
  std::string_view keys;  // "Space", "Left, Right"
  std::string_view meaning;
};

// The keys of the window while the animation runs, and while Dist1 is typed: the lists
// that --help (and through it the manual page) and the README describe.
std::span<const KeyHelp> animationKeys();
std::span<const KeyHelp> promptKeys();

// The text --help prints: usage, the option table, the keys, exit status, examples.
std::string usageText(std::string_view programName);

}  // namespace vv
