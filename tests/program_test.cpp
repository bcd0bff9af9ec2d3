#include "app/program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "analysis/sweep_chart.h"
#include "console/headless_backend.h"
#include "native/native_host.h"
#include "raster/palette.h"
#include "tests/gif_decode.h"
#include "tests/pictures_directory_variable.h"
#include "tests/png_decode.h"
#include "tests/recording_window.h"
#include "tests/scratch_directory.h"
#include "tests/scripted_window.h"

namespace vv {
namespace {

namespace fs = std::filesystem;

// Runs the program on the given arguments and standard input, without any window.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

RunResult runWith(std::vector<std::string_view> args, const WindowFactory& openWindow,
                  const std::string& input = "", const PictureKeeper& keepPicture = {},
                  bool errIsTerminal = false) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  RunResult result;
  result.status = runProgram("va_vazuv", args, ProgramStreams{in, out, err, errIsTerminal},
                             NativeHost(openWindow, keepPicture));
  result.out = out.str();
  result.err = err.str();
  return result;
}

// Runs without any window: the factory answers that no window can open.
RunResult run(std::vector<std::string_view> args, const std::string& input = "",
              NoWindow noWindow = {"no display for this test", true}) {
  return runWith(
      std::move(args),
      [&](const Options&) -> std::variant<std::unique_ptr<Backend>, NoWindow> { return noWindow; },
      input);
}

// Runs in a "window" played by the headless backend: a desktop of its own and the keys
// typed into it.
RunResult runInWindow(std::vector<std::string_view> args, DesktopMode desktop,
                      std::deque<Key> typed = {}) {
  return runWith(std::move(args),
                 [&](const Options&) -> std::variant<std::unique_ptr<Backend>, NoWindow> {
                   return std::make_unique<HeadlessBackend>(desktop, typed);
                 });
}

// Runs in a window whose user presses `atPoll[n]` before the key poll of the nth frame, on a
// 1280x1024 desktop unless told another; the pictures the s key keeps are named in `kept`, not
// written.
RunResult runPressing(std::vector<std::string_view> args, std::map<long, std::vector<Key>> atPoll,
                      std::vector<std::string>* kept = nullptr,
                      DesktopMode desktop = {1280, 1024, 32, 60}) {
  ScriptedWindowRecord record;
  return runWith(std::move(args),
                 scriptedWindowOn(desktop, KeyScript{.atPoll = std::move(atPoll)}, record), "",
                 [&](const Surface&, std::string_view name) -> Result<std::string> {
                   if (kept) kept->emplace_back(name);
                   return "kept/" + std::string(name);
                 });
}

// The colours an indexed PNG frame shows.
RgbPicture pngColours(const fs::path& file) {
  const DecodedPng png = readPng(file);
  RgbPicture picture{png.width, png.height, {}};
  for (const std::uint8_t index : png.pixels) picture.pixels.push_back(png.palette.at(index));
  return picture;
}

class Program : public ScratchDirectory {
 protected:
  std::string path(const char* name) const { return ScratchDirectory::path(name).string(); }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::recursive_directory_iterator(dir_), {}));
  }
};

TEST_F(Program, BadOptionsFailWithStatusTwoOneLineAndNoOutput) {
  const std::string shot = path("shot.png");
  const std::string missingDir = path("missing/shot.png");
  const std::string underAFile = path("shot.png/not-a-dir/x.gif");
  const std::string gif = path("x.gif");
  const std::vector<std::vector<std::string_view>> cases = {
      {"--headless", "--bogus", "--screenshot", shot},
      {"--headless", "--dist1"},
      {"--headless", "--size", "1920by1080", "--screenshot", shot},
      {"--headless", "--dist1", "124", "--screenshot", shot},
      {"--headless", "--dist1", "1", "--screenshot", missingDir},
      {"--headless", "--dist1", "1", "--record", underAFile},
      {"--headless", "--dist1", "1", "--loop", "--frames", "3", "--record", gif},
  };
  for (const auto& args : cases) {
    const RunResult r = run(args);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("va_vazuv: ", 0), 0u) << r.err;
  }
  EXPECT_EQ(entries(), 0u);
}

