#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/usage_text.h"
#include "base/message.h"

namespace vv {
namespace {

Result<Options> parse(std::vector<std::string_view> args) {
  return parseCommandLine(args);
}

TEST(CommandLine, ReadsEveryOptionInBothForms) {
  const auto parsed =
      parse({"--headless", "--dist1", "-50", "--size=1280x1024", "--frames", "30", "--screenshot",
             "shot.png", "--record=turn.gif", "--fullscreen", "--zoom", "3"});
  ASSERT_TRUE(parsed) << parsed.failure().message;
  const Options& o = *parsed;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.dist1, -50);
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 1024);
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.zoom, 3);
  EXPECT_EQ(o.screenshot, std::filesystem::path("shot.png"));
  EXPECT_EQ(o.record, std::filesystem::path("turn.gif"));
  EXPECT_FALSE(o.loop);
  EXPECT_TRUE((*parse({"--record", "loop.gif", "--loop"})).loop);
}

TEST(CommandLine, RejectsBadOptionsWithAMessageNamingThem) {
  struct Case {
    std::vector<std::string_view> args;
    std::string_view mentions;
  };
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"stray"}, "stray"},
      {{"--dist1"}, "--dist1"},
      {{"--dist1", "12abc"}, "--dist1"},
      {{"--dist1", "124"}, "between -123 and 123"},
      {{"--dist1", "-124"}, "between -123 and 123"},
      {{"--dist1", "99999999999999999999"}, "'99999999999999999999' is out of range"},
      {{"--dist1", "2147483648"}, "out of range"},
      {{"--dist1", "+-1"}, "'+-1' is not a whole number"},
      {{"--frames", "+-1"}, "--frames"},
      {{"--size", "1920"}, "--size"},
      {{"--size", "0x1080"}, "--size"},
      {{"--size", "1920x-1"}, "--size"},
      {{"--size", "axb"}, "--size"},
      {{"--frames", "-1"}, "--frames"},
      {{"--frames", "ten"}, "--frames"},
      {{"--screenshot"}, "--screenshot"},
      {{"--record="}, "--record"},
      {{"--headless=yes"}, "--headless"},
      {{"--zoom", "0"}, "--zoom"},
      {{"--zoom=9"}, "1 to 8"},
      {{"--zoom", "2x"}, "--zoom"},
      {{"--zoom"}, "--zoom"},
      {{"--loop", "--record", "x.gif", "--frames", "30"},
       "--loop cannot be combined with --frames"},
      {{"--loop"}, "--loop needs --record"},
      {{"--loop=1", "--record", "x.gif"}, "--loop"},
      {{"--tables", "-", "--screenshot", "x.png"}, "--tables cannot be combined"},
      {{"--record", "x.gif", "--tables", "t.csv"}, "--tables cannot be combined"},
      {{"--analysis", "-", "--record", "x.gif"}, "--analysis cannot be combined"},
      {{"--screenshot", "x.png", "--sweep", "s.png"}, "--sweep cannot be combined"},
      {{"--tables", "-", "--sweep", "s.csv"}, "each write and exit"},
      {{"--analysis", "a.csv", "--tables", "t.csv"}, "each write and exit"},
      {{"--sweep", "-", "--dist1", "5"}, "--sweep covers every Dist1"},
      {{"--analysis"}, "--analysis needs a value"},
  };
  for (const Case& c : cases) {
    const auto parsed = parse(c.args);
    ASSERT_FALSE(parsed) << c.args.front();
    EXPECT_EQ(parsed.failure().status, ExitStatus::kBadUsage);
    EXPECT_NE(parsed.failure().message.find(c.mentions), std::string::npos)
        << parsed.failure().message;
  }
}

