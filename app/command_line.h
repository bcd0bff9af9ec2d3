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
  std::optional<std::string> proof;             // the overlay comparison: a CSV file, or "-"
  std::optional<std::string> drawing;           // the linkage for a CAD program: FILE.dxf, FILE.svg
  std::optional<int> step;                      // --drawing's crank step, 1..24
  int zoom = 1;  // the window shows each frame pixel as zoom x zoom screen pixels
};

// What an option's check finds wrong with a value it refuses. Most values are simply not
// what the option takes: said as "is not" and the option's `allowed`, which is thus spelled
// once.
struct ValueProblem {
  // Said after the quoted value ("is out of range; Dist1 must lie between -123 and 123");
  // empty: "is not" and what the option takes.
  std::string said = {};
  // There is no value to speak of (an empty file name): the problem is said of the option.
  bool valueMissing = false;
};

// One command-line option: its names, its help, how its value lands in Options and whether
// it names a file the run writes. The parser, --help (and through it the manual page) and
// the checks of the outputs all read the one table below, so an option added there is
// parsed, documented and checked at once.
struct OptionSpec {
  std::string_view name;       // "--dist1"
  std::string_view shortName;  // "-h", or empty
  std::string_view valueName;  // "N" for an option with a value; empty for a flag
  // The help text; '\n' starts a continuation line under the first.
  std::string help;
  // Checks the value (a flag gets none) and stores it; what is wrong with it otherwise.
  std::optional<ValueProblem> (*store)(Options& options, std::string_view value);
  // What the option takes, said when a value is refused; empty for a flag and a file.
  std::string allowed = {};
  // The file the option names for the run to write, as the options hold it (none when it
  // is not given, or gives standard output as "-"); null for an option that writes nothing.
  std::optional<std::filesystem::path> (*writes)(const Options& options) = nullptr;
};

// Why the value of an option was refused, as a value rather than a line to read back:
// which option, the value as given, what is wrong with it and what the option takes.
struct OptionRefusal {
  std::string option;         // "--dist1"
  std::string value;          // "500"
  std::string problem;        // "is out of range; Dist1 must lie between -123 and 123"
  std::string allowed;        // "a whole number from -123 to 123"
  bool valueMissing = false;  // see ValueProblem
};

// Where the user gave the options, and so how the run's lines are worded: typed on a
// command line, where each line starts with the program's name among other programs' lines
// and options are named as typed ("--fit"); or as keys of the page's address, where the
// page's note holds the program's lines alone and options are named as keys
// ("fit=1 in the address").
enum class Wording { kCommandLine, kAddress };

// The one line that says a refusal: "option --dist1: '500' is out of range; ..." on the
// command line, "dist1=500 in the address is out of range; ..." in the address. A value is
// quoted in one line, by its start when long.
std::string refusalLine(const OptionRefusal& refusal, Wording wording);

// The key of the page's address that sets an option: "dist1" for --dist1.
std::string addressKey(std::string_view option);

// A flag as the user sets it: "--fit", or "fit=1 in the address".
std::string flagAsSet(std::string_view flag, Wording wording);

// Every option, in the order --help lists them.
std::span<const OptionSpec> optionTable();

// A file the options name for the run to write, and the option that names it.
struct NamedFile {
  std::string_view option;  // "--record"
  std::filesystem::path file;
};

// The files the options name, in the order of the option table.
std::vector<NamedFile> filesNamed(const Options& options);

// The limits of the values the options accept.
inline constexpr int kMaxSide = 16384;  // --size: a frame buffer beyond it would be absurd
inline constexpr int kMaxZoom = 8;

// Parses the arguments after the program name: "--name value", "--name=value" or a flag.
// A bad option or value fails as a bad usage, with one line that names the option and says
// what is wrong. Given `refused`, a refused value is recorded there instead and the parse
// goes on without it; whatever else is wrong still fails.
Result<Options> parseCommandLine(const std::vector<std::string_view>& args,
                                 std::vector<OptionRefusal>* refused = nullptr);

}  // namespace vv
