#include "app/program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/headless_backend.h"
#include "raster/palette.h"
#include "tests/gif_decode.h"
#include "tests/png_decode.h"

namespace vv {
namespace {

namespace fs = std::filesystem;

// Runs the program on the given arguments and standard input, without any window.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

RunResult run(std::vector<std::string_view> args, const std::string& input = "",
              std::optional<std::string> windowRefusal = "no display for this test") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const WindowFactory openWindow =
      [&](const Options&) -> std::variant<std::unique_ptr<Backend>, std::string> {
    if (windowRefusal) return *windowRefusal;
    return std::unique_ptr<Backend>(std::make_unique<HeadlessBackend>());
  };
  RunResult result;
  result.status = runProgram("va_vazuv", args, ProgramStreams{in, out, err}, openWindow);
  result.out = out.str();
  result.err = err.str();
  return result;
}

// The colours an indexed PNG frame shows.
RgbPicture pngColours(const fs::path& file) {
  const DecodedPng png = readPng(file);
  RgbPicture picture{png.width, png.height, {}};
  for (const std::uint8_t index : png.pixels) picture.pixels.push_back(png.palette.at(index));
  return picture;
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           (std::string("vv-program-") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const char* name) const { return (dir_ / name).string(); }
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::recursive_directory_iterator(dir_), {}));
  }
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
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

TEST_F(Program, HeadlessRunWritesTheSizeLineAndAScreenshot) {
  const std::string shot = path("shot.png");
  const RunResult r = run({"--headless", "--dist1", "100", "--size", "1280x1024", "--frames", "2",
                           "--screenshot", shot});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1280=width x1024=height x32=depth\r\n");
  EXPECT_EQ(r.err, "");  // no progress line: standard error is no terminal here
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_EQ(entries(), 1u);
}

TEST_F(Program, RunsAreDeterministic) {
  for (const char* name : {"a.png", "b.png"}) {
    ASSERT_EQ(
        run({"--headless", "--dist1", "-50", "--frames", "3", "--screenshot", path(name)}).status,
        0);
  }
  EXPECT_EQ(read(path("a.png")), read(path("b.png")));
}

TEST_F(Program, RecordsOnePngPerFrameAsSeenDuringTheHold) {
  const std::string dir = path("frames");
  const std::string shot = path("end.png");
  ASSERT_EQ(
      run({"--headless", "--dist1", "100", "--frames", "3", "--record", dir, "--screenshot", shot})
          .status,
      0);
  for (const char* name : {"frame-0001.png", "frame-0002.png", "frame-0003.png"})
    EXPECT_TRUE(fs::exists(fs::path(dir) / name)) << name;
  EXPECT_FALSE(fs::exists(fs::path(dir) / "frame-0004.png"));
  // During the hold the linkage stands on screen; at the end of the frame it is erased.
  EXPECT_NE(read((fs::path(dir) / "frame-0003.png").string()), read(shot));
}

TEST_F(Program, AOneTurnGifDecodesToTheRecordedPngFrames) {
  const std::string gif = path("turn.gif");
  const std::string dir = path("frames");
  ASSERT_EQ(run({"--headless", "--dist1", "100", "--record", gif}).status, 0);
  ASSERT_EQ(run({"--headless", "--dist1", "100", "--record", dir}).status, 0);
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
      run({"--headless", "--dist1", "-50", "--size", "800x600", "--loop", "--record", loopDir});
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
  ASSERT_EQ(run({"--headless", "--dist1", "-50", "--size", "800x600", "--frames", frames,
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

TEST_F(Program, WithoutADisplayItSaysSoAndRendersHeadless) {
  const RunResult r = run({"--dist1", "5", "--frames", "1", "--screenshot", path("shot.png")}, "",
                          "no video device");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "va_vazuv: no video device; rendering headless instead\n");
  EXPECT_TRUE(fs::exists(path("shot.png")));
}

TEST_F(Program, WithoutADisplayOrOutputsItRecordsOneTurnInTheCurrentDirectory) {
  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  const RunResult r = run({"--dist1", "5"}, "", "no video device");
  fs::current_path(before);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "va_vazuv: no video device; rendering headless instead, recording 24 frames to "
            "va_vazuv.gif\n");
  EXPECT_TRUE(fs::exists(dir_ / "va_vazuv.gif"));
  EXPECT_EQ(entries(), 1u);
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

  ASSERT_EQ(run({"--tables", path("t.csv")}, "100\n").status, 0);
  EXPECT_EQ(read(path("t.csv")), r.out);
  EXPECT_EQ(run({"--dist1", "1", "--tables", path("no/t.csv")}).status, 1);
  EXPECT_EQ(entries(), 1u);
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
