// The keys that change the running animation, against whole frames: whatever the keys did,
// every picture held after a change is the picture a fresh run with the new Dist1 holds at
// the same frame counted from its start. Pauses and the pace only lengthen or shorten
// holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "animation/frame_loop.h"
#include "animation/parameter_input.h"
#include "console/headless_backend.h"
#include "model/build_model.h"
#include "scene/initial_traces.h"
#include "tests/frame_digest.h"
#include "tests/screen_text.h"

namespace vv {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr double kOvalAspect = 0.9963768115942029;  // 1280 x 1024

constexpr Key kSpace{' '};
constexpr Key kS{'s'};

// The screen as start-up leaves it for a run with Dist1 given as if typed.
Screen startScreen(const Model& model) {
  Screen screen(kWidth, kHeight);
  showDist1AsTyped(screen, model.Dist1);
  drawInitialTraces(screen.surface, model);
  return screen;
}

// The digests of the pictures held in the first `frames` frames of a fresh run.
std::vector<std::uint64_t> freshHolds(std::int32_t Dist1, long frames) {
  const Model model = buildModel(Dist1, kOvalAspect);
  Screen screen = startScreen(model);
  KeyQueue keys;
  HeadlessBackend backend({kWidth, kHeight, 32, 60});
  std::vector<std::uint64_t> held;
  FrameLoopOptions options;
  options.maxFrames = frames;
  options.onHold = [&](const Surface& surface, long) {
    held.push_back(digest::pictureDigest(surface));
    return true;
  };
  (void)runFrameLoop(screen, keys, backend, model, options);
  return held;
}

// A window that remembers what it was asked to say and to do.
class StatusWindow : public HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void showRunStatus(const RunStatus& status) override { statuses.push_back(status); }
  void toggleFit() override { ++fitToggles; }
  bool showKeys(bool shown) override {
    keysShown.push_back(shown);
    return true;
  }
  // The Dist1 each sine-fit panel and each overlay comparison's panel laid over the picture
  // names in its title (none: taken away), each time it changes; and how many times the
  // layers were laid.
  bool showLayers(std::span<const PictureLayer> layers) override {
    ++layings;
    std::optional<std::int32_t> sineFit, overlay;
    for (const PictureLayer& layer : layers) {
      if (layer.scale != LayerScale::kScreen) continue;
      const std::string title = textAt(*layer.pixels, 8, 8, 32, 15, 1);
      for (const auto& [named, shown] :
           {std::pair{std::string_view("Sine fit of Dist1 "), &sineFit},
            {"Overlay comparison of Dist1 ", &overlay}}) {
        if (title.rfind(named, 0) == 0) *shown = std::stoi(title.substr(named.size()));
      }
      EXPECT_TRUE(sineFit || overlay) << title;
    }
    if (sineFits.empty() || sineFits.back() != sineFit) sineFits.push_back(sineFit);
    if (overlays.empty() || overlays.back() != overlay) overlays.push_back(overlay);
    if (sineFits.size() == 1 && !sineFit) sineFits.clear();
    if (overlays.size() == 1 && !overlay) overlays.clear();
    return true;
  }

  std::vector<RunStatus> statuses;
  int fitToggles = 0;
  std::vector<bool> keysShown;
  std::vector<std::optional<std::int32_t>> sineFits;
  std::vector<std::optional<std::int32_t>> overlays;
  int layings = 0;
};

struct KeyedRun {
  FrameLoopEnd end = FrameLoopEnd::kGoOn;
  std::vector<std::uint64_t> held;  // the picture of every hold
  std::vector<int> retraces;        // the retraces of every hold but the last
  std::vector<std::string> kept;    // "Dist1/frame" of each picture the s key kept
  std::vector<std::uint64_t> keptPictures;
  std::vector<RunStatus> statuses;
  int fitToggles = 0;
  std::vector<bool> keysShown;  // what the window was asked to show of the key table
  std::vector<std::optional<std::int32_t>> sineFits;  // the sine-fit panels it was asked for
  std::vector<std::optional<std::int32_t>> overlays;  // the overlay comparisons likewise
  int layings = 0;                                    // the times it laid layers
};