// The pictures of a run in a window of `desktop`: the holds and frame ends, by frame.
struct WindowPictures {
  std::vector<Surface> holds;
  std::vector<Surface> ends;
};

WindowPictures picturesInAWindow(std::vector<std::string_view> args, DesktopMode desktop) {
  WindowPictures pictures;
  WindowRecord record;
  record.watch = [&](Moment moment, long, const Surface& s) {
    (moment == Moment::hold ? pictures.holds : pictures.ends).push_back(s);
  };
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(runProgram("va_vazuv", args, ProgramStreams{in, out, err},
                       NativeHost(recordingWindowOn(desktop, record))),
            0)
      << err.str();
  return pictures;
}

// A headless run of --size W x H draws what a window on a W x H desktop shows, and its
// screenshot is an 8-bit indexed PNG in the default palette of what the user saw last: the
// last frame as shown during its hold, linkage and all.
TEST_F(Program, HeadlessScreenshotIsTheLastHeldPictureOfTheSameRunInAWindow) {
  const std::string shot = path("shot.png");
  const RunResult r = run({"--headless", "--dist1", "-50", "--size", "1280x1024", "--frames", "3",
                           "--screenshot", shot});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1280=width x1024=height x32=depth\r\n");
  EXPECT_EQ(r.err, "");  // no progress line: standard error is no terminal here
  EXPECT_EQ(entries(), 1u);

  const DecodedPng png = readPng(shot);
  EXPECT_EQ(png.bitDepth, 8);
  EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(png.palette, std::vector<Rgb>(defaultPalette().begin(), defaultPalette().end()));
  ASSERT_EQ(png.palette.size(), 256u);
  EXPECT_EQ(png.palette[7], (Rgb{170, 170, 170}));   // the right-hand panel's grey
  EXPECT_EQ(png.palette[89], (Rgb{255, 198, 182}));  // the running lamp
  const WindowPictures window =
      picturesInAWindow({"--dist1", "-50", "--frames", "3"}, {1280, 1024, 32, 60});
  ASSERT_EQ(window.holds.size(), 3u);
  EXPECT_TRUE(surfaceOf(png) == window.holds.back());
}

TEST_F(Program, RecordsOnePngPerFrameAsSeenDuringTheHold) {
  const std::string dir = path("frames");
  ASSERT_EQ(run({"--headless", "--dist1", "100", "--frames", "3", "--record", dir}).status, 0);
  const WindowPictures window =
      picturesInAWindow({"--dist1", "100", "--frames", "3"}, {1920, 1080, 32, 60});
  ASSERT_EQ(window.holds.size(), 3u);
  for (std::size_t n = 0; n < 3; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04zu.png", n + 1);
    EXPECT_TRUE(surfaceOf(readPng(fs::path(dir) / name)) == window.holds[n]) << name;
  }
  EXPECT_FALSE(fs::exists(fs::path(dir) / "frame-0004.png"));
}

TEST_F(Program, AOneTurnGifDecodesToTheRecordedPngFrames) {
  const std::string gif = path("turn.gif");
  const std::string dir = path("frames");
  ASSERT_EQ(run({"--headless", "--dist1", "100", "--size", "800x600", "--record", gif}).status, 0);
  ASSERT_EQ(run({"--headless", "--dist1", "100", "--size", "800x600", "--record", dir}).status, 0);
  const DecodedGif decoded = decodeGif(gif);
  ASSERT_EQ(decoded.frames.size(), 24u);  // one crank turn, the headless default
  EXPECT_TRUE(decoded.loopsForever);
  for (std::size_t n = 0; n < decoded.frames.size(); ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04zu.png", n + 1);
    const RgbPicture png = pngColours(fs::path(dir) / name);
    ASSERT_EQ(decoded.frames[n], png)
        << "frame " << n + 1 << ": " << firstDifference(png, decoded.frames[n]);
    EXPECT_EQ(decoded.controls[n].DelayTime, 18);
  }
}

