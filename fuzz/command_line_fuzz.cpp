// Any command line through the option parser and the run plan: it never crashes, and a line
// that is refused gets one line that names an option. Told to record refused values, the
// parser records each refusal, said in one line on the command line and in the page's
// address, the first as the line that refuses the command line, and otherwise refuses it
// for the same reason; whatever it takes plans a run with or without a window or a display.
//
// The input is the arguments one after another, each ended by a zero byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/run_plan.h"
#include "app/startup.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool isOneLine(std::string_view line) {
  return !line.empty() && line.find_first_of("\n\r") == std::string_view::npos;
}

bool namesAnOption(std::string_view line) {
  const auto table = vv::optionTable();
  return std::any_of(table.begin(), table.end(), [&](const vv::OptionSpec& option) {
    return line.find(option.name) != std::string_view::npos;
  });
}

void checkRefusal(const vv::OptionRefusal& refusal) {
  check(namesAnOption(refusal.option));
  const std::string line = vv::refusalLine(refusal, vv::Wording::kCommandLine);
  check(isOneLine(line) && line.starts_with("option " + refusal.option + ": "));
  const std::string inAddress = vv::refusalLine(refusal, vv::Wording::kAddress);
  check(isOneLine(inAddress) && inAddress.starts_with(vv::addressKey(refusal.option) + "="));
}

// The plan of a run of `options` on a window's desktop or none, with a display or without.
void checkPlans(const vv::Options& options) {
  const std::optional<vv::DesktopMode> windows[] = {std::nullopt,
                                                    vv::DesktopMode{1366, 768, 32, 60}};
  for (const auto& window : windows) {
    for (const bool displayMissing : {false, true}) {
      const vv::RunPlan plan = vv::planRun(options, window, displayMissing);
      check(plan.headless == !window);
      check(plan.desktop.width >= 1 && plan.desktop.height >= 1);
      check(!plan.headless || plan.frames || plan.loop);
      check(plan.dist1Source == vv::Dist1Source::kOption || !options.dist1);
      if (plan.headless) (void)vv::headlessPlanNote(plan);
      if (const auto note = vv::cutOffNote(plan.desktop, plan.zoom, vv::Wording::kCommandLine))
        check(isOneLine(*note));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> args;
  for (std::size_t start = 0; start < input.size();) {
    const std::size_t end = std::min(input.find('\0', start), input.size());
    args.push_back(input.substr(start, end - start));
    start = end + 1;
  }

  const auto parsed = vv::parseCommandLine(args);
  std::vector<vv::OptionRefusal> refused;
  const auto recorded = vv::parseCommandLine(args, &refused);
  for (const vv::OptionRefusal& refusal : refused) checkRefusal(refusal);
  if (!parsed) {
    check(parsed.failure().status == vv::ExitStatus::kBadUsage);
    check(isOneLine(parsed.failure().message) && namesAnOption(parsed.failure().message));
    // The first thing wrong ends the parse: a refused value, which the record holds first,
    // or something else, which ends the recording parse alike.
    if (!refused.empty()) {
      check(parsed.failure().message ==
            vv::refusalLine(refused.front(), vv::Wording::kCommandLine));
    } else {
      check(!recorded && recorded.failure().message == parsed.failure().message);
    }
  } else {
    check(recorded && refused.empty());
  }
  if (recorded) checkPlans(*recorded);
  return 0;
}
