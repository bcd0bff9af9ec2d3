#include "export/gif_writer.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/failure_of.h"
#include "tests/gif_decode.h"
#include "tests/scratch_directory.h"

namespace vv {
namespace {

namespace fs = std::filesystem;

// A palette that differs in every entry and component, so a shifted or truncated colour
// table shows.
Palette testPalette() {
  Palette palette{};
  for (int i = 0; i < 256; ++i) {
    palette[i] = Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                     static_cast<std::uint8_t>(i * 7)};
  }
  return palette;
}

class GifRecorderTest : public ScratchDirectory {
 protected:
  std::vector<fs::path> filesInDirectory() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir_)) files.push_back(entry.path());
    return files;
  }

  // Records `frames` into the scratch directory as `name` and decodes the result; the recording
  // must succeed and every decoded frame must equal the surface added for it.
  DecodedGif recordAndDecode(const std::vector<Surface>& frames, const Palette& palette,
                             const fs::path& name = "out.gif") {
    const fs::path target = dir_ / name;
    auto opened = GifRecorder::open(target, frames[0].width(), frames[0].height(), palette);
    if (!opened) {
      ADD_FAILURE() << opened.failure().message;
      return {};
    }
    auto& recorder = *opened;
    for (const Surface& frame : frames)
      EXPECT_EQ(failureOf(recorder.addFrame(frame)), std::nullopt);
    EXPECT_EQ(failureOf(recorder.finish()), std::nullopt);
    const std::vector<fs::path> files = filesInDirectory();
    EXPECT_TRUE(std::find(files.begin(), files.end(), target) != files.end());
    EXPECT_TRUE(std::all_of(files.begin(), files.end(), [](const fs::path& file) {
      return file.extension() == ".gif";
    })) << "temporary file left behind";

    DecodedGif decoded = decodeGif(target);
    EXPECT_EQ(decoded.frames.size(), frames.size());
    for (std::size_t n = 0; n < std::min(frames.size(), decoded.frames.size()); ++n) {
      const RgbPicture expected = coloursOf(frames[n], palette);
      EXPECT_EQ(decoded.frames[n], expected)
          << "frame " << n << ": " << firstDifference(expected, decoded.frames[n]);
      EXPECT_EQ(decoded.controls[n].DelayTime, 18) << "frame " << n;
      EXPECT_EQ(decoded.controls[n].DisposalMode, DISPOSE_DO_NOT) << "frame " << n;
    }
    EXPECT_TRUE(decoded.loopsForever);
    return decoded;
  }
};

struct ExpectedRect {
  int left, top, width, height;
};

void expectRect(const GifImageDesc& actual, ExpectedRect expected, int frame) {
  EXPECT_EQ((std::array{actual.Left, actual.Top, actual.Width, actual.Height}),
            (std::array{expected.left, expected.top, expected.width, expected.height}))
      << "stored rectangle of frame " << frame;
}

TEST_F(GifRecorderTest, StoresFirstFrameWholeThenOnlyTheChangedRectangle) {
  // An asymmetric 'F' on 7x5 so that a flipped or shifted frame shows.
  Surface first(7, 5, 3);
  for (int y = 0; y < 5; ++y) first.at(1, y) = 12;
  for (int x = 1; x < 6; ++x) first.at(x, 0) = 12;
  for (int x = 1; x < 4; ++x) first.at(x, 2) = 12;

  Surface onePixel = first;
  onePixel.at(5, 3) = 200;

  Surface block = onePixel;  // changes spanning (2,1)..(4,3), index 0 among the new pixels
  block.at(2, 1) = 0;
  block.at(4, 3) = 255;
  block.at(3, 2) = 3;

  Surface allChanged(7, 5, 9);

  const std::vector<Surface> frames = {first, onePixel, onePixel, block, allChanged};
  const DecodedGif decoded = recordAndDecode(frames, testPalette());
  ASSERT_EQ(decoded.rects.size(), frames.size());
  expectRect(decoded.rects[0], {0, 0, 7, 5}, 0);
  expectRect(decoded.rects[1], {5, 3, 1, 1}, 1);
  expectRect(decoded.rects[2], {0, 0, 1, 1}, 2);  // unchanged: one pixel keeps the delay
  expectRect(decoded.rects[3], {2, 1, 3, 3}, 3);
  expectRect(decoded.rects[4], {0, 0, 7, 5}, 4);
  EXPECT_EQ(decoded.controls[0].TransparentColor, NO_TRANSPARENT_COLOR);
}