// The number after `before` in `text`, or -1.
long numberAfter(const std::string& text, const std::string& before) {
  const auto at = text.find(before);
  return at == std::string::npos ? -1 : std::stol(text.substr(at + before.size()));
}

std::string framePng(const std::string& dir, long frame) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%04ld.png", frame);
  return (fs::path(dir) / name).string();
}

TEST_F(Program, LoopRecordsOnePeriodOfTheSteadyPictureAndWrapsAroundSeamlessly) {
  const std::string loopDir = path("loop");
  const RunResult loop =
      run({"--headless", "--dist1", "100", "--size", "320x600", "--loop", "--record", loopDir});
  ASSERT_EQ(loop.status, 0) << loop.err;
  const long first = numberAfter(loop.err, "from frame ");
  const long length = numberAfter(loop.err, "repeats every ");
  ASSERT_GT(first, 1) << loop.err;
  ASSERT_GT(length, 1) << loop.err;
  EXPECT_EQ(std::distance(fs::directory_iterator(loopDir), {}), length);

  // The same run without --loop, one frame further: the loop is its frames first ..
  // first + length - 1, and the frame after them shows the first one again.
  const std::string plainDir = path("plain");
  const std::string frames = std::to_string(first + length);
  ASSERT_EQ(run({"--headless", "--dist1", "100", "--size", "320x600", "--frames", frames,
                 "--record", plainDir})
                .status,
            0);
  EXPECT_EQ(read(framePng(loopDir, 1)), read(framePng(plainDir, first)));
  EXPECT_EQ(read(framePng(loopDir, length)), read(framePng(plainDir, first + length - 1)));
  EXPECT_EQ(read(framePng(plainDir, first + length)), read(framePng(plainDir, first)));
  EXPECT_NE(read(framePng(plainDir, first - 1)), read(framePng(plainDir, first + length - 1)));
}

TEST_F(Program, HeadlessReadsDist1FromOneLineOfInput) {
  const RunResult typed =
      run({"--headless", "--frames", "1", "--screenshot", path("typed.png")}, "-50\n");
  const RunResult given =
      run({"--headless", "--dist1", "-50", "--frames", "1", "--screenshot", path("given.png")});
  ASSERT_EQ(typed.status, 0);
  ASSERT_EQ(given.status, 0);
  EXPECT_EQ(read(path("typed.png")), read(path("given.png")));

  const RunResult outOfRange = run({"--headless", "--frames", "1"}, "500\n");
  EXPECT_EQ(outOfRange.status, 2);
  EXPECT_NE(outOfRange.err.find("between -123 and 123"), std::string::npos);
}

