/*
 * Writes small surfaces with writePng and reads them back with readPng to compare size, format,
 * palette and indices. Each test works in an emptied folder of its own, so entries() can show
 * exactly what a success or a failure left there. failureOf gives nullopt for a success and the
 * message otherwise.
 */
#include "export/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "tests/failure_of.h"
#include "tests/png_decode.h"

namespace vv {
namespace {

namespace fs = std::filesystem;

// An empty folder of its own for each test, under the build folder.
fs::path freshDirectory(const std::string& name) {
  const fs::path dir = fs::path(VV_TEST_OUTPUT_DIR) / "png_writer" / name;
  // Files left by an earlier run would upset the checks on the folder's entries. Two tests must
  // not share a name, or one would delete the other's files.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::vector<fs::path> entries(const fs::path& dir) {
  std::vector<fs::path> result;
  // The iteration order is unspecified, so a test expecting several entries would have to sort
  // them; those here expect one at most.
  for (const auto& entry : fs::directory_iterator(dir)) result.push_back(entry.path());
  return result;
}

TEST(PngWriter, WritesIndicesAndPalette) {
  const fs::path dir = freshDirectory("round_trip");
  Surface surface(5, 3);
  for (int y = 0; y < 3; ++y) {
    // This gives 1 to 4 * 50 + 2 * 7 + 1 = 215; the two corners set below add the ends of the
    // range, 0 and 255.
    for (int x = 0; x < 5; ++x) surface.at(x, y) = static_cast<ColourIndex>(x * 50 + y * 7 + 1);
  }
  surface.at(4, 2) = 255;
  surface.at(0, 0) = 0;
  const fs::path path = dir / "frame.png";
  ASSERT_EQ(failureOf(writePng(surface, path)), std::nullopt);
  EXPECT_EQ(entries(dir), std::vector<fs::path>{path}) << "no temporary file left behind";

  const DecodedPng decoded = readPng(path);
  EXPECT_EQ(decoded.width, 5);
  EXPECT_EQ(decoded.height, 3);
  EXPECT_EQ(decoded.bitDepth, 8);
  EXPECT_EQ(decoded.colourType, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(decoded.palette, std::vector<Rgb>(defaultPalette().begin(), defaultPalette().end()));
  EXPECT_EQ(decoded.pixels,
            std::vector<std::uint8_t>(surface.pixels().begin(), surface.pixels().end()));
}

TEST(PngWriter, WritesTheGivenPalette) {
  const fs::path dir = freshDirectory("own_palette");
  Palette ramp{};
  for (std::size_t i = 0; i < ramp.size(); ++i) {
    // Each entry differs from the others, so a shifted palette or swapped channels would show:
    // entry 9 is 9, 255 - 9 = 246 and 9 / 2 = 4.
    ramp[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
               static_cast<std::uint8_t>(i / 2)};
  }
  ASSERT_EQ(failureOf(writePng(Surface(2, 2, 9), dir / "ramp.png", ramp)), std::nullopt);
  const DecodedPng decoded = readPng(dir / "ramp.png");
  // Must stop the test on a mismatch, since the next line indexes the palette.
  ASSERT_EQ(decoded.palette.size(), 256u);
  EXPECT_EQ(decoded.palette[9], (Rgb{9, 246, 4}));
  EXPECT_EQ(decoded.palette, std::vector<Rgb>(ramp.begin(), ramp.end()));
}

TEST(PngWriter, ReplacesAnExistingFileWhole) {
  const fs::path dir = freshDirectory("replace");
  const fs::path path = dir / "frame.png";
  ASSERT_EQ(failureOf(writePng(Surface(3, 3, 4), path)), std::nullopt);
  ASSERT_EQ(failureOf(writePng(Surface(2, 1, 9), path)), std::nullopt);
  const DecodedPng decoded = readPng(path);
  // Two pixels of 9 and nothing of the larger 3 x 3 picture written first.
  EXPECT_EQ(decoded.pixels, (std::vector<std::uint8_t>{9, 9}));
}

TEST(PngWriter, FailureNamesThePathAndLeavesNothing) {
  const fs::path dir = freshDirectory("failure");
  const fs::path missing = dir / "no such folder" / "frame.png";
  const auto error = failureOf(writePng(Surface(3, 2), missing));
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find(missing.string()), std::string::npos) << *error;
  // Empty also means that the missing parent folder was not created.
  EXPECT_TRUE(entries(dir).empty());

  // The target is a folder: the rename fails and the temporary file goes again.
  const fs::path folder = dir / "taken.png";
  fs::create_directory(folder);
  fs::create_directory(folder / "inside");  // a non-empty folder cannot be replaced
  const auto renameError = failureOf(writePng(Surface(3, 2), folder));
  ASSERT_TRUE(renameError.has_value());
  EXPECT_NE(renameError->find(folder.string()), std::string::npos) << *renameError;
  EXPECT_EQ(entries(dir), std::vector<fs::path>{folder});
}

TEST(PngWriter, SurfaceTooWideForLibpngIsAnErrorNotAFile) {
  const fs::path dir = freshDirectory("too_wide");
  // One pixel more than libpng's default width limit of 1,000,000.
  const auto error = failureOf(writePng(Surface(1'000'001, 1), dir / "wide.png"));
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("wide.png"), std::string::npos) << *error;
  EXPECT_TRUE(entries(dir).empty());
}

}  // namespace
}  // namespace vv
