#include "animation/parameter_input.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/headless_backend.h"
#include "tests/screen_text.h"

namespace vv {
namespace {

TEST(ParameterInput, TheFreshWindowShowsThePromptAndTheEchoOnRowOne) {
  Screen screen(640, 80);
  KeyQueue keys;
  HeadlessBackend backend(HeadlessBackend::kDefaultDesktop, keysTyping("-50"));
  EXPECT_EQ(kDist1Prompt.size(), 66u);
  EXPECT_EQ(readDist1(screen, keys, backend), -50);
  const auto rows = screenText(screen, 15, 0);
  EXPECT_EQ(rows[0].substr(0, 69), std::string(kDist1Prompt) + "-50");
  EXPECT_EQ(screen.cursor.row, 2);
  EXPECT_EQ(screen.cursor.column, 1);
}

// A backend that notes what the prompt told it each time it asked, and the line after each
// edit.
class AskedBackend final : public HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void askingForDist1(std::string_view prompt, std::string_view refusal) override {
    asked.emplace_back(prompt, refusal);
  }
  void lineEdited(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::pair<std::string, std::string>> asked;
  std::vector<std::string> lines;
};

// The backend hears the line as the editor has it after each key that changed it: Left and
// Home move the caret alone, Delete and Backspace take from either side of it, Escape empties
// the line.
TEST(ParameterInput, TheBackendHearsTheLineAfterEachChange) {
  Screen screen(640, 80);
  KeyQueue keys;
  AskedBackend backend(HeadlessBackend::kDefaultDesktop,
                       {Key{'1'}, Key{'2'}, Key{'9'}, keys::kLeft, keys::kDelete, keys::kHome,
                        Key{'-'}, keys::kBackspace, keys::kEscape, Key{'7'}, keys::kEnter});
  EXPECT_EQ(readDist1(screen, keys, backend), 7);
  const std::vector<std::string> lines{"1", "12", "129", "12", "-12", "12", "", "7"};
  EXPECT_EQ(backend.lines, lines);
}

// The note goes on the screen, and to the backend with the prompt's words when it asks again.
TEST(ParameterInput, AValueOutOfRangeIsNotedAndAskedForAgain) {
  Screen screen(640, 80);
  KeyQueue keys;
  std::deque<Key> script = keysTyping("124");
  for (const Key key : keysTyping("-123")) script.push_back(key);
  AskedBackend backend(HeadlessBackend::kDefaultDesktop, script);
  EXPECT_EQ(readDist1(screen, keys, backend), -123);
  const auto rows = screenText(screen, 15, 0);
  EXPECT_EQ(rows[1].substr(0, kDist1RangeNote.size()), kDist1RangeNote);
  EXPECT_EQ(rows[2].substr(0, 70), std::string(kDist1Prompt) + "-123");
  EXPECT_EQ(screen.cursor.row, 4);
  const std::vector<std::pair<std::string, std::string>> asked{
      {std::string(kDist1Prompt), ""}, {std::string(kDist1Prompt), std::string(kDist1RangeNote)}};
  EXPECT_EQ(backend.asked, asked);
}

TEST(ParameterInput, EscapeOnAnEmptyLineLeavesThePrompt) {
  Screen screen(640, 80);
  KeyQueue keys;
  // The first Escape clears "12", the second finds the line empty.
  HeadlessBackend backend(HeadlessBackend::kDefaultDesktop,
                          {Key{'1'}, Key{'2'}, keys::kEscape, keys::kEscape, Key{'7'}});
  EXPECT_EQ(readDist1(screen, keys, backend), std::nullopt);
  EXPECT_EQ(keys.pop(), Key{'7'}) << "keys after the Escape stay queued";
  // Typed from standard input or --dist1, an Escape byte only edits the line as before.
  KeyQueue typedKeys;
  HeadlessBackend noWindow;
  EXPECT_EQ(promptDist1TypedAhead(screen, typedKeys, noWindow,
                                  "\x1b"
                                  "8"),
            8);
}

TEST(ParameterInput, ALineTypedAheadArrivesWholeHoweverLong) {
  // Far more keys than the queue holds: none may be lost, so the 42 at the end counts.
  const std::string line = std::string(300, ' ') + "42";
  Screen screen(640, 480);
  KeyQueue keys;
  HeadlessBackend backend;
  EXPECT_EQ(promptDist1TypedAhead(screen, keys, backend, line), 42);
  EXPECT_TRUE(keys.empty());
}

}  // namespace
}  // namespace vv