TEST_F(Program, Dist1FromInputIsOneBoundedLineAndNothingIsCreatedBeforeItIsAccepted) {
  // More blanks than the key queue holds: none of the keys may be lost.
  const RunResult typed = run({"--tables", "-"}, std::string(300, ' ') + "42\n");
  EXPECT_EQ(typed.out, run({"--dist1", "42", "--tables", "-"}).out);

  struct Case {
    std::string input;
    std::string err;
  };
  const Case cases[] = {
      {"", "va_vazuv: no Dist1 given: use --dist1 N or type it on standard input\n"},
      {"  500 \n", "va_vazuv: Dist1 '500' is out of range; it must lie between -123 and 123\n"},
      {std::string(5000, '1'),
       "va_vazuv: the Dist1 line on standard input is longer than 4096 characters\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = run({"--headless", "--frames", "1", "--record", path("newdir"),
                             "--screenshot", path("shot.png")},
                            c.input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_EQ(entries(), 0u);
}

// Runs in `dir` as the current directory, and goes back afterwards.
class InDirectory {
 public:
  explicit InDirectory(const fs::path& dir) : before_(fs::current_path()) { fs::current_path(dir); }
  ~InDirectory() { fs::current_path(before_); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  fs::path before_;
};

// Without a window: no display at all renders headless and says what it does (recording one
// crank turn into the current directory when no output is named); a display that is set but
// cannot be opened fails and writes nothing; the fallback recording that cannot be written
// fails without blaming an option.
TEST_F(Program, WithoutAWindowTheRunSaysWhatItDoesInstead) {
  struct Case {
    const char* name;
    std::vector<std::string_view> args;
    NoWindow noWindow;
    bool fallbackTaken;  // a directory named va_vazuv.gif is there before
    int status;
    std::string err;
    std::set<std::string> files;  // in the current directory afterwards
  };
  const Case cases[] = {
      {"no display: headless, the output named",
       {"--dist1", "5", "--frames", "1", "--screenshot", "shot.png"},
       {"no display here", true},
       false,
       0,
       "va_vazuv: no display here; running 1 frame without a window, writing the last picture "
       "to shot.png\n",
       {"shot.png"}},
      {"no display and no output: one crank turn recorded here",
       {"--dist1", "5", "--size", "320x240"},
       {"no display here", true},
       false,
       0,
       "va_vazuv: no display here; recording one crank turn (24 frames) to va_vazuv.gif in the "
       "current directory\n",
       {"va_vazuv.gif"}},
      {"a display that cannot be opened",
       {"--dist1", "5", "--fullscreen", "--record", "turn.gif"},
       {"cannot open display :99", false},
       false,
       1,
       "va_vazuv: cannot open display :99\n",
       {}},
      {"a display that cannot be opened, no options",
       {},
       {"cannot open display :99", false},
       false,
       1,
       "va_vazuv: cannot open display :99\n",
       {}},
      {"the fallback recording cannot be written",
       {"--dist1", "5"},
       {"no video device", true},
       true,
       1,
       "va_vazuv: no video device; recording one crank turn (24 frames) to va_vazuv.gif in the "
       "current directory\nva_vazuv: cannot write va_vazuv.gif: Is a directory\n",
       {"va_vazuv.gif"}},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path here = dir_ / std::to_string(++number);
    fs::create_directory(here);
    if (c.fallbackTaken) fs::create_directory(here / "va_vazuv.gif");
    RunResult r;
    {
      const InDirectory in(here);
      r = run(c.args, "", c.noWindow);
    }
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err, c.err);
    if (c.status != 0) {
      EXPECT_EQ(r.out, "") << "a run that fails writes no size line";
    }
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(here))
      files.insert(entry.path().filename().string());
    EXPECT_EQ(files, c.files);
  }
}

TEST_F(Program, EscapeOnTheEmptyPromptEndsTheRunNormally) {
  const RunResult left = runInWindow({}, {1920, 1080, 32, 60}, {keys::kEscape});
  EXPECT_EQ(left.status, 0);
  EXPECT_EQ(left.err, "");
  // On a typed line Escape clears it; the value typed next is taken.
  const std::string shot = path("shot.png");
  const RunResult cleared =
      runInWindow({"--frames", "1", "--screenshot", shot}, {1920, 1080, 32, 60},
                  {Key{'9'}, keys::kEscape, Key{'5'}, keys::kEnter});
  ASSERT_EQ(cleared.status, 0) << cleared.err;
  EXPECT_EQ(
      run({"--headless", "--dist1", "5", "--frames", "1", "--screenshot", path("5.png")}).status,
      0);
  EXPECT_EQ(read(shot), read(path("5.png")));
}

TEST_F(Program, AWindowSmallerThanTheCompositionSaysOnceWhatIsCutOff) {
  const RunResult small = runInWindow({"--dist1", "5", "--frames", "2"}, {1366, 768, 32, 60});
  EXPECT_EQ(small.status, 0);
  EXPECT_EQ(small.err,
            "va_vazuv: the window shows 1366x768 of the 1280x1010 pixels the composition covers: "
            "the bottom 242 rows are cut off (--fit shows all)\n");
  EXPECT_EQ(runInWindow({"--dist1", "5", "--frames", "1"}, {1280, 1024, 32, 60}).err, "");
  // A headless run at a size the user chose says nothing.
  EXPECT_EQ(run({"--headless", "--dist1", "5", "--frames", "1", "--size", "640x480"}).err, "");
}

