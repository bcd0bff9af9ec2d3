#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vv {

// What the user asked for on the command line.
struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool fullscreen = false;
  std::optional<std::int32_t> dist1;
  std::optional<int> width;  // --size: the desktop size the program is shown
  std::optional<int> height;
  std::optional<long> frames;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> record;  // a .gif file or a directory of PNGs
  bool loop = false;                            // record exactly one period of the steady animation
  std::optional<std::string> tables;            // a CSV file, or "-" for standard output
};

// True when --record names an animated GIF rather than a directory of PNG frames.
bool recordsGif(const std::filesystem::path& record);

// Parses the arguments after the program name. On a bad option or value returns one
// line that names the option and says what is wrong.
std::variant<Options, std::string> parseCommandLine(const std::vector<std::string_view>& args);

// The text --help prints.
std::string usageText(std::string_view programName);

}  // namespace vv
