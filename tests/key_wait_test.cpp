#include "display/key_wait.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "display/caret_look.h"

namespace vv {
namespace {

constexpr Caret kCaret{5, 12};
constexpr std::uint64_t kBlink = kCaretBlinkMs;

// A display whose clock moves only as it sleeps, with a key typed at `keyAtMs` (none: never),
// that notes each picture it shows. Without a caret it sleeps until the key alone, as a page
// does.
struct FakeKeys {
  struct Shown {
    std::uint64_t atMs;
    bool caret;
  };

  std::optional<std::uint64_t> keyAtMs;
  bool keysCanArrive = true;
  std::uint64_t now = 0;
  std::vector<Shown> shown{};
  int sleeps = 0;

  std::uint64_t nowMs() const { return now; }
  bool takeKeys(KeyQueue& keys) {
    if (keyAtMs && now >= *keyAtMs) {
      keys.push(keys::kEnter);
      keyAtMs.reset();
    }
    return keysCanArrive;
  }
  void show(std::optional<Caret> caret) {
    if (caret) {
      EXPECT_EQ(*caret, kCaret);
    }
    shown.push_back({now, caret.has_value()});
  }
  void sleep(std::uint32_t msToBlink, bool blinking) {
    ++sleeps;
    ASSERT_TRUE(keyAtMs || blinking) << "sleeps for ever";
    const std::uint64_t wake = blinking ? now + msToBlink : *keyAtMs;
    now = keyAtMs ? std::min(wake, *keyAtMs) : wake;
  }
};

// The caret is on from the start of the wait, blinks every kCaretBlinkMs from then, and the
// wait ends as the key arrives; without a caret nothing shows it and the wait sleeps once,
// until the key. A wait begins whenever the clock stands anywhere, on a blink of its origin
// or between two: the blink is timed from the wait's start, never from the clock's origin.
TEST(KeyWait, BlinksTheCaretUntilAKeyArrives) {
  using Shown = std::vector<std::pair<std::uint64_t, bool>>;
  const struct {
    const char* what;
    std::optional<Caret> caret;
    std::uint64_t keyAtMs;
    Shown shown;
  } cases[] = {
      {"a key at once", kCaret, 0, {}},
      {"a key while on", kCaret, 120, {{0, true}}},
      {"a key while off", kCaret, kBlink + 30, {{0, true}, {kBlink, false}}},
      {"a key after two blinks",
       kCaret,
       2 * kBlink + 1,
       {{0, true}, {kBlink, false}, {2 * kBlink, true}}},
      {"no caret", std::nullopt, 3 * kBlink, {{0, false}}},
  };
  for (const std::uint64_t start : {std::uint64_t{0}, 7 * kBlink + kBlink / 3}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.what << ", the wait starting at " << start);
      FakeKeys display{start + c.keyAtMs};
      display.now = start;
      KeyQueue keys;
      EXPECT_TRUE(waitForKeysBlinking(display, keys, c.caret));
      EXPECT_EQ(keys.pop(), keys::kEnter);
      EXPECT_EQ(display.now, start + c.keyAtMs);
      Shown shown;
      for (const auto& s : display.shown) shown.emplace_back(s.atMs - start, s.caret);
      EXPECT_EQ(shown, c.shown);
    }
  }
}

TEST(KeyWait, EndsWhenNoKeyCanEverArrive) {
  FakeKeys display{std::nullopt, false};
  KeyQueue keys;
  EXPECT_FALSE(waitForKeysBlinking(display, keys, kCaret));
  EXPECT_EQ(display.sleeps, 0);
  // Keys that came with the last look still count.
  FakeKeys last{0, false};
  EXPECT_TRUE(waitForKeysBlinking(last, keys, kCaret));
}

}  // namespace
}  // namespace vv