// A picture kept with s is named by the run's Dist1 and its frame counted from the run's
// start, a restart included, and the note says where it went.
TEST_F(Program, AKeptPictureIsNamedByItsRunsDist1AndFrame) {
  std::vector<std::string> kept;
  const RunResult r =
      runPressing({"--dist1", "100", "--frames", "4"}, {{1, {keys::kUp}}, {2, {Key{'s'}}}}, &kept);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(kept, std::vector<std::string>{"va_vazuv-dist1-101-frame-2.png"});
  EXPECT_EQ(r.err, "va_vazuv: saved the picture as kept/va_vazuv-dist1-101-frame-2.png\n");
}

// The d key keeps the linkage at the step of the picture the s key would keep, as a DXF and an
// SVG drawing in the pictures folder, never over a drawing kept before.
TEST_F(Program, TheDrawingKeyKeepsTheStepOnScreenAsDxfAndSvg) {
  const PicturesDirectoryVariable folder(dir_.string());
  const RunResult r =
      runPressing({"--dist1", "100", "--frames", "3"}, {{1, {Key{'d'}}}, {2, {Key{'D'}}}});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string first = path("va_vazuv-dist1-100-step-02");
  const std::string second = path("va_vazuv-dist1-100-step-03");
  EXPECT_EQ(r.err, "va_vazuv: saved the drawing as " + first + ".dxf and " + first +
                       ".svg\nva_vazuv: saved the drawing as " + second + ".dxf and " + second +
                       ".svg\n");
  EXPECT_EQ(read(first + ".dxf").rfind("999\nVA_VAZUV linkage, Dist1 100, crank step 2\n", 0), 0u);
  const RunResult again = runPressing({"--dist1", "100", "--frames", "2"}, {{1, {Key{'d'}}}});
  EXPECT_NE(again.err.find("step-02-2.dxf and "), std::string::npos) << again.err;
  EXPECT_EQ(entries(), 6u);
}

// On a terminal, the progress line shows for the runs that render frames to a file or without
// a window to watch them in: a headless run, and a run in a window that records. A run in a
// window that only shows its frames writes nothing there.
TEST_F(Program, TheProgressLineShowsWhenARunIsHeadlessOrRecords) {
  const std::string gif = path("run.gif");
  const auto inAWindow = [](std::vector<std::string_view> args) {
    return runWith(
        std::move(args),
        [](const Options&) -> ScreenChoice {
          return std::make_unique<HeadlessBackend>(DesktopMode{640, 480, 32, 60});
        },
        "", {}, true);
  };
  const auto headless = [](std::vector<std::string_view> args) {
    return runWith(std::move(args), {}, "", {}, true);
  };
  struct Case {
    const char* what;
    RunResult run;
    bool progress;
  };
  const Case cases[] = {
      {"in a window", inAWindow({"--dist1", "5", "--frames", "3"}), false},
      {"in a window, recording", inAWindow({"--dist1", "5", "--frames", "3", "--record", gif}),
       true},
      {"headless", headless({"--headless", "--dist1", "5", "--size", "640x480", "--frames", "3"}),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.run.status, 0) << c.run.err;
    EXPECT_EQ(c.run.err.find("\rframe 3 of 3  ") != std::string::npos, c.progress) << c.run.err;
  }
}

// A --loop recording that Escape ends before its last frame is not written, and the run
// fails saying so.
TEST_F(Program, ALoopEndedEarlyIsNotWritten) {
  const std::string gif = path("loop.gif");
  const RunResult r = runPressing({"--dist1", "100", "--loop", "--record", gif},
                                  {{2, {keys::kEscape}}}, nullptr, {320, 600, 32, 60});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(
      r.err.find("va_vazuv: the run ended before the loop was complete; " + gif + " not written\n"),
      std::string::npos)
      << r.err;
  EXPECT_EQ(entries(), 0u);
}

