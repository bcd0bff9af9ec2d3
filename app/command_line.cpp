/*
 * Turns command-line arguments into an Options value, driven by one table of options.
 * parseCommandLine looks an argument's name up in the table, works out its value and calls the
 * row's store function, which checks the text and either writes the field or hands back a
 * ValueProblem. That problem becomes an OptionRefusal, which ends the parse as one line of text or
 * is collected for the caller. Checks across options run after the loop, so the order of the
 * arguments does not matter to them. filesNamed walks the same table to learn which files a run
 * would write.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "analysis/sine_fit.h"
#include "app/dist1_source.h"
#include "app/run_defaults.h"
#include "base/message.h"
#include "console/dist1_range.h"
#include "model/model.h"

namespace vv {
namespace {

using StoreResult = std::optional<ValueProblem>;

// Reads the whole of `text` as a decimal integer, or gives nothing. std::from_chars takes a
// leading minus but no plus, so a plus is stepped over first. It also stops without an error at
// the first foreign character after some digits, hence the test of `end`: "12a" stops after 12 and
// is refused. A number that does not fit Int comes back as an error and is refused too.
template <typename Int>
std::optional<Int> parseInteger(std::string_view text) {
  Int value{};
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (!text.empty() && text.front() == '+') ++first;
  // Once the plus is skipped, from_chars would read the rest of "+-1" as -1, so a second sign is
  // turned away here.
  if (first != last && *first == '-' && first != text.data()) return std::nullopt;  // "+-1"
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc{} || end != last || first == last) return std::nullopt;
  return value;
}

// The value is not what the option takes (OptionSpec::allowed).
ValueProblem notAllowed() {
  // An empty `said` makes parseCommandLine build the problem from "is not " and the row's
  // `allowed`.
  return {};
}

// The failure's own message becomes `said`, so a refusal carries that text instead of the row's
// `allowed`. The field is written only on success.
StoreResult storeDist1(Options& options, std::string_view text) {
  const auto Dist1 = parseDist1Argument(text);
  if (!Dist1) return ValueProblem{Dist1.failure().message};
  options.dist1 = *Dist1;
  return std::nullopt;
}

// Splits at the first x of either case: "800x600" gives 800 and 600. Without an x the height is
// empty, and in "800x600x2" the second part "600x2" is no integer, so both are refused. The two
// sides are checked before either is stored, so a refused size never leaves just one of them set.
StoreResult storeSize(Options& options, std::string_view text) {
  const auto x = text.find_first_of("xX");
  const auto width = parseInteger<int>(text.substr(0, x));
  const auto height =
      x == std::string_view::npos ? std::nullopt : parseInteger<int>(text.substr(x + 1));
  const auto fits = [](std::optional<int> side) { return side && *side >= 1 && *side <= kMaxSide; };
  if (!fits(width) || !fits(height)) return notAllowed();
  options.width = *width;
  options.height = *height;
  return std::nullopt;
}

// Zero is a valid count; only negative numbers and text that is no integer are refused.
StoreResult storeFrames(Options& options, std::string_view text) {
  const auto frames = parseInteger<long>(text);
  if (!frames || *frames < 0) return notAllowed();
  options.frames = *frames;
  return std::nullopt;
}

StoreResult storeZoom(Options& options, std::string_view text) {
  const auto zoom = parseInteger<int>(text);
  if (!zoom || *zoom < 1 || *zoom > kMaxZoom) return notAllowed();
  options.zoom = *zoom;
  return std::nullopt;
}

StoreResult storeStep(Options& options, std::string_view text) {
  const auto step = parseInteger<int>(text);
  if (!step || *step < 1 || *step > kStepCount) return notAllowed();
  options.step = *step;
  return std::nullopt;
}

// An option whose value names a file: anything but empty.
template <auto member>
StoreResult storePath(Options& options, std::string_view text) {
  // `valueMissing` makes the command-line wording leave out the quoted value, which would show as
  // an empty pair of quotes.
  if (text.empty()) return ValueProblem{"needs a non-empty value", true};
  options.*member = std::string(text);
  return std::nullopt;
}

// Has the same signature as the other store functions so that a flag can sit in the table's
// `store` column. The parser refuses a flag written with "=", so the value is empty here.
template <bool Options::*member>
StoreResult storeFlag(Options& options, std::string_view /*value*/) {
  options.*member = true;
  return std::nullopt;
}

