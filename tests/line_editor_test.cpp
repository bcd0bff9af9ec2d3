/*
 * Drives a LineEditor one key at a time and checks the text, the caret and the edit that each
 * apply call returns. Compact scripts are turned into keys by one helper, which the table of
 * editing cases, the redraw test and the random run share. The fixed cases pin exact results,
 * while the random run checks only what must hold after any key. Each editor is built with a row
 * width, which sets how far Up and Down move the caret.
 */
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vv {
namespace {

// Keys from a compact script: printable characters stand for themselves, and
// <Bs> <Tab> <Esc> <Del> <Left> <Right> <Home> <End> <Up> <Down> <F1> <Ins> <Close> <^A>
// for the rest.
std::vector<Key> keysOf(std::string_view script) {
  static const std::vector<std::pair<std::string_view, Key>> named = {
      {"<Bs>", keys::kBackspace},       {"<Tab>", keys::kTab},   {"<Esc>", keys::kEscape},
      {"<Del>", keys::kDelete},         {"<Left>", keys::kLeft}, {"<Right>", keys::kRight},
      {"<Home>", keys::kHome},          {"<End>", keys::kEnd},   {"<Up>", keys::kUp},
      {"<Down>", keys::kDown},          {"<F1>", keys::kF1},     {"<Ins>", keys::kInsert},
      {"<Close>", keys::kCloseRequest}, {"<^A>", Key{1, false}},
  };
  std::vector<Key> result;
  while (!script.empty()) {
    bool matched = false;
    // No name is a prefix of another, so the order of the table does not matter. A '<' that begins
    // none of them falls through and is typed as itself.
    for (const auto& [name, key] : named) {
      if (script.starts_with(name)) {
        result.push_back(key);
        script.remove_prefix(name.size());
        matched = true;
        break;
      }
    }
    if (!matched) {
      // The cast keeps bytes above 127 as codes 128 to 255 where char is signed.
      result.push_back(Key{static_cast<std::uint8_t>(script.front()), false});
      script.remove_prefix(1);
    }
  }
  return result;
}

TEST(LineEditor, EditsTheLineAtTheCaret) {
  struct Case {
    std::string_view keys;
    std::string_view text;
    std::size_t caret;
  };
  // With rows of 4, Up from caret 10 goes to 6, then 2, then stops at 0; Down from 0 goes to 4, 8,
  // then stops at the end, 10. Tab fills with spaces to the next multiple of 8, so at caret 2 it
  // adds six.
  const Case cases[] = {
      {"12", "12", 2},
      {"123<Left><Left><Bs>", "23", 0},
      {"123<Home><Bs>", "123", 0},  // nothing left of the caret
      {"123<Home><Del>", "23", 0},
      {"123<Del>", "123", 3},  // Delete at the end does nothing
      {"123<Left><Left>x", "1x23", 2},
      {"12<Left><Left><Left><Right><Right><Right><Right>", "12", 2},
      {"1234<Home><End>5", "12345", 5},
      {"123<Esc>", "", 0},
      {"123<Esc>4", "4", 1},
      {"<Tab>1", "        1", 9},
      {"12<Tab>3", "12      3", 9},
      {"12345678<Tab>", "12345678        ", 16},
      {"123<Home><Tab>", "        123", 8},
      {"abcdefghij<Up>X", "abcdefXghij", 7},  // a row is 4 characters here
      {"abcdefghij<Up><Up><Up>X", "Xabcdefghij", 1},
      {"abcdefghij<Home><Down><Down>X", "abcdefghXij", 9},
      {"abcdefghij<Home><Down><Down><Down>X", "abcdefghijX", 11},
      {"1<F1><Ins><Close><^A>2", "12", 2},  // ignored keys
      {"\xFF\x80", "\xFF\x80", 2},          // character codes up to 255 are text
  };
  for (const Case& c : cases) {
    LineEditor editor(4);
    for (Key key : keysOf(c.keys)) EXPECT_FALSE(editor.apply(key).done) << c.keys;
    EXPECT_EQ(editor.text(), c.text) << c.keys;
    EXPECT_EQ(editor.caret(), c.caret) << c.keys;
  }
}

TEST(LineEditor, EnterAndLineFeedEndTheLine) {
  LineEditor editor(80);
  editor.apply(Key{'7', false});
  EXPECT_TRUE(editor.apply(keys::kEnter).done);
  // The line feed comes after the line has already ended, and must neither add a character nor
  // lose the 7.
  EXPECT_TRUE(editor.apply(keys::kLineFeed).done);
  EXPECT_EQ(editor.text(), "7");
}

TEST(LineEditor, ReportsTheFirstCellToRedraw) {
  LineEditor editor(80);
  for (Key key : keysOf("abcd<Left><Left>")) editor.apply(key);
  // The caret stands at 2 in abcd: x goes in at 2, Backspace takes it out again, and Delete then
  // removes the c, so all three report cell 2.
  EXPECT_EQ(editor.apply(Key{'x', false}).firstChanged, 2u);
  EXPECT_EQ(editor.apply(keys::kBackspace).firstChanged, 2u);
  EXPECT_EQ(editor.apply(keys::kDelete).firstChanged, 2u);
  EXPECT_EQ(editor.apply(keys::kLeft).firstChanged, LineEdit::kNothingChanged);
  const LineEdit cleared = editor.apply(keys::kEscape);
  EXPECT_EQ(cleared.firstChanged, 0u);
  EXPECT_FALSE(cleared.leave);
  const LineEdit onEmpty = editor.apply(keys::kEscape);
  EXPECT_EQ(onEmpty.firstChanged, LineEdit::kNothingChanged);
  EXPECT_TRUE(onEmpty.leave) << "Escape on an empty line asks to leave the prompt";
  EXPECT_FALSE(onEmpty.done);
}

// Random key storms keep the caret on the line and never touch text before the first
// reported change.
TEST(LineEditor, RandomKeysKeepItsInvariants) {
  const std::vector<Key> pool =
      keysOf("a1 .<Bs><Tab><Esc><Del><Left><Right><Home><End><Up><Down><F1>");
  // A fixed seed makes a failing run repeat exactly.
  std::mt19937 random(12345);
  for (int run = 0; run < 50; ++run) {
    // Widths run from 0 to 4, so a row of no width is tried too.
    LineEditor editor(static_cast<int>(random() % 5));
    for (int i = 0; i < 400; ++i) {
      const std::string before = editor.text();
      const LineEdit edit = editor.apply(pool[random() % pool.size()]);
      ASSERT_LE(editor.caret(), editor.text().size());
      // The cap keeps the comparison inside the old text. A new text shorter than this prefix
      // fails as well, since its substr comes out shorter.
      const std::size_t same = std::min(edit.firstChanged, before.size());
      ASSERT_EQ(editor.text().substr(0, same), before.substr(0, same));
      if (edit.firstChanged == LineEdit::kNothingChanged) {
        ASSERT_EQ(editor.text(), before);
      }
    }
  }
}

}  // namespace
}  // namespace vv
