// The r key in a window: the seamless loop of the run on screen, made beside the animation
// and saved in the pictures folder, is the GIF a run without a window records with --loop.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/program.h"
#include "console/headless_backend.h"
#include "native/native_host.h"
#include "tests/pictures_directory_variable.h"
#include "tests/scratch_directory.h"

namespace vv {
namespace {

using namespace std::chrono_literals;

// A window whose user presses `atPoll[n]` at the key poll of the nth frame, and Escape once
// the title has said where the loop went (or after a minute, so that a loop that never comes
// fails the test rather than hanging it). Each poll takes a millisecond, as a retrace would.
// It keeps what the title said of the loop, each change once.
class LoopWindow final : public HeadlessBackend {
 public:
  LoopWindow(DesktopMode desktop, std::map<long, std::deque<Key>> atPoll,
             std::vector<std::string>& loopNotes)
      : HeadlessBackend(desktop), atPoll_(std::move(atPoll)), loopNotes_(loopNotes) {}

  void pumpEvents(KeyQueue& keys) override {
    std::this_thread::sleep_for(1ms);
    for (const Key key : atPoll_[++polls_]) keys.push(key);
    const bool saidWhere = !loopNotes_.empty() && loopNotes_.back().starts_with("loop ");
    if (saidWhere || std::chrono::steady_clock::now() > giveUpAt_) keys.push(keys::kEscape);
  }
  void showRunStatus(const RunStatus& status) override {
    if (loopNotes_.empty() || loopNotes_.back() != status.loop) loopNotes_.push_back(status.loop);
  }

 private:
  std::map<long, std::deque<Key>> atPoll_;
  std::vector<std::string>& loopNotes_;
  long polls_ = 0;
  const std::chrono::steady_clock::time_point giveUpAt_ = std::chrono::steady_clock::now() + 60s;
};

struct LoopRun {
  int status = -1;
  std::string err;
  std::vector<std::string> loopNotes;  // what the title said of the loop, in order
};

LoopRun runPressing(std::vector<std::string_view> args, DesktopMode desktop,
                    std::map<long, std::deque<Key>> atPoll) {
  LoopRun run;
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  run.status = runProgram("va_vazuv", args, ProgramStreams{in, out, err},
                          NativeHost([&](const Options&) -> ScreenChoice {
                            return std::make_unique<LoopWindow>(desktop, atPoll, run.loopNotes);
                          }));
  run.err = err.str();
  return run;
}

class LoopKey : public ScratchDirectory {};

// The loop kept on r is byte for byte the --loop recording of the same Dist1 and layout, and
// takes the next free name beside a file of its name, which stays as it was. (Laid out for
// 320x600, the picture repeats every 168 frames from frame 25: a whole loop, made quickly.)
TEST_F(LoopKey, KeepsTheLoopAsTheHeadlessLoopRecordingUnderAFreeName) {
  const PicturesDirectoryVariable folder(dir_.string());
  write(path("va_vazuv-dist1-100-loop.gif"), "someone's own file");
  const LoopRun kept = runPressing({"--dist1", "100"}, {320, 600, 32, 60}, {{2, {Key{'r'}}}});
  ASSERT_EQ(kept.status, 0) << kept.err;
  const std::string saved = path("va_vazuv-dist1-100-loop-2.gif").string();
  EXPECT_NE(kept.err.find("va_vazuv: saved the loop as " + saved + "\n"), std::string::npos)
      << kept.err;
  EXPECT_EQ(kept.loopNotes,
            (std::vector<std::string>{"", "making the loop",
                                      "loop saved as va_vazuv-dist1-100-loop-2.gif"}));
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

}  // namespace
}  // namespace vv
