#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

namespace vv {

// The extension of `name` in small letters ("FILE.PNG" gives ".png"): the outputs' formats
// are chosen by it, whatever its case.
inline std::string lowercaseExtension(const std::filesystem::path& name) {
  std::string extension = name.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace vv
