#pragma once

// A window whose user follows a script: keys pressed before the key poll of given frames,
// keys pressed one batch per wait (a paused hold, the prompt), and whatever a test's own
// hook presses at each poll. It remembers what the title was asked to say, and when, in a
// record that outlives the window (the program owns the window it opens).

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "app/host.h"
#include "console/headless_backend.h"

namespace vv {

struct KeyScript {
  // Pressed before the key poll of the nth frame, counted from 1 over the whole run.
  std::map<long, std::vector<Key>> atPoll{};
  // One batch pressed per wait for keys; once they are used up, no key can ever arrive.
  std::deque<std::vector<Key>> atWait{};
  // Called at each key poll after atPoll's keys, with the poll's number: presses more.
  std::function<void(KeyQueue& keys, long poll)> eachPoll{};
  // How long each key poll takes, as a retrace would in a real window.
  std::chrono::milliseconds pollTakes{0};
};

// What the window saw of the run.
struct ScriptedWindowRecord {
  using Clock = std::chrono::steady_clock;
  std::vector<RunStatus> statuses;  // every status the title was asked to say
  std::vector<Clock::time_point> statusesAt;
  long polls = 0;
  long waits = 0;
  // Sees the picture and the caret at each wait for keys, before its keys are pressed.
  std::function<void(const Surface& surface, std::optional<Caret> caret)> onWait;
};

class ScriptedWindow : public HeadlessBackend {
 public:
  ScriptedWindow(DesktopMode desktop, KeyScript script, ScriptedWindowRecord& record)
      : HeadlessBackend(desktop), script_(std::move(script)), record_(record) {}

  void pumpEvents(KeyQueue& keys) override {
    if (script_.pollTakes.count() > 0) std::this_thread::sleep_for(script_.pollTakes);
    const long poll = ++record_.polls;
    if (const auto due = script_.atPoll.find(poll); due != script_.atPoll.end()) {
      for (const Key key : due->second) keys.push(key);
    }
    if (script_.eachPoll) script_.eachPoll(keys, poll);
  }

  bool waitForKeys(const Surface& surface, KeyQueue& keys, std::optional<Caret> caret) override {
    ++record_.waits;
    if (record_.onWait) record_.onWait(surface, caret);
    if (script_.atWait.empty()) return false;
    for (const Key key : script_.atWait.front()) keys.push(key);
    script_.atWait.pop_front();
    return true;
  }

  void showRunStatus(const RunStatus& status) override {
    record_.statuses.push_back(status);
    record_.statusesAt.push_back(ScriptedWindowRecord::Clock::now());
  }

 private:
  KeyScript script_;
  ScriptedWindowRecord& record_;
};

// Opens a ScriptedWindow on `desktop` whenever the program asks for a window.
inline WindowFactory scriptedWindowOn(DesktopMode desktop, KeyScript script,
                                      ScriptedWindowRecord& record) {
  return [desktop, script = std::move(script), &record](const Options&) -> ScreenChoice {
    return std::make_unique<ScriptedWindow>(desktop, script, record);
  };
}

}  // namespace vv