// A --loop recording is written once the run has held the period's last frame, also when
// Escape comes right after it; Escape one frame before leaves nothing. (Laid out for 320x600,
// the period is a long one, made quickly.)
TEST_F(Program, ALoopIsWrittenOnlyWhenItsLastFrameWasHeld) {
  const DesktopMode small{320, 600, 32, 60};
  const std::string whole = path("whole.gif");
  const RunResult full =
      runPressing({"--dist1", "100", "--loop", "--record", whole}, {}, nullptr, small);
  ASSERT_EQ(full.status, 0) << full.err;
  const std::size_t recording = full.err.find("recording frames ");
  ASSERT_NE(recording, std::string::npos) << full.err;
  const long last = numberAfter(full.err.substr(recording), " to ");
  ASSERT_GT(last, numberAfter(full.err.substr(recording), "recording frames ")) << full.err;
  for (const auto& [escapeAfter, written] : {std::pair{last, true}, std::pair{last - 1, false}}) {
    SCOPED_TRACE(::testing::Message() << "Escape after frame " << escapeAfter << " of " << last);
    const std::string gif = path("loop.gif");
    const RunResult r = runPressing({"--dist1", "100", "--loop", "--record", gif},
                                    {{escapeAfter, {keys::kEscape}}}, nullptr, small);
    EXPECT_EQ(r.status, written ? 0 : 1) << r.err;
    EXPECT_EQ(fs::exists(gif), written);
    if (written) {
      EXPECT_TRUE(read(gif) == read(whole)) << "the loop differs from the one run to its end";
    }
    EXPECT_EQ(r.err.find("not written") == std::string::npos, written) << r.err;
    fs::remove(gif);
  }
}

TEST_F(Program, TablesGoToStandardOutputOrAFile) {
  const RunResult r = run({"--dist1", "100", "--tables", "-"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("step,xC,yC,xL,yL,xR,yR,leftSpan,rightSpan,xTBig,yTBig,xLBig,yLBig,xRBig,"
                        "yRBig,xCBig,yCBig,xResultant\n1,480,654,393,632,567,632,87,87,950,186,"
                        "689,186,1211,186,950,252,950\n",
                        0),
            0u);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 25);

  const RunResult outOfRange = run({"--tables", "-"}, "124\n");
  EXPECT_EQ(outOfRange.status, 2);
  EXPECT_EQ(outOfRange.out, "");
  EXPECT_EQ(outOfRange.err,
            "va_vazuv: Dist1 '124' is out of range; it must lie between -123 and 123\n");
  EXPECT_EQ(run({"--tables", path("t.csv")}, "-124\n").status, 2);
  EXPECT_EQ(entries(), 0u);

  ASSERT_EQ(run({"--tables", path("t.csv")}, "100\n").status, 0);
  EXPECT_EQ(read(path("t.csv")), r.out);
  EXPECT_EQ(run({"--dist1", "1", "--tables", path("no/t.csv")}).status, 2);
  EXPECT_EQ(entries(), 1u);
}

