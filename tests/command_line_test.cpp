/*
 * Checks how command-line words become Options or a failure: the values stored, the status and
 * message of a failure, the refused values a caller can ask to collect, and the files a run will
 * write. The parse helper passes no list of refusals, so there a bad value fails the parse; given
 * a list, parseCommandLine records the same value and succeeds. The last two tests hold the help
 * text and the README against the option and key tables, so a table entry the README lacks fails
 * here. The tests share no state and can run in any order.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/usage_text.h"
#include "base/message.h"

namespace vv {
namespace {

// Leaves out the list of refusals, so a refused value makes this parse fail instead of being
// recorded.
Result<Options> parse(std::vector<std::string_view> args) {
  return parseCommandLine(args);
}

TEST(CommandLine, ReadsEveryOptionInBothForms) {
  // Mixes values given as the next word with values after '='. The -50 shows that a word starting
  // with a dash is still taken as the value of the option before it.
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
  // Parsed on its own because --loop needs --record and cannot go with --frames, which the list
  // above contains.
  EXPECT_TRUE((*parse({"--record", "loop.gif", "--loop"})).loop);
}

TEST(CommandLine, RejectsBadOptionsWithAMessageNamingThem) {
  struct Case {
    std::vector<std::string_view> args;
    std::string_view mentions;
  };
  // The numbers sit just past the limits: 124 and -124 for Dist1, 9 for zoom, 2147483648 for a
  // signed 32-bit integer. Digits too many for 64 bits must still be called out of range, not "not
  // a whole number". '+-1' catches a parser that drops the plus and then accepts the minus. The
  // --loop rows that carry --record do so to leave just the other mistake to be found.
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
    // A wrong word, a bad value and a forbidden combination all end with the same status.
    EXPECT_EQ(parsed.failure().status, ExitStatus::kBadUsage);
    EXPECT_NE(parsed.failure().message.find(c.mentions), std::string::npos)
        << parsed.failure().message;
  }
}

// A refused value is told as a value: the option, the value as given, what is wrong and
// what the option takes; the line that says it is made of that, on the command line and in
// the page's address, in one line however the value looks.
TEST(CommandLine, ARefusedValueIsToldAsAValueAndSaidInOneLine) {
  struct Case {
    std::vector<std::string_view> args;
    OptionRefusal refusal;
    std::string line;
    std::string inAddress;
  };
  // Fifty characters, ten more than a line shows: the lines cut the value to 40 and add "...",
  // while the recorded refusal keeps all 50.
  const std::string longSize(50, '9');
  // The refusal holds the value raw, and the escaping happens when the line is made: the newline
  // in "1\n2" is recorded as a newline but said as a backslash and an n, which keeps the message
  // on one line. The empty --record= sets the fifth field, valueMissing, and its line then quotes
  // no value.
  const Case cases[] = {
      {{"--dist1", "500"},
       {"--dist1", "500", "is out of range; Dist1 must lie between -123 and 123",
        "a whole number from -123 to 123"},
       "option --dist1: '500' is out of range; Dist1 must lie between -123 and 123",
       "dist1=500 in the address is out of range; Dist1 must lie between -123 and 123"},
      {{"--dist1=abc"},
       {"--dist1", "abc", "is not a whole number; Dist1 must lie between -123 and 123",
        "a whole number from -123 to 123"},
       "option --dist1: 'abc' is not a whole number; Dist1 must lie between -123 and 123",
       "dist1=abc in the address is not a whole number; Dist1 must lie between -123 and 123"},
      {{"--size", "12"},
       {"--size", "12", "is not WIDTHxHEIGHT with sides 1 to 16384",
        "WIDTHxHEIGHT with sides 1 to 16384"},
       "option --size: '12' is not WIDTHxHEIGHT with sides 1 to 16384",
       "size=12 in the address is not WIDTHxHEIGHT with sides 1 to 16384"},
      {{"--frames", "-1"},
       {"--frames", "-1", "is not a count of frames (0 or more)", "a count of frames (0 or more)"},
       "option --frames: '-1' is not a count of frames (0 or more)",
       "frames=-1 in the address is not a count of frames (0 or more)"},
      {{"--zoom=9"},
       {"--zoom", "9", "is not a zoom factor from 1 to 8", "a zoom factor from 1 to 8"},
       "option --zoom: '9' is not a zoom factor from 1 to 8",
       "zoom=9 in the address is not a zoom factor from 1 to 8"},
      {{"--record="},
       {"--record", "", "needs a non-empty value", "", true},
       "option --record: needs a non-empty value",
       "record= in the address needs a non-empty value"},
      {{"--frames", "1\n2\t\x1b"},
       {"--frames", "1\n2\t\x1b", "is not a count of frames (0 or more)",
        "a count of frames (0 or more)"},
       "option --frames: '1\\n2\\t\\x1b' is not a count of frames (0 or more)",
       "frames=1\\n2\\t\\x1b in the address is not a count of frames (0 or more)"},
      {{"--size", longSize},
       {"--size", longSize, "is not WIDTHxHEIGHT with sides 1 to 16384",
        "WIDTHxHEIGHT with sides 1 to 16384"},
       "option --size: '" + std::string(40, '9') + "...' is not WIDTHxHEIGHT with sides 1 to 16384",
       "size=" + std::string(40, '9') +
           "... in the address is not WIDTHxHEIGHT with sides 1 to "
           "16384"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    std::vector<OptionRefusal> refused;
    // The same words are parsed twice: with a list they must succeed and leave exactly one
    // refusal, and without it, further down, they must fail with the command line's wording.
    ASSERT_TRUE(parseCommandLine(c.args, &refused));
    ASSERT_EQ(refused.size(), 1u);
    const OptionRefusal& refusal = refused.front();
    EXPECT_EQ(refusal.option, c.refusal.option);
    EXPECT_EQ(refusal.value, c.refusal.value);
    EXPECT_EQ(refusal.problem, c.refusal.problem);
    EXPECT_EQ(refusal.allowed, c.refusal.allowed);
    EXPECT_EQ(refusal.valueMissing, c.refusal.valueMissing);
    EXPECT_EQ(parse(c.args).failure().message, c.line);
    EXPECT_EQ(refusalLine(refusal, Wording::kAddress), c.inAddress);
  }
}

// Told to record them, the parser records every refused value and goes on without it;
// what is wrong otherwise still fails the parse.
TEST(CommandLine, RecordsEachRefusedValueAndGoesOn) {
  // --size comes twice: 12 is recorded as refused, and the later 640x480 still takes effect.
  // Refusals keep the order of the words.
  std::vector<OptionRefusal> refused;
  const auto parsed = parseCommandLine(
      {"--dist1", "abc", "--size", "12", "--frames", "5", "--size", "640x480", "--fit"}, &refused);
  ASSERT_TRUE(parsed) << parsed.failure().message;
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(refused[0].option, "--dist1");
  EXPECT_EQ(refused[1].option, "--size");
  // A refused value leaves its option unset, so the run can tell it from a given 0.
  EXPECT_EQ(parsed->dist1, std::nullopt);
  EXPECT_EQ(parsed->frames, 5);
  EXPECT_EQ(parsed->width, 640);
  EXPECT_TRUE(parsed->fit);

  // None of these failures is a refused value: an unknown option, a missing companion, a missing
  // value, a flag given a value. In the last row zoom 9 could be recorded, yet --fit=1 must still
  // fail the whole parse.
  for (const std::vector<std::string_view>& args : std::vector<std::vector<std::string_view>>{
           {"--bogus"}, {"--loop"}, {"--dist1"}, {"--zoom", "9", "--fit=1"}}) {
    refused.clear();
    EXPECT_FALSE(parseCommandLine(args, &refused)) << args.front();
  }
}

// The options that write files name them, and only they, for the checks of the outputs.
TEST(CommandLine, NamesTheFilesTheRunWrites) {
  const auto named = [](std::vector<std::string_view> args) {
    std::vector<std::string> files;
    for (const NamedFile& file : filesNamed(*parse(args)))
      files.push_back(message(file.option, " ", file.file.string()));
    return files;
  };
  // --dist1 and --frames take values too but must not be listed, as they name no file.
  EXPECT_EQ(named({"--dist1", "5", "--screenshot", "a.png", "--record", "b.gif", "--frames", "3"}),
            (std::vector<std::string>{"--screenshot a.png", "--record b.gif"}));
  EXPECT_EQ(named({"--tables", "t.csv"}), std::vector<std::string>{"--tables t.csv"});
  EXPECT_EQ(named({"--sweep", "s.png"}), std::vector<std::string>{"--sweep s.png"});
  // Standard output is no file; a screenshot named "-" is one.
  EXPECT_EQ(named({"--analysis", "-"}), std::vector<std::string>{});
  EXPECT_EQ(named({"--screenshot", "-"}), std::vector<std::string>{"--screenshot -"});
}

TEST(CommandLine, AcceptsTheEndsOfTheDist1Range) {
  EXPECT_EQ((*parse({"--dist1", "-123"})).dist1, -123);
  EXPECT_EQ((*parse({"--dist1=123"})).dist1, 123);
  // One leading plus is accepted, though '+-1' is refused above.
  EXPECT_EQ((*parse({"--dist1", "+0"})).dist1, 0);
  // An empty command line is valid and gives the defaults.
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
    // The value's name belongs to the term, so the search below also checks that it follows the
    // option directly.
    if (!option.valueName.empty()) term += message(" ", option.valueName);
    // The newline before and the space after tie the match to the start of a line and to the whole
    // term, so a longer option beginning with the same letters does not count.
    EXPECT_NE(usage.find(message("\n", term, " ")), std::string::npos) << term;
  }
  for (const auto& key : {"Space, left click", "Right", "Escape", "Alt+Enter", "Up, Down", "wheel"})
    EXPECT_NE(usage.find(message("\n  ", key, " ")), std::string::npos) << key;
  std::istringstream lines(usage);
  // The size is in bytes, so a character outside ASCII counts more than once; a line of exactly 80
  // passes.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_EQ(usage.find("{0}"), std::string::npos);
  EXPECT_NE(usage.find("va_vazuv --dist1 100 --tables -"), std::string::npos);
}

TEST(CommandLine, TheReadmeDescribesEveryOptionAndKey) {
  std::ifstream file(std::string(VV_SOURCE_DIR) + "/README.md");
  ASSERT_TRUE(file) << "README.md";
  const std::string readme{std::istreambuf_iterator<char>(file), {}};
  // Just the opening backtick is required, since the README may put a value's name inside the same
  // code span.
  for (const OptionSpec& option : optionTable())
    EXPECT_NE(readme.find(message("`", option.name)), std::string::npos) << option.name;
  std::vector<KeyHelp> keys(promptKeys().begin(), promptKeys().end());
  for (const KeyBinding& binding : animationKeys()) {
    // Bindings without help text are skipped; an empty name would make the search below look for
    // four bare asterisks.
    if (!binding.help.keys.empty()) keys.push_back(binding.help);
  }
  for (const KeyHelp& key : keys)
    EXPECT_NE(readme.find(message("**", key.keys, "**")), std::string::npos) << key.keys;
}

}  // namespace
}  // namespace vv