TEST_F(GifRecorderTest, WritesUnchangedPixelsTransparentWhereThatCompressesBetter) {
  // Noise that stays put inside a rectangle bounded by two changed corners: storing the
  // noise again costs far more than a transparent run.
  std::mt19937 random(7);
  Surface noise(41, 29);
  for (ColourIndex& pixel : noise.pixels()) pixel = static_cast<ColourIndex>(random() % 256);
  Surface corners = noise;
  corners.at(0, 0) = static_cast<ColourIndex>(noise.at(0, 0) + 1);
  corners.at(40, 28) = static_cast<ColourIndex>(noise.at(40, 28) + 1);

  const DecodedGif decoded = recordAndDecode({noise, corners}, testPalette());
  ASSERT_EQ(decoded.rects.size(), 2u);
  expectRect(decoded.rects[1], {0, 0, 41, 29}, 1);
  EXPECT_NE(decoded.controls[1].TransparentColor, NO_TRANSPARENT_COLOR);
  // The noise is stored once: the second frame costs little more than its header.
  recordAndDecode({noise}, testPalette(), "first-only.gif");
  EXPECT_LT(fs::file_size(dir_ / "out.gif"), fs::file_size(dir_ / "first-only.gif") + 200);
}

TEST_F(GifRecorderTest, RoundTripsSparseChangesOverFewColours) {
  // Mostly unchanged frames over a handful of colours, where an unchanged pixel may be
  // written either way and the LZW strings repeat: every frame must still decode exactly.
  std::mt19937 random(11);
  Surface frame(53, 37, 7);
  std::vector<Surface> frames;
  for (int n = 0; n < 12; ++n) {
    for (int k = 0; k < 60; ++k) {
      frame.at(static_cast<int>(random() % 53), static_cast<int>(random() % 37)) =
          static_cast<ColourIndex>(random() % 4);
    }
    frames.push_back(frame);
  }
  recordAndDecode(frames, testPalette());
}

TEST_F(GifRecorderTest, CodesEachImageWithATableOfJustItsColoursAndTheFewestBits) {
  // A first frame of `colours` distinct palette indices, spread over the palette.
  struct Case {
    int colours;
    int tableSize;
    int minCodeSize;
  };
  for (const Case c : {Case{1, 2, 2}, Case{2, 2, 2}, Case{3, 4, 2}, Case{5, 8, 3}, Case{16, 16, 4},
                       Case{17, 32, 5}, Case{200, 256, 8}, Case{256, 256, 8}}) {
    Surface frame(64, 8);
    for (int i = 0; i < 64 * 8; ++i) {
      frame.pixels()[static_cast<std::size_t>(i)] =
          static_cast<ColourIndex>((i % c.colours) * 255 / std::max(1, c.colours - 1));
    }
    const DecodedGif decoded =
        recordAndDecode({frame}, testPalette(), "colours-" + std::to_string(c.colours) + ".gif");
    ASSERT_EQ(decoded.frames.size(), 1u);
    EXPECT_EQ(decoded.colourTableSizes[0], c.tableSize) << c.colours << " colours";
    EXPECT_EQ(decoded.minCodeSizes[0], c.minCodeSize) << c.colours << " colours";
  }
}