// The sine fit's outputs are written like the tables: to standard output for "-", else as
// a file complete or not at all; the sweep's chart by its name's .png.
TEST_F(Program, SineFitAndSweepGoToStandardOutputOrAFile) {
  const RunResult fit = run({"--dist1", "120", "--analysis", "-"});
  ASSERT_EQ(fit.status, 0) << fit.err;
  EXPECT_EQ(fit.out.rfind("wave,harmonic,amplitude_px,phase_deg\nxLBig,1,118.2237,136.612\n", 0),
            0u);
  EXPECT_NE(fit.out.find("\n\nwave,distortion_percent,largest_distance_px\nxLBig,11.6539,19.9902\n"
                         "xRBig,11.6539,19.9902\nxResultant,1.5286,3.3359\n"),
            std::string::npos)
      << fit.out;
  EXPECT_EQ(std::count(fit.out.begin(), fit.out.end(), '\n'), 1 + 36 + 1 + 1 + 3);
  EXPECT_EQ(run({"--analysis", "-"}, "120\n").out, fit.out);

  const RunResult sweep = run({"--sweep", "-"});
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  EXPECT_EQ(
      sweep.out.rfind("Dist1,distortion_xLBig,distortion_xRBig,distortion_xResultant\n-123,", 0),
      0u);
  EXPECT_NE(sweep.out.find("\n120,11.6539,11.6539,1.5286\n121,"), std::string::npos);
  EXPECT_EQ(std::count(sweep.out.begin(), sweep.out.end(), '\n'), 1 + 247);

  EXPECT_EQ(run({"--sweep", path("sweep.txt")}).status, 2);
  EXPECT_EQ(run({"--analysis", path("no/fit.csv")}, "1\n").status, 2);
  EXPECT_EQ(entries(), 0u);
  ASSERT_EQ(run({"--sweep", path("sweep.csv")}).status, 0);
  EXPECT_EQ(read(path("sweep.csv")), sweep.out);
  ASSERT_EQ(run({"--sweep", path("sweep.PNG")}).status, 0);
  const DecodedPng chart = readPng(path("sweep.PNG"));
  EXPECT_EQ(chart.width, kSweepPictureWidth);
  EXPECT_EQ(chart.height, kSweepPictureHeight);
  EXPECT_EQ(entries(), 2u);
}

// The overlay comparison goes to standard output or a file like the sine fit; the drawing to
// a file, DXF or SVG by its name, of the crank step asked for; bad combinations are one line.
TEST_F(Program, TheProofAndTheDrawingAreWrittenAndTheRunExits) {
  const RunResult proof = run({"--dist1", "100", "--proof", "-"});
  ASSERT_EQ(proof.status, 0) << proof.err;
  EXPECT_EQ(proof.out.rfind("step,left_px,right_px,moved_left_px,difference_px,", 0), 0u);
  EXPECT_NE(proof.out.find("\n1,-261,261,261,0,"), std::string::npos) << proof.out;
  EXPECT_TRUE(proof.out.ends_with("xLBig,xRBig,0,0.0000\nxResultant,xResultant,0,0.0000\n"));
  EXPECT_EQ(run({"--proof", "-"}, "100\n").out, proof.out);

  ASSERT_EQ(run({"--dist1", "100", "--drawing", path("step7.DXF"), "--step", "7"}).status, 0);
  const std::string dxf = read(path("step7.DXF"));
  EXPECT_EQ(dxf.rfind("999\nVA_VAZUV linkage, Dist1 100, crank step 7\n0\nSECTION\n", 0), 0u);
  ASSERT_EQ(run({"--drawing", path("step1.svg")}, "-5\n").status, 0);
  EXPECT_NE(read(path("step1.svg")).find("<title>VA_VAZUV linkage, Dist1 -5, crank step 1</title>"),
            std::string::npos);
  EXPECT_EQ(entries(), 2u);

  struct Refused {
    std::vector<std::string> args;
    std::string line;
  };
  const Refused refused[] = {
      {{"--dist1", "1", "--drawing", path("d.png")},
       "va_vazuv: option --drawing: cannot write " + path("d.png") +
           ": give FILE.dxf or FILE.svg\n"},
      {{"--dist1", "1", "--step", "3"}, "va_vazuv: option --step needs --drawing\n"},
      {{"--dist1", "1", "--drawing", path("d.dxf"), "--step", "25"},
       "va_vazuv: option --step: '25' is not a crank step from 1 to 24\n"},
      {{"--dist1", "1", "--proof", "-", "--tables", "-"},
       "va_vazuv: options --tables, --analysis, --sweep, --proof and --drawing each write and "
       "exit: give one\n"},
      {{"--dist1", "1", "--proof", "-", "--record", path("r.gif")},
       "va_vazuv: option --proof cannot be combined with --record or --screenshot\n"},
      {{"--dist1", "1", "--drawing", path("no/d.svg")}, ""},
  };
  for (const Refused& r : refused) {
    const RunResult result = run(std::vector<std::string_view>(r.args.begin(), r.args.end()));
    EXPECT_EQ(result.status, 2) << r.args.back();
    if (!r.line.empty()) {
      EXPECT_EQ(result.err, r.line);
    }
  }
  EXPECT_EQ(entries(), 2u);
}