// Runs `frames` frames from Dist1 `Dist1`'s start: `atHold[n]` are pressed during the hold
// of the nth frame held (they wait for that frame's key poll); `whenWaiting` are pressed one
// batch per wait of a paused hold or prompt.
KeyedRun runWithKeys(std::int32_t Dist1, long frames, std::map<long, std::vector<Key>> atHold,
                     std::deque<Key> whenWaiting = {}) {
  const Model model = buildModel(Dist1, kOvalAspect);
  Screen screen = startScreen(model);
  KeyQueue keys;
  StatusWindow window({kWidth, kHeight, 32, 60}, std::move(whenWaiting));
  KeyedRun run;
  int retracesBefore = 0;
  FrameLoopOptions options;
  options.maxFrames = frames;
  options.onHold = [&](const Surface& surface, long frame) {
    if (frame > 1) run.retraces.push_back(window.vsyncCount() - retracesBefore);
    retracesBefore = window.vsyncCount();
    run.held.push_back(digest::pictureDigest(surface));
    for (const Key key : atHold[frame]) keys.push(key);
    return true;
  };
  options.keep.picture = [&](const Surface& picture, std::int32_t keptDist1, long frame) {
    run.kept.push_back(std::to_string(keptDist1) + "/" + std::to_string(frame));
    run.keptPictures.push_back(digest::pictureDigest(picture));
  };
  run.end = runFrameLoop(screen, keys, window, model, options);
  run.statuses = window.statuses;
  run.fitToggles = window.fitToggles;
  run.keysShown = window.keysShown;
  run.sineFits = window.sineFits;
  run.overlays = window.overlays;
  run.layings = window.layings;
  return run;
}

// The held pictures expected: runs of `frames` fresh frames of each Dist1, one after another.
std::vector<std::uint64_t> freshRuns(std::vector<std::pair<std::int32_t, long>> runs) {
  std::vector<std::uint64_t> held;
  for (const auto& [Dist1, frames] : runs) {
    const auto fresh = freshHolds(Dist1, frames);
    held.insert(held.end(), fresh.begin(), fresh.end());
  }
  return held;
}