// The file an option names, when given; "-" gives standard output where `dash` says so.
template <auto member, bool dash = false>
std::optional<std::filesystem::path> fileOf(const Options& options) {
  // With `dash` false, "-" is an ordinary file name; only the rows that can write to standard
  // output set it.
  const auto& value = options.*member;
  if (!value || (dash && *value == "-")) return std::nullopt;
  return std::filesystem::path(*value);
}

// Every option, its help said with the limits and defaults the run plan uses.
std::vector<OptionSpec> makeOptions() {
  const std::string dist1Range = message(kDist1Min, "..", kDist1Max);
  // The order of the rows is the order of --help and of filesNamed. An empty third field marks a
  // flag, which the parser then gives no value. The file options leave `allowed` empty because
  // storePath words its own problem; a row whose store function returns notAllowed() must fill it,
  // or its refusal would end in a bare "is not".
  return {
      OptionSpec{"--dist1", "", "N",
                 message("distance in pixels between pivot and crank centre,\n", dist1Range,
                         "; without it the window asks for it"),
                 storeDist1, message("a whole number from ", kDist1Min, " to ", kDist1Max)},
      OptionSpec{"--size", "", "WxH",
                 message("lay the composition out as on a desktop of W x H pixels\n(default: the "
                         "desktop's size; headless ",
                         kHeadlessDesktop.width, "x", kHeadlessDesktop.height, ")"),
                 storeSize, message("WIDTHxHEIGHT with sides 1 to ", kMaxSide)},
      OptionSpec{"--zoom", "", "N",
                 message("show every pixel as an N x N block, N from 1 to ", kMaxZoom, "\n") +
                     "(default 1): the composition is laid out for the\n"
                     "desktop's size divided by N; recordings and headless\n"
                     "runs are not zoomed",
                 storeZoom, message("a zoom factor from 1 to ", kMaxZoom)},
      OptionSpec{"--fit", "", "",
                 message("lay the composition out for ", kFitWidth, "x", kFitHeight,
                         " (or --size) and show\n") +
                     "it scaled to fit the desktop (the f key switches to 1:1)",
                 storeFlag<&Options::fit>},
      OptionSpec{"--fullscreen", "", "", "start in full screen", storeFlag<&Options::fullscreen>},
      OptionSpec{"--headless", "", "",
                 "render without a window (one line of standard input gives\n"
                 "Dist1 when --dist1 is absent)",
                 storeFlag<&Options::headless>},
      OptionSpec{
          "--frames", "", "K",
          message("stop after K frames (headless default: ", kOneCrankTurn, ", one crank turn)"),
          storeFrames, "a count of frames (0 or more)"},
      OptionSpec{"--screenshot", "", "FILE",
                 "write the last frame as shown during its hold (what the\n"
                 "s key saves) as an indexed PNG; with --frames 0 the\n"
                 "start-up picture",
                 storePath<&Options::screenshot>, "", fileOf<&Options::screenshot>},
      OptionSpec{"--record", "", "PATH",
                 "record every frame as shown during its hold: to an\n"
                 "animated GIF when PATH ends in .gif; as PNG frames\n"
                 "PATH/frame-0001.png, PATH/frame-0002.png, ... when PATH\n"
                 "is an existing directory, ends in / or has no extension;\n"
                 "any other extension is refused",
                 storePath<&Options::record>, "", fileOf<&Options::record>},
      OptionSpec{"--loop", "", "",
                 "with --record: record exactly one period of the animation\n"
                 "once its traces are complete, so that the recording loops\n"
                 "seamlessly (not with --frames)",
                 storeFlag<&Options::loop>},
      OptionSpec{
          "--tables", "", "FILE",
          message("write the ", kStepCount, "-step coordinate tables as CSV (- for standard\n") +
              "output) and exit (not with --record or --screenshot)",
          storePath<&Options::tables>, "", fileOf<&Options::tables, true>},
      OptionSpec{"--analysis", "", "FILE",
                 message("write how close the traced waves come to a sine as CSV\n(- for standard "
                         "output): harmonics 1 to ",
                         kHarmonicCount,
                         " of each wave,\nits distortion and largest distance "
                         "from its sine; and exit"),
                 storePath<&Options::analysis>, "", fileOf<&Options::analysis, true>},
      OptionSpec{"--sweep", "", "FILE",
                 message("write the distortion of the traced waves for every Dist1\n(", dist1Range,
                         ") as CSV, or as a chart when FILE ends in .png\n") +
                     "(- for standard output: CSV); and exit (not with --dist1)",
                 storePath<&Options::sweep>, "", fileOf<&Options::sweep, true>},
      OptionSpec{"--proof", "", "FILE",
                 "write the overlay comparison as CSV (- for standard\n"
                 "output): per crank step the left twine wave flipped\n"
                 "across the centre line, run backwards and shifted one\n"
                 "step, beside the right twine wave, as drawn and\n"
                 "unrounded, then the largest distances; and exit",
                 storePath<&Options::proof>, "", fileOf<&Options::proof, true>},
      OptionSpec{"--drawing", "", "FILE",
                 "write the linkage at a crank step (--step) with the waves\n"
                 "of its turn as a drawing for a CAD program: DXF when FILE\n"
                 "ends in .dxf, SVG when it ends in .svg; and exit",
                 storePath<&Options::drawing>, "", fileOf<&Options::drawing>},
      OptionSpec{
          "--step", "", "N",
          message("with --drawing: the crank step it shows, 1 to ", kStepCount, "\n(default 1)"),
          storeStep, message("a crank step from 1 to ", kStepCount)},
      OptionSpec{"--help", "-h", "", "show this help and exit", storeFlag<&Options::help>},
      OptionSpec{"--version", "", "", "show the version and exit", storeFlag<&Options::version>},
  };
}