// Output files are ordinary files: 0644 less what the umask takes away, like any file the
// user's other programs create.
TEST_F(Program, OutputFilesTakeTheUmaskIntoAccount) {
  for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{027}}) {
    SCOPED_TRACE(::testing::Message() << "umask 0" << std::oct << mask);
    const mode_t before = ::umask(mask);
    const std::string shot = path("shot.png"), gif = path("turn.gif"), dir = path("frames");
    const std::string csv = path("tables.csv");
    const RunResult pictures = run({"--headless", "--dist1", "1", "--size", "640x480", "--frames",
                                    "1", "--screenshot", shot, "--record", gif});
    const RunResult frames =
        run({"--headless", "--dist1", "1", "--size", "640x480", "--frames", "1", "--record", dir});
    const RunResult tables = run({"--dist1", "1", "--tables", csv});
    ::umask(before);
    ASSERT_EQ(pictures.status + frames.status + tables.status, 0)
        << pictures.err << frames.err << tables.err;
    for (const fs::path& file :
         {fs::path(shot), fs::path(gif), fs::path(dir) / "frame-0001.png", fs::path(csv)}) {
      struct stat info {};
      ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
      EXPECT_EQ(info.st_mode & 07777, 0644 & ~mask) << file;
      fs::remove(file);  // a file replaced later keeps its mode: each mask makes new files
    }
    fs::remove_all(dir);
  }
}

// --frames 0 ends after the set-up: the screenshot shows the start-up drawing and the
// twine-wave axis, and not yet the title bar of frame 1.
TEST_F(Program, NoFramesLeavesTheSetUpPicture) {
  const std::string shot = path("setup.png");
  const RunResult r = run({"--headless", "--dist1", "0", "--frames", "0", "--screenshot", shot});
  ASSERT_EQ(r.status, 0) << r.err;
  const Surface s = surfaceOf(readPng(shot));
  ASSERT_EQ(s.width(), 1920);
  for (int y = 400; y <= 860; ++y) {
    EXPECT_EQ(s.at(300, y), y >= 410 && y <= 850 ? 15 : 0) << "axis at y " << y;
  }
  EXPECT_EQ(s.at(20, 5), 0);      // where the title bar will be
  EXPECT_EQ(s.at(700, 50), 7);    // the right-hand panel, painted once at start-up
  EXPECT_EQ(s.at(700, 940), 80);  // and the strip in its bottom box
}

// A side of 16384 is the largest --size takes, even with the other side a single pixel.
TEST_F(Program, SizeReachesSixteenThousandThreeHundredAndEightyFour) {
  const std::string shot = path("wide.png");
  const RunResult wide = run(
      {"--headless", "--dist1", "1", "--size", "16384x1", "--frames", "1", "--screenshot", shot});
  ASSERT_EQ(wide.status, 0) << wide.err;
  EXPECT_EQ(wide.out, "16384=width x1=height x32=depth\r\n");
  const DecodedPng png = readPng(shot);
  EXPECT_EQ(png.width, 16384);
  EXPECT_EQ(png.height, 1);

  for (const char* size : {"16385x1", "1x16385", "0x1"}) {
    const RunResult refused = run({"--headless", "--dist1", "1", "--size", size});
    EXPECT_EQ(refused.status, 2) << size;
    EXPECT_EQ(refused.out, "") << size;
  }
}

TEST_F(Program, HelpAndVersion) {
  const RunResult help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: va_vazuv"), std::string::npos);
  const RunResult version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("va_vazuv ", 0), 0u);
}

}  // namespace
}  // namespace vv
