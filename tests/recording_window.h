#pragma once

// A window for tests that shows nothing: it reports a chosen desktop, records every request
// the program makes of it, and lets a test look at the picture the user would see at the
// two moments of a frame that a window shows: the hold (the first retrace of a run of
// retraces) and the key poll that ends the frame.

#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/program.h"
#include "console/backend.h"
#include "tests/frame_digest.h"

namespace vv {

enum class WindowCall { queryDesktop, openScreen, waitVSync, pumpEvents, waitForKeys };

enum class Moment { hold, end };

struct WindowRecord {
  std::vector<WindowCall> calls;
  // With digestPictures, the digest of the picture with each waitVSync and pumpEvents, in call
  // order: at a key poll, the surface handed over last, as it is then.
  bool digestPictures = false;
  std::vector<std::uint64_t> pictures;
  std::optional<std::pair<int, int>> openedSize;
  // Sees the picture at the start of hold `frame` and at the key poll of frame `frame`.
  std::function<void(Moment, long frame, const Surface&)> watch;
  // Called as each request arrives, before it is served.
  std::function<void(WindowCall)> onCall;
  long holds = 0;
  long keyPolls = 0;
};

class RecordingWindow final : public Backend {
 public:
  RecordingWindow(DesktopMode desktop, WindowRecord& record) : desktop_(desktop), record_(record) {}

  DesktopMode queryDesktop() override {
    note(WindowCall::queryDesktop);
    return desktop_;
  }
  Result<> openScreen(int width, int height) override {
    note(WindowCall::openScreen);
    record_.openedSize = {width, height};
    return {};
  }
  void waitVSync(const Surface& surface, KeyQueue&) override {
    handed_ = &surface;
    const bool holdBegins = record_.calls.empty() || record_.calls.back() != WindowCall::waitVSync;
    note(WindowCall::waitVSync);
    if (record_.digestPictures) record_.pictures.push_back(digest::pictureDigest(surface));
    if (!holdBegins) return;
    ++record_.holds;
    if (record_.watch) record_.watch(Moment::hold, record_.holds, surface);
  }
  void pumpEvents(KeyQueue&) override {
    note(WindowCall::pumpEvents);
    // The program draws into the one surface it holds and polls keys only after a hold.
    assert(handed_ != nullptr);
    const Surface& surface = *handed_;
    if (record_.digestPictures) record_.pictures.push_back(digest::pictureDigest(surface));
    ++record_.keyPolls;
    if (record_.watch) record_.watch(Moment::end, record_.keyPolls, surface);
  }
  bool waitForKeys(const Surface& surface, KeyQueue&, std::optional<Caret>) override {
    handed_ = &surface;
    note(WindowCall::waitForKeys);
    return false;  // nobody types into this window
  }

 private:
  void note(WindowCall call) {
    if (record_.onCall) record_.onCall(call);
    record_.calls.push_back(call);
  }

  DesktopMode desktop_;
  WindowRecord& record_;
  const Surface* handed_ = nullptr;  // the program's surface, as last handed over
};

// Opens a RecordingWindow on `desktop` whenever the program asks for a window.
inline WindowFactory recordingWindowOn(DesktopMode desktop, WindowRecord& record) {
  return [desktop, &record](const Options&) -> std::variant<std::unique_ptr<Backend>, NoWindow> {
    return std::unique_ptr<Backend>(std::make_unique<RecordingWindow>(desktop, record));
  };
}

}  // namespace vv
