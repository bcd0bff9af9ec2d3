#pragma once

#include <deque>
#include <optional>
#include <string>

#include "console/backend.h"

namespace vv {

// The desktop a backend without a window reports for a width x height screen: 32 bits per
// pixel at the refresh the program assumes.
constexpr DesktopMode headlessDesktop(int width, int height) {
  return DesktopMode{width, height, 32, kAssumedRefreshHz};
}

// A backend without a window, for runs without a display and for tests: it reports a
// configurable desktop, "opens" any screen, never waits for a retrace and delivers no
// window events. Keys reach the program either straight through the KeyQueue or as a
// script of keys that waitForKeys hands over when readInteger (or a paused animation)
// runs out of keys.
class HeadlessBackend : public Backend {
 public:
  static constexpr DesktopMode kDefaultDesktop = headlessDesktop(1920, 1080);

  explicit HeadlessBackend(DesktopMode desktop = kDefaultDesktop, std::deque<Key> script = {})
      : desktop_(desktop), script_(std::move(script)) {}

  // Appends keys to the script that waitForKeys delivers.
  void feedKeys(const std::deque<Key>& keys) {
    script_.insert(script_.end(), keys.begin(), keys.end());
  }

  DesktopMode queryDesktop() override { return desktop_; }
  Result<> openScreen(int width, int height) override;
  void waitVSync(const Surface& surface, KeyQueue& keys) override;
  void pumpEvents(KeyQueue& keys) override;
  // Moves as many scripted keys as the queue takes; false once the script is used up.
  bool waitForKeys(const Surface& surface, KeyQueue& keys, std::optional<Caret> caret) override;

  // What the program asked of the display, for tests to check.
  int vsyncCount() const { return vsyncCount_; }
  std::optional<Caret> lastCaret() const { return lastCaret_; }
  std::size_t scriptedKeysLeft() const { return script_.size(); }

 private:
  DesktopMode desktop_;
  std::deque<Key> script_;
  int vsyncCount_ = 0;
  std::optional<Caret> lastCaret_;
};

}  // namespace vv
