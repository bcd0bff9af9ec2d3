#pragma once

// A window for tests that shows nothing: it reports a chosen desktop, records every request
// the program makes of it, and lets a test look at the picture the user would see at the
// two moments of a frame that a window shows: the hold (the first retrace of a run of
// retraces) and the key poll that ends the frame.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/program.h"
#include "console/backend.h"

namespace vv {

enum class WindowCall { queryDesktop, openScreen, waitVSync, pumpEvents, waitForKeys };

enum class Moment { hold, end };

struct WindowRecord {
  std::vector<WindowCall> calls;
  std::optional<std::pair<int, int>> openedSize;
  // Sees the picture at the start of hold `frame` and at the key poll of frame `frame`.
  std::function<void(Moment, long frame, const Surface&)> watch;
  long holds = 0;
  long keyPolls = 0;
};

class RecordingWindow final : public Backend {
 public:
  RecordingWindow(DesktopMode desktop, WindowRecord& record) : desktop_(desktop), record_(record) {}

  DesktopMode queryDesktop() override {
    record_.calls.push_back(WindowCall::queryDesktop);
    return desktop_;
  }
  std::optional<std::string> openScreen(int width, int height) override {
    record_.calls.push_back(WindowCall::openScreen);
    record_.openedSize = {width, height};
    return std::nullopt;
  }
  void waitVSync(const Surface& surface, KeyQueue&) override {
    const bool holdBegins = record_.calls.empty() || record_.calls.back() != WindowCall::waitVSync;
    record_.calls.push_back(WindowCall::waitVSync);
    if (!holdBegins) return;
    ++record_.holds;
    if (record_.watch) record_.watch(Moment::hold, record_.holds, surface);
  }
  void pumpEvents(const Surface& surface, KeyQueue&) override {
    record_.calls.push_back(WindowCall::pumpEvents);
    ++record_.keyPolls;
    if (record_.watch) record_.watch(Moment::end, record_.keyPolls, surface);
  }
  bool waitForKeys(const Surface&, KeyQueue&, Caret) override {
    record_.calls.push_back(WindowCall::waitForKeys);
    return false;  // nobody types into this window
  }

 private:
  DesktopMode desktop_;
  WindowRecord& record_;
};

// Opens a RecordingWindow on `desktop` whenever the program asks for a window.
inline WindowFactory recordingWindowOn(DesktopMode desktop, WindowRecord& record) {
  return [desktop, &record](const Options&) -> std::variant<std::unique_ptr<Backend>, std::string> {
    return std::unique_ptr<Backend>(std::make_unique<RecordingWindow>(desktop, record));
  };
}

}  // namespace vv
