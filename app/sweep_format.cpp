/*
 * Maps the sweep's name to a format: "-" is settled first, then the extension, so sweep.PNG gives
 * kPng.
 */
#include "app/sweep_format.h"

#include <string>

#include "app/file_extension.h"

namespace vv {

SweepFormat sweepFormat(const std::filesystem::path& sweep) {
  if (sweep == "-") return SweepFormat::kCsv;
  const std::string extension = lowercaseExtension(sweep);
  if (extension == ".csv") return SweepFormat::kCsv;
  if (extension == ".png") return SweepFormat::kPng;
  return SweepFormat::kUnsupported;
}

}  // namespace vv
