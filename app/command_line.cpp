#include "app/command_line.h"

#include <charconv>

#include "export/message.h"
#include "model/valid_range.h"

namespace vv {
namespace {

// The largest desktop side --size accepts; a frame buffer beyond it would be absurd.
constexpr int kMaxSide = 16384;

template <typename Int>
std::optional<Int> parseInteger(std::string_view text) {
  Int value{};
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (!text.empty() && text.front() == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc{} || end != last || first == last) return std::nullopt;
  return value;
}

struct SizeValue {
  int width;
  int height;
};

std::optional<SizeValue> parseSize(std::string_view text) {
  const auto x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = parseInteger<int>(text.substr(0, x));
  const auto height = parseInteger<int>(text.substr(x + 1));
  if (!width || !height || *width < 1 || *height < 1 || *width > kMaxSide || *height > kMaxSide)
    return std::nullopt;
  return SizeValue{*width, *height};
}

}  // namespace

bool recordsGif(const std::filesystem::path& record) {
  std::string extension = record.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".gif";
}

std::variant<Options, std::string> parseCommandLine(const std::vector<std::string_view>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> inlineValue;
    if (arg.starts_with("--")) {
      if (const auto eq = arg.find('='); eq != std::string_view::npos) {
        inlineValue = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
      }
    }
    auto flag = [&](bool& target) -> std::optional<std::string> {
      if (inlineValue) return message("option ", arg, " takes no value");
      target = true;
      return std::nullopt;
    };
    // The value of an option: after '=' or in the next argument.
    auto value = [&]() -> std::optional<std::string_view> {
      if (inlineValue) return inlineValue;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    auto missing = [&] { return message("option ", arg, " needs a value (try --help)"); };

    std::optional<std::string> error;
    if (arg == "--help" || arg == "-h") {
      error = flag(options.help);
    } else if (arg == "--version") {
      error = flag(options.version);
    } else if (arg == "--headless") {
      error = flag(options.headless);
    } else if (arg == "--fullscreen") {
      error = flag(options.fullscreen);
    } else if (arg == "--loop") {
      error = flag(options.loop);
    } else if (arg == "--dist1") {
      const auto text = value();
      if (!text) return missing();
      const auto dist1 = parseInteger<std::int32_t>(*text);
      if (!dist1) return message("option --dist1: '", *text, "' is not a whole number");
      if (!isDist1InRange(*dist1))
        return message("option --dist1: ", *dist1, " is out of range; Dist1 must lie between ",
                       kDist1Min, " and ", kDist1Max);
      options.dist1 = *dist1;
    } else if (arg == "--size") {
      const auto text = value();
      if (!text) return missing();
      const auto size = parseSize(*text);
      if (!size)
        return message("option --size: '", *text, "' is not WIDTHxHEIGHT with sides 1 to ",
                       kMaxSide);
      options.width = size->width;
      options.height = size->height;
    } else if (arg == "--frames") {
      const auto text = value();
      if (!text) return missing();
      const auto frames = parseInteger<long>(*text);
      if (!frames || *frames < 0)
        return message("option --frames: '", *text, "' is not a count of frames (0 or more)");
      options.frames = *frames;
    } else if (arg == "--screenshot" || arg == "--record" || arg == "--tables") {
      const auto text = value();
      if (!text) return missing();
      if (text->empty()) return message("option ", arg, " needs a non-empty value");
      if (arg == "--screenshot") options.screenshot = std::filesystem::path(*text);
      if (arg == "--record") options.record = std::filesystem::path(*text);
      if (arg == "--tables") options.tables = std::string(*text);
    } else if (arg.starts_with("-")) {
      return message("unknown option '", arg, "' (try --help)");
    } else {
      return message("unexpected argument '", arg, "' (try --help)");
    }
    if (error) return *error;
  }
  // --loop decides which frames are recorded, and records nothing on its own.
  if (options.loop && options.frames) return "option --loop cannot be combined with --frames";
  if (options.loop && !options.record) return "option --loop needs --record";
  return options;
}

std::string usageText(std::string_view programName) {
  std::string text =
      "Usage: {0} [OPTION]...\n"
      "Animates a crank-and-square-lever linkage and plots the twine waves that the\n"
      "lever's two free points trace, in a window as large as the desktop.\n"
      "\n"
      "Options:\n"
      "  --dist1 N          distance in pixels between pivot and crank centre, -123..123;\n"
      "                     without it the program asks for it in the window\n"
      "  --size WxH         show the composition as on a desktop of W x H pixels\n"
      "                     (headless default 1920x1080)\n"
      "  --headless         render without a window (one line of standard input gives\n"
      "                     Dist1 when --dist1 is absent)\n"
      "  --frames K         stop after K frames (headless default: 24, one crank turn)\n"
      "  --screenshot FILE  write the screen at the end of the run as an indexed PNG\n"
      "  --record FILE.gif  record every frame, as shown during its hold, to an animated GIF\n"
      "  --record DIR       ... or to DIR/frame-0001.png, DIR/frame-0002.png, ...\n"
      "  --loop             with --record: record one period of the animation once its\n"
      "                     traces are complete, so that the recording loops seamlessly\n"
      "  --tables FILE      write the 24-step coordinate tables as CSV (- for standard\n"
      "                     output) and exit\n"
      "  --fullscreen       start in full screen\n"
      "  --help             show this help and exit\n"
      "  --version          show the version and exit\n"
      "\n"
      "Keys:\n"
      "  Escape             quit (the window's close button does not)\n"
      "  Alt+Enter          switch between window and full screen\n"
      "  While Dist1 is typed: Backspace, Delete, Left, Right, Home, End, Esc (clear), Enter\n"
      "\n"
      "Examples:\n"
      "  {0}\n"
      "  {0} --dist1 100 --fullscreen\n"
      "  {0} --headless --dist1 100 --frames 30 --screenshot frame30.png\n"
      "  {0} --headless --dist1 -50 --record turn.gif\n"
      "  {0} --headless --dist1 100 --loop --record loop.gif\n"
      "  {0} --dist1 100 --tables -\n"
      "\n"
      "When no display is available the program renders headless instead and, unless\n"
      "--record or --screenshot is given, records one crank turn to va_vazuv.gif.\n";
  // Every example line starts with the program's name.
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at))
    text.replace(at, 3, programName);
  return text;
}

}  // namespace vv