TEST(RunKeys, ADist1ChangeStartsTheRunAgainAsAFreshStart) {
  struct Case {
    const char* name;
    std::int32_t Dist1;
    std::map<long, std::vector<Key>> atHold;
    std::vector<std::pair<std::int32_t, long>> expected;  // fresh runs (Dist1, frames)
  };
  const std::vector<Key> thirtyUps(30, keys::kUp);
  const std::vector<Case> cases{
      {"Up at frame 2", 100, {{2, {keys::kUp}}}, {{100, 2}, {101, 3}}},
      {"Down, then Page Down twice later",
       100,
       {{1, {keys::kDown}}, {3, {keys::kPageDown, keys::kPageDown}}},
       {{100, 1}, {99, 2}, {79, 2}}},
      {"thirty repeats of Up count together, up to 123",
       100,
       {{1, thirtyUps}},
       {{100, 1}, {123, 4}}},
      {"Page Up at the limit does nothing", 123, {{2, {keys::kPageUp}}}, {{123, 5}}},
      {"Up and Down together cancel", -5, {{1, {keys::kUp, keys::kDown}}}, {{-5, 5}}},
      {"Down from -120 stops at -123", -120, {{1, {keys::kPageDown}}}, {{-120, 1}, {-123, 4}}},
      {"a change after one frame of a restarted run",
       0,
       {{1, {keys::kUp}}, {2, {keys::kUp}}},
       {{0, 1}, {1, 1}, {2, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KeyedRun run = runWithKeys(c.Dist1, 5, c.atHold);
    EXPECT_EQ(run.end, FrameLoopEnd::kLastFrame);
    EXPECT_EQ(run.held, freshRuns(c.expected));
    ASSERT_FALSE(run.statuses.empty());
    EXPECT_EQ(run.statuses.back().Dist1, c.expected.back().first);
  }
}

// Each Dist1 key, from ordinary values and at both limits: the run starts again with Dist1
// moved by the key's step (within -123..123), or goes on when the key cannot move it. The
// slider's request sets Dist1 to its value, within the same range.
TEST(RunKeys, EachDist1KeyMovesDist1ByItsOwnStep) {
  struct Case {
    std::int32_t from;
    Key key;
    std::optional<std::int32_t> to;  // nothing: the run goes on
  };
  const Case cases[] = {
      {0, keys::kUp, 1},
      {0, keys::kDown, -1},
      {0, keys::kPageUp, 10},
      {0, keys::kPageDown, -10},
      {-57, keys::kUp, -56},
      {-57, keys::kPageUp, -47},
      {57, keys::kDown, 56},
      {57, keys::kPageDown, 47},
      {118, keys::kPageUp, 123},
      {-118, keys::kPageDown, -123},
      {123, keys::kUp, {}},
      {123, keys::kPageUp, {}},
      {-123, keys::kDown, {}},
      {-123, keys::kPageDown, {}},
      {100, keys::dist1Request(-37), -37},
      {57, keys::dist1Request(57), {}},
      {0, keys::dist1Request(500), 123},
      {0, keys::dist1Request(-500), -123},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from " << c.from << ", key code " << int{c.key.code});
    const KeyedRun run = runWithKeys(c.from, 2, {{1, {c.key}}});
    EXPECT_EQ(run.held, c.to ? freshRuns({{c.from, 1}, {*c.to, 1}}) : freshHolds(c.from, 2));
    ASSERT_FALSE(run.statuses.empty());
    EXPECT_EQ(run.statuses.back().Dist1, c.to.value_or(c.from));
  }
}

// Whatever starts the run again keeps the pause and the pace, and nothing else: the new run
// counts its frames from 1. The keys after the restart do not set the pause or pace again.
TEST(RunKeys, ARestartKeepsThePauseAndThePace) {
  struct Restart {
    const char* name;
    Key key;
    std::string typed;  // at the prompt the key asks for
    std::int32_t Dist1;
  };
  const Restart restarts[] = {
      {"Up", keys::kUp, "", 41},
      {"Page Down", keys::kPageDown, "", 30},
      {"Enter", keys::kEnter, "-7", -7},
  };
  for (const Restart& restart : restarts) {
    SCOPED_TRACE(restart.name);
    const std::deque<Key> typed =
        restart.typed.empty() ? std::deque<Key>{} : keysTyping(restart.typed);

    // Slower at frame 1; the restart at frame 2; s at the new run's first frame.
    const KeyedRun paced =
        runWithKeys(40, 4, {{1, {Key{'['}}}, {2, {restart.key}}, {3, {kS}}}, typed);
    EXPECT_EQ(paced.held, freshRuns({{40, 2}, {restart.Dist1, 2}}));
    EXPECT_EQ(paced.retraces, (std::vector<int>{11, 22, 22}));
    EXPECT_EQ(paced.statuses.back(), (RunStatus{restart.Dist1, false, 22}));
    EXPECT_EQ(paced.kept, (std::vector<std::string>{std::to_string(restart.Dist1) + "/2"}));

    // Space at frame 1 holds frame 2; the restart comes while it is held. The new run's first
    // frame is held paused too, until no key can come any more.
    std::deque<Key> whenPaused{restart.key};
    whenPaused.insert(whenPaused.end(), typed.begin(), typed.end());
    const KeyedRun paused = runWithKeys(40, 3, {{1, {kSpace}}}, whenPaused);
    EXPECT_EQ(paused.held, freshRuns({{40, 2}, {restart.Dist1, 1}}));
    const auto firstOfNewRun =
        std::find_if(paused.statuses.begin(), paused.statuses.end(),
                     [&](const RunStatus& status) { return status.Dist1 == restart.Dist1; });
    ASSERT_NE(firstOfNewRun, paused.statuses.end());
    EXPECT_EQ(*firstOfNewRun, (RunStatus{restart.Dist1, true, 11}));
  }
}

// The mouse acts through the key table: the wheel's notches count together as held keys do
// (a flick starts the run again once, with the last value), and a left click pauses a running
// animation and resumes a paused one.
TEST(RunKeys, TheWheelAndALeftClickActAsTheirKeys) {
  std::vector<Key> flick(5, keys::kWheelAway);
  flick.push_back(keys::kWheelToward);
  const KeyedRun flicked = runWithKeys(100, 4, {{1, flick}});
  EXPECT_EQ(flicked.held, freshRuns({{100, 1}, {104, 3}}));
  ASSERT_FALSE(flicked.statuses.empty());
  EXPECT_EQ(flicked.statuses.back().Dist1, 104);

  const KeyedRun clicked = runWithKeys(100, 4, {{1, {keys::kLeftClick}}}, {keys::kLeftClick});
  EXPECT_EQ(clicked.held, freshHolds(100, 4));
  const std::vector<RunStatus> pausedThenResumed{
      {100, false, 11}, {100, true, 11}, {100, false, 11}};
  EXPECT_EQ(clicked.statuses, pausedThenResumed);
}

// F1 (or ?) shows the key table over the picture and hides it again; Escape hides it rather
// than quitting while it shows, also after a restart, which keeps it shown; the prompt hides
// it; every other key does what it does. The table is the window's: no frame and no kept
// picture has it.
TEST(RunKeys, F1ShowsTheKeysAndEscapeHidesThemFirst) {
  struct Case {
    const char* name;
    std::map<long, std::vector<Key>> atHold;
    FrameLoopEnd end;
    std::vector<bool> keysShown;
  };
  const Case cases[] = {
      {"F1, F1", {{1, {keys::kF1}}, {2, {keys::kF1}}}, FrameLoopEnd::kLastFrame, {true, false}},
      {"?, Escape, Escape",
       {{1, {Key{'?'}}}, {2, {keys::kEscape}}, {3, {keys::kEscape}}},
       FrameLoopEnd::kQuit,
       {true, false}},
      {"F1, then s and Up act as ever",
       {{1, {keys::kF1}}, {2, {kS}}, {3, {keys::kUp}}},
       FrameLoopEnd::kLastFrame,
       {true}},
      {"F1, Up, then Escape hides the table of the new run",
       {{1, {keys::kF1}}, {2, {keys::kUp}}, {3, {keys::kEscape}}},
       FrameLoopEnd::kLastFrame,
       {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KeyedRun run = runWithKeys(100, 5, c.atHold);
    EXPECT_EQ(run.end, c.end);
    EXPECT_EQ(run.keysShown, c.keysShown);
    if (c.end == FrameLoopEnd::kLastFrame && c.keysShown.size() == 1) {
      EXPECT_EQ(run.held, freshRuns({{100, 3}, {101, 2}}));
      EXPECT_EQ(run.keptPictures, std::vector<std::uint64_t>{run.held[2]});
    } else if (c.atHold.at(2) == std::vector<Key>{keys::kUp}) {
      EXPECT_EQ(run.held, freshRuns({{100, 2}, {101, 3}}));
    } else {
      EXPECT_EQ(run.held, freshHolds(100, static_cast<long>(run.held.size())));
    }
  }
  // Without a window that can show the table, F1 does nothing and Escape quits at once.
  Screen screen = startScreen(buildModel(100, kOvalAspect));
  KeyQueue keys;
  keys.push(keys::kF1);
  HeadlessBackend headless({kWidth, kHeight, 32, 60});
  FrameLoopOptions options;
  options.maxFrames = 4;
  options.onHold = [&](const Surface&, long frame) {
    if (frame == 2) keys.push(keys::kEscape);
    return true;
  };
  EXPECT_EQ(runFrameLoop(screen, keys, headless, buildModel(100, kOvalAspect), options),
            FrameLoopEnd::kQuit);

  // Enter's prompt hides the table before it asks.
  const KeyedRun prompted =
      runWithKeys(100, 3, {{1, {keys::kF1}}, {2, {keys::kEnter}}}, keysTyping("7"));
  EXPECT_EQ(prompted.keysShown, (std::vector<bool>{true, false}));
}

// The a key shows the sine fit of the Dist1 on screen over the picture; it follows every
// restart, the prompt's included (hidden while Dist1 is typed); a hides it, and Escape hides
// it (with the key table) before it quits. Frames are those of a run without it.
TEST(RunKeys, TheSineFitFollowsTheRunAndHidesBeforeEscapeQuits) {
  using Fits = std::vector<std::optional<std::int32_t>>;
  const Key kA{'a'};
  struct Case {
    const char* name;
    std::map<long, std::vector<Key>> atHold;
    std::deque<Key> typed;
    FrameLoopEnd end;
    Fits sineFits;
    std::vector<std::pair<std::int32_t, long>> expected;  // fresh runs (Dist1, frames)
  };
  const Case cases[] = {
      {"a, Up, Escape, Escape",
       {{1, {kA}}, {2, {keys::kUp}}, {3, {keys::kEscape}}, {4, {keys::kEscape}}},
       {},
       FrameLoopEnd::kQuit,
       {100, 101, std::nullopt},
       {{100, 2}, {101, 2}}},
      {"a, a",
       {{1, {kA}}, {2, {Key{'A'}}}},
       {},
       FrameLoopEnd::kLastFrame,
       {100, std::nullopt},
       {{100, 5}}},
      {"a, Enter and 7 typed",
       {{1, {kA}}, {2, {keys::kEnter}}},
       keysTyping("7"),
       FrameLoopEnd::kLastFrame,
       {100, std::nullopt, 7},
       {{100, 2}, {7, 3}}},
      {"F1, a, then one Escape hides both",
       {{1, {keys::kF1}}, {2, {kA}}, {3, {keys::kEscape}}},
       {},
       FrameLoopEnd::kLastFrame,
       {100, std::nullopt},
       {{100, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KeyedRun run = runWithKeys(100, 5, c.atHold, c.typed);
    EXPECT_EQ(run.end, c.end);
    EXPECT_EQ(run.sineFits, c.sineFits);
    EXPECT_EQ(run.held, freshRuns(c.expected));
  }
}

// The o key shows the overlay comparison of the Dist1 on screen beside the sine fit; it
// follows every restart, o hides it, and Escape hides it with the sine fit before it quits.
// Its marks move for a second of retraces, running or paused, then stand; frames are those
// of a run without it.
TEST(RunKeys, TheOverlayComparisonMovesFollowsTheRunAndHidesBeforeEscapeQuits) {
  using Shown = std::vector<std::optional<std::int32_t>>;
  const Key kO{'o'};
  struct Case {
    const char* name;
    std::map<long, std::vector<Key>> atHold;
    std::deque<Key> whenWaiting;
    FrameLoopEnd end;
    Shown overlays;
    Shown sineFits;
    std::vector<std::pair<std::int32_t, long>> expected;  // fresh runs (Dist1, frames)
  };
  const Case cases[] = {
      {"o, Up, Escape, Escape",
       {{1, {kO}}, {7, {keys::kUp}}, {8, {keys::kEscape}}, {9, {keys::kEscape}}},
       {},
       FrameLoopEnd::kQuit,
       {100, 101, std::nullopt},
       {},
       {{100, 7}, {101, 2}}},
      {"o, a, one Escape hides both",
       {{1, {kO}}, {2, {Key{'a'}}}, {8, {keys::kEscape}}},
       {},
       FrameLoopEnd::kLastFrame,
       {100, std::nullopt},
       {100, std::nullopt},
       {{100, 10}}},
      {"o, O",
       {{1, {kO}}, {8, {Key{'O'}}}},
       {},
       FrameLoopEnd::kLastFrame,
       {100, std::nullopt},
       {},
       {{100, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KeyedRun run = runWithKeys(100, 10, c.atHold, c.whenWaiting);
    EXPECT_EQ(run.end, c.end);
    EXPECT_EQ(run.overlays, c.overlays);
    if (!c.sineFits.empty()) {
      EXPECT_EQ(run.sineFits, c.sineFits);
    }
    EXPECT_EQ(run.held, freshRuns(c.expected));
  }
  // Laid once as it shows, then once a retrace while the marks move.
  EXPECT_EQ(runWithKeys(100, 10, {{1, {kO}}}).layings, 1 + kAssumedRefreshHz);
  // Paused, the marks move on all the same, and the pause waits for its key after them.
  const KeyedRun paused = runWithKeys(100, 3, {{1, {kSpace, kO}}}, {kSpace});
  EXPECT_EQ(paused.layings, 1 + kAssumedRefreshHz);
  EXPECT_EQ(paused.held, freshRuns({{100, 3}}));
}

// Keys of another kind stop the counting together: the key after them waits for the next
// poll, one key per frame as before.
TEST(RunKeys, OnlyDist1AndPaceKeysCountTogether) {
  const KeyedRun run = runWithKeys(10, 4, {{1, {keys::kUp, Key{'B'}, keys::kUp, keys::kEscape}}});
  EXPECT_EQ(run.end, FrameLoopEnd::kQuit);
  // Up restarts (11); B is ignored at the next poll; Up restarts again (12); Escape quits.
  EXPECT_EQ(run.held, freshRuns({{10, 1}, {11, 2}, {12, 1}}));
}

// The slider's request counts with the Dist1 keys around it: one restart, with the value
// they come to in their order.
TEST(RunKeys, ADist1RequestCountsWithTheDist1Keys) {
  const KeyedRun run =
      runWithKeys(10, 3, {{1, {keys::kUp, keys::dist1Request(50), keys::kPageDown, keys::kUp}}});
  EXPECT_EQ(run.held, freshRuns({{10, 1}, {41, 2}}));
}

TEST(RunKeys, APauseIsKeptAcrossAChange) {
  // Space at frame 1's poll holds frame 2; while it is held, Up starts again with 101, whose
  // first frame is held in turn; Space resumes.
  const KeyedRun run = runWithKeys(100, 4, {{1, {kSpace}}}, {keys::kUp, kSpace});
  EXPECT_EQ(run.held, freshRuns({{100, 2}, {101, 2}}));
  ASSERT_GE(run.statuses.size(), 3u);
  EXPECT_EQ(run.statuses.back(), (RunStatus{101, false, 11}));
  const RunStatus pausedAfterChange{101, true, 11};
  EXPECT_NE(std::find(run.statuses.begin(), run.statuses.end(), pausedAfterChange),
            run.statuses.end());
}

TEST(RunKeys, EnterAsksForDist1AgainAsAtStartUp) {
  std::deque<Key> typed = keysTyping("-7");
  const KeyedRun run = runWithKeys(100, 3, {{1, {keys::kEnter}}}, typed);
  EXPECT_EQ(run.held, freshRuns({{100, 1}, {-7, 2}}));

  // Escape on the empty line quits, as at start-up.
  const KeyedRun left = runWithKeys(100, 3, {{1, {keys::kEnter}}}, {keys::kEscape});
  EXPECT_EQ(left.end, FrameLoopEnd::kQuit);
  EXPECT_EQ(left.held.size(), 1u);
}

// The pace keys halve and double the hold between 1 and 88 retraces; Backspace brings back
// 11. Every picture stays the fresh run's.
TEST(RunKeys, ThePaceChangesOnlyTheHold) {
  const Key faster{']'}, fasterToo{'+'}, slower{'['}, slowerToo{'-'};
  const KeyedRun run = runWithKeys(50, 10,
                                   {{1, {faster}},
                                    {2, {fasterToo, faster}},
                                    {3, {faster}},
                                    {4, {keys::kBackspace}},
                                    {5, {slower}},
                                    {6, {slowerToo, slower, slower, slower}},
                                    {8, {keys::kBackspace}}});
  EXPECT_EQ(run.held, freshHolds(50, 10));
  EXPECT_EQ(run.retraces, (std::vector<int>{11, 6, 1, 1, 11, 22, 88, 88, 11}));
  EXPECT_EQ(run.statuses.back(), (RunStatus{50, false, 11}));
}

TEST(RunKeys, SKeepsThePictureOnScreen) {
  // Running, the picture kept is the next hold's; paused, the held one at once.
  const KeyedRun run = runWithKeys(100, 4, {{1, {kS}}, {2, {kSpace}}}, {kS, kSpace});
  EXPECT_EQ(run.held, freshHolds(100, 4));
  EXPECT_EQ(run.kept, (std::vector<std::string>{"100/2", "100/3"}));
  EXPECT_EQ(run.keptPictures, (std::vector<std::uint64_t>{run.held[1], run.held[2]}));

  const KeyedRun fitted = runWithKeys(100, 2, {{1, {Key{'f'}}}});
  EXPECT_EQ(fitted.fitToggles, 1);
  EXPECT_EQ(fitted.held, freshHolds(100, 2));
}

}  // namespace
}  // namespace vv
