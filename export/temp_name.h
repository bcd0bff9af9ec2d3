#pragma once

#include <filesystem>
#include <string>

namespace vv {

// The mkstemp pattern of a hidden temporary file beside `target` (".name.tmpXXXXXX" in
// the target's directory), so that the final rename onto the target stays on one file
// system and is atomic.
inline std::string tempPatternBeside(const std::filesystem::path& target) {
  std::string name = target.filename().string();
  name.insert(name.begin(), '.');
  name += ".tmpXXXXXX";
  return target.has_parent_path() ? (target.parent_path() / name).string() : name;
}

}  // namespace vv
