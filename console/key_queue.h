#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace vv {

// One key press as the window delivers it: a code page 437 character code, or an
// extended key (PC scan code) that reads as the two characters 255, code. A request of the
// program's own (keys::dist1Request) carries its value; an event of the pointer
// (keys::pointerPress) carries where it happened, in the picture's pixels.
struct Key {
  std::uint8_t code = 0;
  bool extended = false;
  std::int16_t value = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;

  friend bool operator==(const Key&, const Key&) = default;
};

// The text pollKey returns for a key: one character, or 255 followed by the scan code.
std::string keyText(Key key);

namespace keys {
inline constexpr Key kEscape{27, false};
inline constexpr Key kEnter{13, false};
inline constexpr Key kLineFeed{10, false};
inline constexpr Key kBackspace{8, false};
inline constexpr Key kTab{9, false};
inline constexpr Key kUp{72, true};
inline constexpr Key kDown{80, true};
inline constexpr Key kLeft{75, true};
inline constexpr Key kRight{77, true};
inline constexpr Key kInsert{82, true};
inline constexpr Key kDelete{83, true};
inline constexpr Key kHome{71, true};
inline constexpr Key kEnd{79, true};
inline constexpr Key kPageUp{73, true};
inline constexpr Key kPageDown{81, true};
inline constexpr Key kF1{59, true};  // F1..F10 are 59..68
// The window's close button: queued like a key, it does not close the window.
inline constexpr Key kCloseRequest{107, true};
// The mouse, queued like keys under codes no keyboard sends: a notch of the wheel away from
// the user or towards them, and a press of the left button.
inline constexpr Key kWheelAway{108, true};
inline constexpr Key kWheelToward{109, true};
inline constexpr Key kLeftClick{110, true};
// "Dist1 = value", queued like a key under a code no keyboard sends: the page's slider asks
// for the value it lands on, and it counts with the Dist1 keys around it.
inline constexpr std::uint8_t kDist1RequestCode = 111;
constexpr Key dist1Request(std::int16_t Dist1) {
  return Key{kDist1RequestCode, true, Dist1};
}
constexpr bool isDist1Request(Key key) {
  return key.extended && key.code == kDist1RequestCode;
}
// "Show crank step `value` (1..24) of the current turn", queued like a key under a code no
// keyboard sends: the page's crank slider asks for the step it lands on.
inline constexpr std::uint8_t kCrankStepRequestCode = 112;
constexpr Key crankStepRequest(std::int16_t step) {
  return Key{kCrankStepRequestCode, true, step};
}
constexpr bool isCrankStepRequest(Key key) {
  return key.extended && key.code == kCrankStepRequestCode;
}
// The pointer (the mouse's left button, a finger), queued like keys under codes no keyboard
// sends, at (x, y) in the picture's pixels, however the window scales it: pressed, moved
// (held or not) and let go. A press carries in `value` how far from a point of the linkage,
// in picture pixels, it may land and still take hold of it (a finger's width on a phone).
inline constexpr std::uint8_t kPointerPressCode = 113;
inline constexpr std::uint8_t kPointerMoveCode = 114;
inline constexpr std::uint8_t kPointerReleaseCode = 115;
// A picture coordinate as the queue carries it: far outside the picture, it stops at the
// ends of the range.
constexpr std::int16_t pointerCoordinate(int at) {
  return static_cast<std::int16_t>(at < -32768 ? -32768 : at > 32767 ? 32767 : at);
}
constexpr Key pointerEvent(std::uint8_t code, int x, int y, int reach = 0) {
  return Key{code, true, pointerCoordinate(reach), pointerCoordinate(x), pointerCoordinate(y)};
}
constexpr Key pointerPress(int x, int y, int reach) {
  return pointerEvent(kPointerPressCode, x, y, reach);
}
constexpr Key pointerMove(int x, int y) {
  return pointerEvent(kPointerMoveCode, x, y);
}
constexpr Key pointerRelease(int x, int y) {
  return pointerEvent(kPointerReleaseCode, x, y);
}
// How far from a point of the linkage, in picture pixels, a press still takes hold of it: a
// mouse's, the crank hub's radius; a finger's, about its width on a phone, wherever the window
// or the page does not know better.
inline constexpr int kMouseReach = 8;
inline constexpr int kFingerReach = 24;
constexpr bool isPointerEvent(Key key) {
  return key.extended && key.code >= kPointerPressCode && key.code <= kPointerReleaseCode;
}
}  // namespace keys

// Key presses waiting for the program, oldest first. Holds at most kCapacity keys; a
// key arriving when it is full is dropped, so a held key cannot grow it without bound. A
// pointer move queued right after another replaces it, so a moving pointer takes one place.
class KeyQueue {
 public:
  static constexpr std::size_t kCapacity = 256;

  // Returns false when the key was dropped because the queue is full.
  bool push(Key key);
  std::optional<Key> pop();
  // The oldest key, left in the queue.
  std::optional<Key> peek() const;
  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }

 private:
  std::deque<Key> keys_;
};

}  // namespace vv