TEST_F(GifRecorderTest, ImagesUseTheGlobalTableWhereItHoldsTheirColoursWithinTheirFewestBits) {
  // The first frame's eight colours; 20, 30, 40 and 70 come back in later frames, so the
  // global table starts with them and each later frame's two colours and transparency fit
  // in two bits. Colour 99, in one late frame only, comes last: that frame needs a table of
  // its own.
  Surface first(20, 10);
  for (int x = 0; x < 20; ++x) first.at(x, 0) = static_cast<ColourIndex>(10 * (x % 8));
  Surface common = first;
  common.at(3, 5) = 20;
  common.at(7, 6) = 30;
  Surface rare = common;
  rare.at(9, 9) = 99;
  Surface commonAgain = rare;
  commonAgain.at(1, 1) = 70;
  commonAgain.at(18, 8) = 40;

  const DecodedGif decoded = recordAndDecode({first, common, rare, commonAgain}, testPalette());
  ASSERT_EQ(decoded.frames.size(), 4u);
  EXPECT_EQ(decoded.localTables, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(decoded.colourTableSizes, (std::vector<int>{16, 16, 2, 16}));  // 9 colours in all
  EXPECT_EQ(decoded.minCodeSizes, (std::vector<int>{3, 2, 2, 2}));
}

// A changed image whose colours and transparent entry just fill the reach of its codes (3 + 1
// in two bits, 7 + 1 in three, 15 + 1 in four), or spill one past a power of two (4 + 1, 8 + 1):
// numbered in the global table its transparent entry lies within that reach and within the table,
// which grows to hold it.
TEST_F(GifRecorderTest, TransparencyStaysWithinTheReachOfTheImagesCodesAndTheTable) {
  for (const int colours : {3, 4, 7, 8, 15}) {
    SCOPED_TRACE(::testing::Message() << colours << " colours");
    auto colour = [&](int i) { return static_cast<ColourIndex>(40 + 11 * (i % colours)); };
    Surface before(16, 4, colour(0));
    for (int x = 0; x < 16; ++x) before.at(x, 0) = colour(x);
    // Row 0 turns to the next colour, row 1 stays, one pixel of row 2 changes: the changed
    // rectangle holds every colour and unchanged pixels.
    Surface after = before;
    for (int x = 0; x < 16; ++x) after.at(x, 0) = colour(x + 1);
    after.at(0, 2) = colour(1);

    const DecodedGif decoded = recordAndDecode({before, after}, testPalette(),
                                               "reach-" + std::to_string(colours) + ".gif");
    ASSERT_EQ(decoded.controls.size(), 2u);
    EXPECT_NE(decoded.controls[1].TransparentColor, NO_TRANSPARENT_COLOR);
    EXPECT_FALSE(decoded.localTables[1]);
  }
}

TEST_F(GifRecorderTest, RoundTripsImagesThatFillTheStringTableManyTimes) {
  // Noise and runs large enough to fill the 4096-code table again and again, at the
  // narrowest and the widest alphabet, whole and as changes over the previous frame.
  std::mt19937 random(5);
  for (const int colours : {2, 256}) {
    Surface noise(301, 203);
    for (ColourIndex& pixel : noise.pixels()) pixel = static_cast<ColourIndex>(random() % colours);
    Surface runs = noise;
    for (int y = 0; y < runs.height(); ++y) {
      for (int x = 0; x < runs.width(); ++x) {
        if ((x / (1 + y % 37)) % 3 != 0) runs.at(x, y) = static_cast<ColourIndex>(y % colours);
      }
    }
    recordAndDecode({noise, runs, noise}, testPalette(),
                    "table-" + std::to_string(colours) + ".gif");
  }
}

TEST_F(GifRecorderTest, WritesWithoutTransparencyWhenTheChangesUseEveryIndex) {
  // 17x16: columns 0..15 take all 256 indices, column 16 stays unchanged except its last
  // pixel, so the changed rectangle holds unchanged pixels but no index is free.
  Surface before(17, 16, 5);
  before.at(5, 0) = 200;  // so that index 5 at (5, 0) is a change too
  Surface after = before;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) after.at(x, y) = static_cast<ColourIndex>(y * 16 + x);
  }
  after.at(16, 15) = 77;

  const DecodedGif decoded = recordAndDecode({before, after}, testPalette());
  ASSERT_EQ(decoded.rects.size(), 2u);
  expectRect(decoded.rects[1], {0, 0, 17, 16}, 1);
  EXPECT_EQ(decoded.controls[1].TransparentColor, NO_TRANSPARENT_COLOR);
}

