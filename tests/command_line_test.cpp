#include "app/command_line.h"

#include <gtest/gtest.h>

namespace vv {
namespace {

std::variant<Options, std::string> parse(std::vector<std::string_view> args) {
  return parseCommandLine(args);
}

TEST(CommandLine, ReadsEveryOptionInBothForms) {
  const auto parsed = parse({"--headless", "--dist1", "-50", "--size=1280x1024", "--frames", "30",
                             "--screenshot", "shot.png", "--record=turn.gif", "--fullscreen"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<std::string>(parsed);
  const Options& o = std::get<Options>(parsed);
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.dist1, -50);
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 1024);
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.screenshot, std::filesystem::path("shot.png"));
  EXPECT_EQ(o.record, std::filesystem::path("turn.gif"));
  EXPECT_TRUE(recordsGif(*o.record));
  EXPECT_FALSE(recordsGif("frames"));
  EXPECT_TRUE(recordsGif("TURN.GIF"));
  EXPECT_FALSE(o.loop);
  EXPECT_TRUE(std::get<Options>(parse({"--record", "loop.gif", "--loop"})).loop);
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
      {{"--dist1", "99999999999999999999"}, "--dist1"},
      {{"--size", "1920"}, "--size"},
      {{"--size", "0x1080"}, "--size"},
      {{"--size", "1920x-1"}, "--size"},
      {{"--size", "axb"}, "--size"},
      {{"--frames", "-1"}, "--frames"},
      {{"--frames", "ten"}, "--frames"},
      {{"--screenshot"}, "--screenshot"},
      {{"--record="}, "--record"},
      {{"--headless=yes"}, "--headless"},
      {{"--loop", "--record", "x.gif", "--frames", "30"},
       "--loop cannot be combined with --frames"},
      {{"--loop"}, "--loop needs --record"},
      {{"--loop=1", "--record", "x.gif"}, "--loop"},
  };
  for (const Case& c : cases) {
    const auto parsed = parse(c.args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.args.front();
    EXPECT_NE(std::get<std::string>(parsed).find(c.mentions), std::string::npos)
        << std::get<std::string>(parsed);
  }
}

TEST(CommandLine, AcceptsTheEndsOfTheDist1Range) {
  EXPECT_EQ(std::get<Options>(parse({"--dist1", "-123"})).dist1, -123);
  EXPECT_EQ(std::get<Options>(parse({"--dist1=123"})).dist1, 123);
  EXPECT_EQ(std::get<Options>(parse({"--dist1", "+0"})).dist1, 0);
}

TEST(CommandLine, UsageNamesEveryOptionAndTheProgram) {
  const std::string usage = usageText("va_vazuv");
  for (const char* option :
       {"--help", "--version", "--dist1", "--size", "--headless", "--frames", "--screenshot",
        "--record", "--loop", "--tables", "--fullscreen", "Escape"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  EXPECT_EQ(usage.find("{0}"), std::string::npos);
  EXPECT_NE(usage.find("va_vazuv --dist1 100 --tables -"), std::string::npos);
}

}  // namespace
}  // namespace vv
