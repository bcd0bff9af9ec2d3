#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace vv {

// What the user asked for on the command line.
struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool fullscreen = false;
  bool fit = false;  // lay out for the fit layout (or --size) and show it scaled to the desktop
  std::optional<std::int32_t> dist1;
  std::optional<int> width;  // --size: the desktop size the program is shown
  std::optional<int> height;
  std::optional<long> frames;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> record;  // a .gif file or a directory of PNGs
  bool loop = false;                            // record exactly one period of the steady animation
  std::optional<std::string> tables;            // a CSV file, or "-" for standard output
  std::optional<std::string> analysis;          // the sine fit: a CSV file, or "-"
  std::optional<std::string> sweep;             // every Dist1's: a CSV or PNG file, or "-"
  int zoom = 1;  // the window shows each frame pixel as zoom x zoom screen pixels
};

// One command-line option: its names, its help and how its value lands in Options. The
// parser, --help and (through --help) the manual page all read the one table below, so an
// option added there is parsed and documented at once.
struct OptionSpec {
  std::string_view name;       // "--dist1"
  std::string_view shortName;  // "-h", or empty
  std::string_view valueName;  // "N" for an option with a value; empty for a flag
  // The help text; '\n' starts a continuation line under the first.
  std::string help;
  // Stores the value (a flag gets none) and returns what is wrong with it, if anything:
  // a message that starts after "option --name: ".
  std::optional<std::string> (*store)(Options& options, std::string_view value);
  // The values the option takes, said for a refusal (OptionRefusal); empty for a flag.
  std::string allowed = {};
};

// Why the value of an option was refused, as a value rather than a line to read back:
// which option, the value as given, what is wrong with it (as the message says it after the
// quoted value) and what the option takes.
struct OptionRefusal {
  std::string option;   // "--dist1"
  std::string value;    // "500"
  std::string problem;  // "is out of range; Dist1 must lie between -123 and 123"
  std::string allowed;  // "a whole number from -123 to 123"
};

// Every option, in the order --help lists them.
std::span<const OptionSpec> optionTable();

// The limits of the values the options accept.
inline constexpr int kMaxSide = 16384;  // --size: a frame buffer beyond it would be absurd
inline constexpr int kMaxZoom = 8;

// Parses the arguments after the program name: "--name value", "--name=value" or a flag.
// A bad option or value fails as a bad usage, with one line that names the option and says
// what is wrong; a refused value is also said as a value in `refusal`, when given.
Result<Options> parseCommandLine(const std::vector<std::string_view>& args,
                                 OptionRefusal* refusal = nullptr);

}  // namespace vv