// A refused value is also told as a value: the option, the value as given, what is wrong
// as the message says it, and what the option takes. Other usage errors tell none.
TEST(CommandLine, ARefusedValueIsToldAsAValue) {
  struct Case {
    std::vector<std::string_view> args;
    OptionRefusal refusal;
  };
  const Case cases[] = {
      {{"--dist1", "500"},
       {"--dist1", "500", "is out of range; Dist1 must lie between -123 and 123",
        "a whole number from -123 to 123"}},
      {{"--dist1=abc"},
       {"--dist1", "abc", "is not a whole number; Dist1 must lie between -123 and 123",
        "a whole number from -123 to 123"}},
      {{"--size", "12"},
       {"--size", "12", "is not WIDTHxHEIGHT with sides 1 to 16384",
        "WIDTHxHEIGHT with sides 1 to 16384"}},
      {{"--frames", "-1"},
       {"--frames", "-1", "is not a count of frames (0 or more)", "a count of frames (0 or more)"}},
      {{"--record="}, {"--record", "", "needs a non-empty value", ""}},
      {{"--bogus"}, {}},
      {{"--loop"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    OptionRefusal refusal;
    const auto parsed = parseCommandLine(c.args, &refusal);
    ASSERT_FALSE(parsed);
    EXPECT_EQ(refusal.option, c.refusal.option);
    EXPECT_EQ(refusal.value, c.refusal.value);
    EXPECT_EQ(refusal.problem, c.refusal.problem);
    EXPECT_EQ(refusal.allowed, c.refusal.allowed);
    if (!refusal.option.empty()) {
      EXPECT_NE(parsed.failure().message.find(refusal.problem), std::string::npos);
    }
  }
}

TEST(CommandLine, AcceptsTheEndsOfTheDist1Range) {
  EXPECT_EQ((*parse({"--dist1", "-123"})).dist1, -123);
  EXPECT_EQ((*parse({"--dist1=123"})).dist1, 123);
  EXPECT_EQ((*parse({"--dist1", "+0"})).dist1, 0);
  EXPECT_EQ((*parse({})).zoom, 1);
  EXPECT_EQ((*parse({"--zoom=8"})).zoom, 8);
}

// --help is built from the option and key tables; what can still go wrong is its layout
// (help2man turns it into the manual page) and the README falling behind the tables.
TEST(CommandLine, HelpListsEachOptionOnceWithinEightyColumns) {
  const std::string usage = usageText("va_vazuv");
  for (const OptionSpec& option : optionTable()) {
    // Joined by message(): GCC 12 at -O3 warns (-Wrestrict, falsely) on "literal" + string.
    std::string term = option.shortName.empty()
                           ? message("  ", option.name)
                           : message("  ", option.shortName, ", ", option.name);
    if (!option.valueName.empty()) term += message(" ", option.valueName);
    EXPECT_NE(usage.find(message("\n", term, " ")), std::string::npos) << term;
  }
  for (const auto& key : {"Space, left click", "Right", "Escape", "Alt+Enter", "Up, Down", "wheel"})
    EXPECT_NE(usage.find(message("\n  ", key, " ")), std::string::npos) << key;
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(usage.find("{0}"), std::string::npos);
  EXPECT_NE(usage.find("va_vazuv --dist1 100 --tables -"), std::string::npos);
}

TEST(CommandLine, TheReadmeDescribesEveryOptionAndKey) {
  std::ifstream file(std::string(VV_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(file) << "README.md";
  const std::string readme{std::istreambuf_iterator<char>(file), {}};
  for (const OptionSpec& option : optionTable())
    EXPECT_NE(readme.find(message("`", option.name)), std::string::npos) << option.name;
  std::vector<KeyHelp> keys(promptKeys().begin(), promptKeys().end());
  for (const KeyBinding& binding : animationKeys()) {
    if (!binding.help.keys.empty()) keys.push_back(binding.help);
  }
  for (const KeyHelp& key : keys)
    EXPECT_NE(readme.find(message("**", key.keys, "**")), std::string::npos) << key.keys;
}

}  // namespace
}  // namespace vv