const std::vector<OptionSpec>& options() {
  // Built on the first call and never changed afterwards, so the pointers from findOption, the
  // span from optionTable and the names in NamedFile stay valid for the rest of the run.
  static const std::vector<OptionSpec> table = makeOptions();
  return table;
}

const OptionSpec* findOption(std::string_view name) {
  // Iterator algorithms rather than std::ranges ones: the browser build's library lacks them.
  const auto& table = options();
  const auto found = std::find_if(table.begin(), table.end(), [&](const OptionSpec& option) {
    // Most rows have no short name. Without the test for empty, an empty argument would match the
    // first of them instead of being reported as unexpected.
    return option.name == name || (!option.shortName.empty() && option.shortName == name);
  });
  return found == table.end() ? nullptr : &*found;
}

Failure badUsage(std::string why) {
  return Failure{ExitStatus::kBadUsage, std::move(why)};
}

}  // namespace

std::string addressKey(std::string_view option) {
  // For "--dist1" the first character that is no dash is at 2, which leaves "dist1". An empty or
  // all-dash name gives npos, which std::min brings down to the size, so that substr returns an
  // empty string rather than throwing.
  return std::string(option.substr(std::min(option.find_first_not_of('-'), option.size())));
}

std::string refusalLine(const OptionRefusal& refusal, Wording wording) {
  if (wording == Wording::kAddress) {
    return message(addressKey(refusal.option), "=", shortened(refusal.value), " in the address ",
                   refusal.problem);
  }
  // An empty --record reads "option --record: needs a non-empty value", with no quotes between.
  if (refusal.valueMissing) return message("option ", refusal.option, ": ", refusal.problem);
  return message("option ", refusal.option, ": ", inQuotes(refusal.value), " ", refusal.problem);
}

std::string flagAsSet(std::string_view flag, Wording wording) {
  if (wording == Wording::kAddress) return message(addressKey(flag), "=1 in the address");
  return std::string(flag);
}

std::span<const OptionSpec> optionTable() {
  return options();
}

std::vector<NamedFile> filesNamed(const Options& options) {
  std::vector<NamedFile> files;
  for (const OptionSpec& option : optionTable()) {
    // A null `writes` marks an option that names no output file, so it must be tested before the
    // call. The call itself gives nothing when the option was not given or names standard output.
    if (option.writes == nullptr) continue;
    if (auto file = option.writes(options)) files.push_back({option.name, std::move(*file)});
  }
  return files;
}

