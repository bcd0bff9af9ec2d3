// The r key in a window: the seamless loop of the run on screen, made beside the animation
// and saved in the pictures folder, is the GIF a run without a window records with --loop.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "animation/frame_loop.h"
#include "app/program.h"
#include "app/steady_loop_keeper.h"
#include "model/build_model.h"
#include "native/native_host.h"
#include "tests/pictures_directory_variable.h"
#include "tests/scratch_directory.h"
#include "tests/scripted_window.h"

namespace vv {
namespace {

using namespace std::chrono_literals;

using Clock = ScriptedWindowRecord::Clock;

// What the title said of the loop, each change once, and when.
struct LoopNotes {
  std::vector<std::string> said;
  std::vector<Clock::time_point> at;
};

// Whether the user presses Escape now, given what the title has said of the loop.
using EscapeWhen = std::function<bool(const LoopNotes&)>;

// Once the title has said where the loop went (or that it was not saved).
bool saidWhere(const LoopNotes& notes) {
  return !notes.said.empty() && notes.said.back().starts_with("loop ");
}

// What the title said of the loop, each change once, and when, as the window recorded it.
LoopNotes loopNotesOf(const ScriptedWindowRecord& record) {
  LoopNotes notes;
  for (std::size_t i = 0; i < record.statuses.size(); ++i) {
    if (!notes.said.empty() && notes.said.back() == record.statuses[i].loop) continue;
    notes.said.push_back(record.statuses[i].loop);
    notes.at.push_back(record.statusesAt[i]);
  }
  return notes;
}

struct LoopRun {
  int status = -1;
  std::string err;
  std::vector<std::string> loopNotes;  // what the title said of the loop, in order
  std::vector<Clock::time_point> loopNotesAt;
};

// A run in a window whose user presses `atPoll[n]` at the key poll of the nth frame, and
// Escape once `escapeWhen` says so (or after two and a half minutes, so that a loop that
// never comes fails the test rather than hanging it; a thread sanitizer's build is slow).
// Each poll takes a millisecond, as a retrace would.
LoopRun runPressing(std::vector<std::string_view> args, DesktopMode desktop,
                    std::map<long, std::vector<Key>> atPoll, EscapeWhen escapeWhen = saidWhere) {
  ScriptedWindowRecord record;
  const Clock::time_point giveUpAt = Clock::now() + 150s;
  KeyScript script{std::move(atPoll),
                   {},
                   [&](KeyQueue& keys, long) {
                     if (escapeWhen(loopNotesOf(record)) || Clock::now() > giveUpAt)
                       keys.push(keys::kEscape);
                   },
                   1ms};
  LoopRun run;
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  run.status = runProgram("va_vazuv", args, ProgramStreams{in, out, err},
                          NativeHost(scriptedWindowOn(desktop, std::move(script), record)));
  run.err = err.str();
  const LoopNotes notes = loopNotesOf(record);
  run.loopNotes = notes.said;
  run.loopNotesAt = notes.at;
  return run;
}

// A loop maker that is still making the loop of the first r it was asked for.
class MakingForEver final : public SteadyLoopMaker {
 public:
  void makeLoop(const Model&) override { making_ = true; }
  std::string loopStatus() override { return making_ ? "making the loop" : ""; }

