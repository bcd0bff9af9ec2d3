#include "console/key_queue.h"

#include <gtest/gtest.h>

#include "console/headless_backend.h"
#include "console/read_integer.h"

namespace vv {
namespace {

TEST(KeyQueue, KeepsOrderAndDropsKeysWhenFull) {
  KeyQueue queue;
  EXPECT_FALSE(queue.pop().has_value());
  for (std::size_t i = 0; i < KeyQueue::kCapacity; ++i) {
    ASSERT_TRUE(queue.push(Key{static_cast<std::uint8_t>(i), false}));
  }
  EXPECT_FALSE(queue.push(keys::kEscape)) << "a full queue drops the newest key";
  EXPECT_EQ(queue.size(), KeyQueue::kCapacity);
  EXPECT_EQ(queue.pop(), (Key{0, false}));
  EXPECT_EQ(queue.pop(), (Key{1, false}));
  EXPECT_TRUE(queue.push(keys::kEscape));
}

// A pointer moving as fast as it reports takes one place: each move replaces the one queued
// just before it, so where it went is kept and no key after it is dropped.
TEST(KeyQueue, AMoveOfThePointerReplacesTheMoveQueuedJustBeforeIt) {
  KeyQueue queue;
  queue.push(keys::pointerPress(1, 2, keys::kMouseReach));
  for (int x = 0; x < 1000; ++x) ASSERT_TRUE(queue.push(keys::pointerMove(x, -x)));
  queue.push(keys::kUp);
  queue.push(keys::pointerMove(5, 5));
  queue.push(keys::pointerRelease(5, 5));
  EXPECT_EQ(queue.pop(), keys::pointerPress(1, 2, keys::kMouseReach));
  EXPECT_EQ(queue.pop(), keys::pointerMove(999, -999));
  EXPECT_EQ(queue.pop(), keys::kUp);
  EXPECT_EQ(queue.pop(), keys::pointerMove(5, 5));
  EXPECT_EQ(queue.pop(), keys::pointerRelease(5, 5));
  // Far outside the picture, a position stops at the ends of the range it is carried in.
  EXPECT_EQ(keys::pointerMove(100000, -100000),
            (Key{keys::kPointerMoveCode, true, 0, 32767, -32768}));
}

TEST(KeyQueue, KeyTextIsOneCharacterOrTwoForExtendedKeys) {
  EXPECT_EQ(keyText(keys::kEscape), "\x1B");
  EXPECT_EQ(keyText(Key{'a', false}), "a");
  EXPECT_EQ(keyText(Key{255, false}), "\xFF");
  EXPECT_EQ(keyText(keys::kUp), "\xFF\x48");
  EXPECT_EQ(keyText(keys::kCloseRequest), "\xFFk");
  // No extended key reads as Escape, not even scan code 27.
  EXPECT_NE(keyText(Key{27, true}), keyText(keys::kEscape));
}

// A window whose close button was pressed since the last look.
class ClosingBackend : public HeadlessBackend {
 public:
  void pumpEvents(KeyQueue& keys) override {
    if (!closed_) keys.push(keys::kCloseRequest);
    closed_ = true;
  }

 private:
  bool closed_ = false;
};

TEST(PollKey, GathersWindowEventsAndNeverWaits) {
  KeyQueue queue;
  ClosingBackend backend;
  queue.push(Key{'x', false});
  EXPECT_EQ(pollKey(queue, backend), "x");
  EXPECT_EQ(pollKey(queue, backend), "\xFF\x6B");
  EXPECT_EQ(pollKey(queue, backend), "");
}

TEST(HeadlessBackend, DeliversItsScriptAsTheQueueTakesIt) {
  HeadlessBackend backend;
  EXPECT_EQ(backend.queryDesktop().width, 1920);
  EXPECT_EQ(backend.queryDesktop().refreshHz, 60);
  EXPECT_TRUE(backend.openScreen(1920, 1080).ok());

  Surface surface(8, 8);
  KeyQueue queue;
  std::deque<Key> script(KeyQueue::kCapacity + 3, Key{'1', false});
  backend.feedKeys(script);
  EXPECT_TRUE(backend.waitForKeys(surface, queue, Caret{2, 3}));
  EXPECT_EQ(queue.size(), KeyQueue::kCapacity);
  EXPECT_EQ(backend.scriptedKeysLeft(), 3u);
  EXPECT_EQ(backend.lastCaret()->column, 3);
  while (queue.pop()) {
  }
  EXPECT_TRUE(backend.waitForKeys(surface, queue, Caret{}));
  EXPECT_EQ(queue.size(), 3u);
  EXPECT_FALSE(backend.waitForKeys(surface, queue, Caret{})) << "script used up";
}

}  // namespace
}  // namespace vv