TEST_F(GifRecorderTest, UnwritableTargetIsAnErrorNamingThePathAndLeavesNoFile) {
  std::ofstream(dir_ / "plain-file") << "not a directory";
  std::vector<fs::path> targets = {dir_ / "missing" / "out.gif", dir_ / "plain-file" / "out.gif",
                                   dir_};
  // A read-only directory stops everyone but root.
  fs::create_directory(dir_ / "read-only");
  fs::permissions(dir_ / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() != 0) targets.push_back(dir_ / "read-only" / "out.gif");
  for (const fs::path& target : targets) {
    auto opened = GifRecorder::open(target, 7, 5, testPalette());
    ASSERT_TRUE(!opened.ok()) << target;
    EXPECT_NE(opened.failure().message.find(target.string()), std::string::npos)
        << opened.failure().message;
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "read-only"));
  fs::permissions(dir_ / "read-only", fs::perms::owner_all);
  EXPECT_EQ(filesInDirectory().size(), 2u);  // plain-file and read-only only
}

TEST_F(GifRecorderTest, RefusesBadSizesAndDelays) {
  const fs::path target = dir_ / "out.gif";
  struct Case {
    int width, height, delayCs;
  };
  for (const Case c :
       {Case{0, 5, 18}, Case{7, -1, 18}, Case{65536, 5, 18}, Case{7, 5, -1}, Case{7, 5, 65536}}) {
    auto opened = GifRecorder::open(target, c.width, c.height, testPalette(), c.delayCs);
    EXPECT_TRUE(!opened.ok()) << c.width << "x" << c.height << " delay " << c.delayCs;
  }
  EXPECT_TRUE(filesInDirectory().empty());
}

TEST_F(GifRecorderTest, UnfinishedRecordingLeavesNoFileAndKeepsTheOldOne) {
  const fs::path target = dir_ / "out.gif";
  std::ofstream(target) << "previous recording";
  {
    auto opened = GifRecorder::open(target, 7, 5, testPalette());
    ASSERT_TRUE(opened.ok());
    EXPECT_EQ(failureOf(opened->addFrame(Surface(7, 5, 1))), std::nullopt);
    EXPECT_EQ(filesInDirectory().size(), 2u);  // the target and the temporary file
  }
  EXPECT_EQ(filesInDirectory(), std::vector<fs::path>{target});
  std::string kept;
  std::getline(std::ifstream(target), kept);
  EXPECT_EQ(kept, "previous recording");
}

TEST_F(GifRecorderTest, FinishWithoutFramesIsAnErrorAndLeavesNoFile) {
  auto opened = GifRecorder::open(dir_ / "out.gif", 7, 5, testPalette());
  ASSERT_TRUE(opened.ok());
  auto& recorder = *opened;
  EXPECT_NE(failureOf(recorder.finish()), std::nullopt);
  EXPECT_TRUE(filesInDirectory().empty());
  EXPECT_NE(failureOf(recorder.addFrame(Surface(7, 5))), std::nullopt);  // spent
}

TEST_F(GifRecorderTest, WrongSizedFrameIsRefusedAndRecordingGoesOn) {
  const fs::path target = dir_ / "out.gif";
  auto opened = GifRecorder::open(target, 7, 5, testPalette());
  ASSERT_TRUE(opened.ok());
  GifRecorder recorder = std::move(*opened);  // moved-from one is inert
  EXPECT_NE(failureOf(recorder.addFrame(Surface(5, 7))), std::nullopt);
  EXPECT_EQ(failureOf(recorder.addFrame(Surface(7, 5, 4))), std::nullopt);
  EXPECT_EQ(failureOf(recorder.finish()), std::nullopt);
  const DecodedGif decoded = decodeGif(target);
  ASSERT_EQ(decoded.frames.size(), 1u);
  EXPECT_EQ(decoded.frames[0], coloursOf(Surface(7, 5, 4), testPalette()));
}

}  // namespace
}  // namespace vv