 private:
  bool making_ = false;
};

// The title says that the loop is being made as soon as r is pressed: running, by the next
// frame's hold; paused, before the program waits for the next key (which may be long).
TEST(LoopTitle, SaysTheLoopIsMadeBeforeTheNextHoldOrKey) {
  struct Case {
    const char* what;
    std::map<long, std::vector<Key>> atPoll;
    std::deque<std::vector<Key>> atWait;
  };
  const std::vector<Case> cases{
      {"running", {{2, {Key{'r'}}}}, {}},
      {"paused", {{1, {Key{' '}}}}, {{Key{'r'}}, {Key{'A'}}, {keys::kEscape}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedWindowRecord record;
    ScriptedWindow window({640, 480, 32, 60}, KeyScript{c.atPoll, c.atWait, {}, {}}, record);
    const auto saysMaking = [&record] {
      return !record.statuses.empty() && record.statuses.back().loop == "making the loop";
    };
    std::vector<bool> saidAtWait;
    record.onWait = [&](const Surface&, std::optional<Caret>) {
      saidAtWait.push_back(saysMaking());
    };
    std::vector<bool> saidAtHold;
    MakingForEver loops;
    FrameLoopOptions options;
    options.maxFrames = 4;
    options.onHold = [&](const Surface&, long) {
      saidAtHold.push_back(saysMaking());
      return true;
    };
    options.keep.loop = &loops;
    Screen screen(640, 480);
    KeyQueue keys;
    (void)runFrameLoop(screen, keys, window, buildModel(100, 0.0), options);
    if (c.atWait.empty()) {
      EXPECT_EQ(saidAtHold, (std::vector<bool>{false, false, true, true}));
    } else {
      EXPECT_EQ(saidAtWait, (std::vector<bool>{false, true, true}));
    }
  }
}

class LoopKey : public ScratchDirectory {};

// The loop kept on r is byte for byte the --loop recording of the same Dist1 and layout, and
// takes the next free name beside a file of its name, which stays as it was. The title says
// where it went for a while, then no more. (Laid out for 320x600, the picture repeats every
// 168 frames from frame 25: a whole loop, made quickly.)
TEST_F(LoopKey, KeepsTheLoopAsTheHeadlessLoopRecordingUnderAFreeName) {
  const PicturesDirectoryVariable folder(dir_.string());
  write(path("va_vazuv-dist1-100-loop.gif"), "someone's own file");
  const LoopRun kept = runPressing({"--dist1", "100"}, {320, 600, 32, 60}, {{2, {Key{'r'}}}},
                                   [](const LoopNotes& notes) { return notes.said.size() > 3; });
  ASSERT_EQ(kept.status, 0) << kept.err;
  const std::string saved = path("va_vazuv-dist1-100-loop-2.gif").string();
  EXPECT_NE(kept.err.find("va_vazuv: saved the loop as " + saved + "\n"), std::string::npos)
      << kept.err;
  ASSERT_EQ(kept.loopNotes,
            (std::vector<std::string>{"", "making the loop",
                                      "loop saved as va_vazuv-dist1-100-loop-2.gif", ""}));
  EXPECT_GE(kept.loopNotesAt[3] - kept.loopNotesAt[2], SteadyLoopKeeper::kDoneNote);
  EXPECT_EQ(read(path("va_vazuv-dist1-100-loop.gif")), "someone's own file");

  const std::string recorded = path("recorded.gif").string();
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(runProgram("va_vazuv",
                       {"--headless", "--dist1", "100", "--size", "320x600", "--loop", "--record",
                        recorded},
                       ProgramStreams{in, out, err}, NativeHost({})),
            0)
      << err.str();
  const std::string gif = read(saved);
  EXPECT_FALSE(gif.empty());
  EXPECT_TRUE(gif == read(recorded)) << "the kept loop differs from the --loop recording";
  EXPECT_EQ(names(), (std::set<std::string>{"va_vazuv-dist1-100-loop.gif",
                                            "va_vazuv-dist1-100-loop-2.gif", "recorded.gif"}));
}

// A second r while the loop is made is ignored with a note; Escape then calls the loop off,
// and nothing of it is left in the folder. (Paused, both keys come within one hold, long
// before a loop of this size could be complete.)
TEST_F(LoopKey, ASecondRIsIgnoredAndEscapeLeavesNothing) {
  const PicturesDirectoryVariable folder(dir_.string());
  const LoopRun run = runPressing({"--dist1", "-7"}, {1280, 1024, 32, 60},
                                  {{1, {Key{' '}, Key{'r'}, Key{'R'}}}, {3, {keys::kEscape}}});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "va_vazuv: the loop of Dist1 -7 is still being made; r ignored\n"
            "va_vazuv: the loop of Dist1 -7 was not finished; nothing saved\n");
  EXPECT_EQ(run.loopNotes, (std::vector<std::string>{"", "making the loop"}));
  EXPECT_TRUE(names().empty());
}

// A loop that cannot be written says why on standard error, and the title that it was not
// saved, without ending the run.
TEST_F(LoopKey, ALoopThatCannotBeWrittenSaysWhy) {
  write(path("file"), "");
  const std::string folder = path("file/pictures").string();
  const PicturesDirectoryVariable variable(folder);
  const LoopRun run = runPressing({"--dist1", "100"}, {320, 600, 32, 60}, {{2, {Key{'r'}}}});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.loopNotes, (std::vector<std::string>{"", "making the loop", "loop not saved"}));
  const std::size_t note = run.err.find("va_vazuv: ");
  ASSERT_NE(run.err.find(folder), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Not a directory", note), std::string::npos) << run.err;
  EXPECT_EQ(names(), std::set<std::string>{"file"});
}

// Escape while the loop's file is being written calls the loop off: the run ends without the
// rest of the loop, and nothing of it is left. (The file appears with the loop's first frame,
// and 167 more are still to come.)
TEST_F(LoopKey, EscapeWhileTheLoopIsWrittenCallsItOff) {
  const PicturesDirectoryVariable folder(dir_.string());
  const LoopRun run = runPressing({"--dist1", "100"}, {320, 600, 32, 60}, {{2, {Key{'r'}}}},
                                  [this](const LoopNotes&) { return !names().empty(); });
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("va_vazuv: the loop of Dist1 100 was not finished; nothing saved\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.loopNotes, (std::vector<std::string>{"", "making the loop"}));
  EXPECT_TRUE(names().empty());
}

}  // namespace
}  // namespace vv
