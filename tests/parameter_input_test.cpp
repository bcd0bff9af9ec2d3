#include "app/parameter_input.h"

#include <gtest/gtest.h>

#include "platform/headless_backend.h"
#include "tests/screen_text.h"

namespace vv {
namespace {

std::deque<Key> typed(std::string_view line) {
  KeyQueue queue;
  typeLine(queue, line);
  std::deque<Key> keys;
  while (auto key = queue.pop()) keys.push_back(*key);
  return keys;
}

TEST(ParameterInput, TheFreshWindowShowsThePromptAndTheEchoOnRowOne) {
  Screen screen(640, 80);
  KeyQueue keys;
  HeadlessBackend backend(HeadlessBackend::kDefaultDesktop, typed("-50"));
  EXPECT_EQ(kDist1Prompt.size(), 66u);
  EXPECT_EQ(readDist1(screen, keys, backend), -50);
  const auto rows = screenText(screen, 15, 0);
  EXPECT_EQ(rows[0].substr(0, 69), std::string(kDist1Prompt) + "-50");
  EXPECT_EQ(screen.cursor.row, 2);
  EXPECT_EQ(screen.cursor.column, 1);
}

TEST(ParameterInput, AValueOutOfRangeIsNotedAndAskedForAgain) {
  Screen screen(640, 80);
  KeyQueue keys;
  std::deque<Key> script = typed("124");
  for (const Key key : typed("-123")) script.push_back(key);
  HeadlessBackend backend(HeadlessBackend::kDefaultDesktop, script);
  EXPECT_EQ(readDist1(screen, keys, backend), -123);
  const auto rows = screenText(screen, 15, 0);
  EXPECT_EQ(rows[1].substr(0, kDist1RangeNote.size()), kDist1RangeNote);
  EXPECT_EQ(rows[2].substr(0, 70), std::string(kDist1Prompt) + "-123");
  EXPECT_EQ(screen.cursor.row, 4);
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
  typedKeys.push(keys::kEscape);
  typeLine(typedKeys, "8");
  HeadlessBackend noWindow;
  EXPECT_EQ(promptDist1(screen, typedKeys, noWindow), 8);
}

}  // namespace
}  // namespace vv