Result<Options> parseCommandLine(const std::vector<std::string_view>& args,
                                 std::vector<OptionRefusal>* refused) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> value;
    if (name.starts_with("--")) {
      // Only the first "=" splits, so "--record=a=b.gif" keeps "a=b.gif" as its value. Short names
      // are not split: "-h=1" is looked up whole and ends as an unknown option.
      if (const auto eq = name.find('='); eq != std::string_view::npos) {
        value = name.substr(eq + 1);
        name = name.substr(0, eq);
      }
    }
    const OptionSpec* option = findOption(name);
    if (option == nullptr) {
      if (name.starts_with("-"))
        return badUsage(message("unknown option ", inQuotes(name), " (try --help)"));
      return badUsage(message("unexpected argument ", inQuotes(name), " (try --help)"));
    }
    if (option->valueName.empty()) {
      // Fails even when `refused` is given, since this is a misuse of the option and not a refused
      // value. "--fit=" fails as well, because an empty value still counts as one.
      if (value) return badUsage(message("option ", name, " takes no value"));
    } else if (!value) {
      if (i + 1 == args.size())
        return badUsage(message("option ", name, " needs a value (try --help)"));
      // Takes the next argument whatever it looks like and moves past it. That lets "--dist1 -50"
      // work, and it also means that "--record --loop" records to a path named "--loop".
      value = args[++i];
    }
    const std::string_view given = value.value_or(std::string_view{});
    // An option given twice keeps the last accepted value, as a store function overwrites the
    // field. A refused value leaves the field as it was: with `refused` given, 5 and then 500 for
    // --dist1 leaves 5.
    if (auto problem = option->store(options, given)) {
      // The refusal owns copies of its texts, so it can outlive `args`. For "--zoom=9" the store
      // function says nothing itself, and the problem becomes "is not a zoom factor from 1 to 8".
      OptionRefusal refusal{std::string(option->name), std::string(given),
                            problem->said.empty() ? "is not " + option->allowed : problem->said,
                            option->allowed, problem->valueMissing};
      if (refused == nullptr) return badUsage(refusalLine(refusal, Wording::kCommandLine));
      refused->push_back(std::move(refusal));
    }
  }
  // --loop decides which frames are recorded, and records nothing on its own.
  if (options.loop && options.frames)
    return badUsage("option --loop cannot be combined with --frames");
  if (options.loop && !options.record) return badUsage("option --loop needs --record");
  // Both say how the frame is shown on the desktop.
  if (options.fit && options.zoom != 1)
    return badUsage("option --fit cannot be combined with --zoom");
  // A tables run draws nothing, so a picture asked for with it could never be written.
  if (options.tables && (options.record || options.screenshot))
    return badUsage("option --tables cannot be combined with --record or --screenshot");
  // The measures' outputs and the drawing likewise, and each of these runs writes one thing.
  const std::string_view writesAndExits = options.analysis  ? "--analysis"
                                          : options.sweep   ? "--sweep"
                                          : options.proof   ? "--proof"
                                          : options.drawing ? "--drawing"
                                                            : "";
  // When several of these options are given, the line names only the first in the order of the
  // chain above, as this check comes before the one that counts them.
  if (!writesAndExits.empty() && (options.record || options.screenshot)) {
    return badUsage(
        message("option ", writesAndExits, " cannot be combined with --record or --screenshot"));
  }
  // Adds up the outputs given, each counting as 0 or 1: --tables with --proof makes 2 and fails,
  // while none or one passes.
  if (int{options.tables.has_value()} + options.analysis.has_value() + options.sweep.has_value() +
          options.proof.has_value() + options.drawing.has_value() >
      1) {
    return badUsage(
        "options --tables, --analysis, --sweep, --proof and --drawing each write and exit: give "
        "one");
  }
  // `step` is optional rather than preset to 1, so that even an explicit "--step 1" without
  // --drawing is noticed.
  if (options.step && !options.drawing) return badUsage("option --step needs --drawing");
  if (options.sweep && options.dist1)
    return badUsage("option --sweep covers every Dist1: it cannot be combined with --dist1");
  // --help and --version get no shortcut past the checks: "--help --loop" fails for want of
  // --record.
  return options;
}

}  // namespace vv
