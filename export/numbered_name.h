#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vv {

// The `number`th name a new file called `fileName` may take, counting `fileName` itself as
// the first: "frame.png", "frame-2.png", "frame-3.png", ... The number goes before the
// extension, so the name still says what the file holds.
inline std::string numberedFileName(std::string_view fileName, int number) {
  if (number <= 1) return std::string(fileName);
  const std::filesystem::path name(fileName);
  return name.stem().string() + "-" + std::to_string(number) + name.extension().string();
}

}  // namespace vv
