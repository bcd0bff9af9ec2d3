// The page's address as the run's options: the slips in it, said in its words, and the run
// that starts without them.
#include "app/address_options.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/program.h"
#include "console/headless_backend.h"
#include "native/native_host.h"

namespace vv {
namespace {

TEST(AddressOptions, ARefusedValueIsASlipAndTheRunStartsWithoutItAtThePrompt) {
  struct Case {
    std::vector<std::string_view> args;
    std::vector<std::string> slips;  // "key: reason"
    std::optional<std::int32_t> dist1;
    std::optional<long> frames;
  };
  const Case cases[] = {
      {{"--dist1", "100", "--size", "1920x1080", "--frames", "2", "--fit"}, {}, 100, 2},
      {{"--dist1", "100", "--size", "12", "--frames", "2"},
       {"size: size=12 in the address is not WIDTHxHEIGHT with sides 1 to 16384"},
       std::nullopt,
       2},
      {{"--dist1", "abc", "--frames", "x"},
       {"dist1: dist1=abc in the address is not a whole number; Dist1 must lie between -123 "
        "and 123",
        "frames: frames=x in the address is not a count of frames (0 or more)"},
       std::nullopt,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const AddressOptions fromAddress = optionsFromAddress(c.args);
    ASSERT_TRUE(fromAddress.options) << fromAddress.options.failure().message;
    std::vector<std::string> slips;
    for (const AddressSlip& slip : fromAddress.slips)
      slips.push_back(slip.key + ": " + slip.reason);
    EXPECT_EQ(slips, c.slips);
    EXPECT_EQ(fromAddress.options->dist1, c.dist1);
    EXPECT_EQ(fromAddress.options->frames, c.frames);
  }
  // Whatever else is wrong fails as on a command line.
  const AddressOptions unknown = optionsFromAddress({"--bogus", "--dist1", "abc"});
  ASSERT_FALSE(unknown.options);
  EXPECT_EQ(unknown.options.failure().message, "unknown option '--bogus' (try --help)");
}

// The run of the page's options words its lines for the page: no program's name before
// them, and options named as the address's keys.
TEST(AddressOptions, TheRunWordsItsLinesForTheAddress) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const NativeHost host([](const Options&) -> ScreenChoice {
    return std::make_unique<HeadlessBackend>(DesktopMode{800, 600, 32, 60});
  });
  const AddressOptions fromAddress = optionsFromAddress({"--dist1", "5", "--frames", "1"});
  EXPECT_EQ(runProgram("va_vazuv", fromAddress.options, Wording::kAddress,
                       ProgramStreams{in, out, err}, host),
            0);
  EXPECT_EQ(err.str(),
            "the window shows 800x600 of the 1280x1010 pixels the composition covers: the right "
            "480 columns and the bottom 410 rows are cut off (fit=1 in the address shows all)\n");

  std::ostringstream failed;
  EXPECT_EQ(runProgram("va_vazuv", optionsFromAddress({"--loop"}).options, Wording::kAddress,
                       ProgramStreams{in, out, failed}, host),
            2);
  EXPECT_EQ(failed.str(), "option --loop needs --record\n");
}

}  // namespace
}  // namespace vv
