#pragma once

#include <filesystem>

namespace vv {

// What --sweep writes, by the name it is given.
enum class SweepFormat {
  kCsv,          // FILE.csv (any case), or "-" for standard output
  kPng,          // FILE.png (any case): the chart
  kUnsupported,  // any other name
};
SweepFormat sweepFormat(const std::filesystem::path& sweep);

}  // namespace vv
