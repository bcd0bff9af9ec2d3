#include "app/sweep_format.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vv {

SweepFormat sweepFormat(const std::filesystem::path& sweep) {
  if (sweep == "-") return SweepFormat::kCsv;
  std::string extension = sweep.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".csv") return SweepFormat::kCsv;
  if (extension == ".png") return SweepFormat::kPng;
  return SweepFormat::kUnsupported;
}

}  // namespace vv
