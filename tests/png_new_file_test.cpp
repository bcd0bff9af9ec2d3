/*
 * Exercises the saving of a picture under a name that must not be taken yet: the plain name if it
 * is free, otherwise the lowest free number from 2 up. Each test prepares a scratch directory,
 * saves through the fixture's save(), then checks both the reported name and what the directory
 * holds. Since save() turns success and failure alike into one string, a test can compare either
 * outcome directly.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "export/numbered_name.h"
#include "export/png_writer.h"
#include "tests/png_decode.h"
#include "tests/scratch_directory.h"

namespace vv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "va_vazuv-dist1-100-frame-46.png";

class PngNewFileTest : public ScratchDirectory {
 protected:
  // The name the picture was saved under, or the error.
  std::string save(const Surface& picture, const fs::path& folder) {
    const auto saved = savePngAsNewFile(picture, folder, kName);
    if (!saved) return "error: " + saved.failure().message;
    const fs::path& written = *saved;
    // EXPECT rather than ASSERT, which returns without a value and so does not compile in a
    // function returning a string.
    EXPECT_EQ(written.parent_path(), folder);
    return written.filename().string();
  }
};

TEST(NumberedFileName, TheNumberGoesBeforeTheExtension) {
  struct Case {
    const char* name;
    int number;
    const char* numbered;
  };
  // Number 1 leaves the name as it is. Only the last dot starts the extension, so a.b.png with 12
  // becomes a.b-12.png, and a leading dot starts none, so .png with 2 becomes .png-2.
  for (const Case& c : {Case{"frame.png", 1, "frame.png"}, Case{"frame.png", 2, "frame-2.png"},
                        Case{"a.b.png", 12, "a.b-12.png"}, Case{"frame", 3, "frame-3"},
                        Case{".png", 2, ".png-2"}}) {
    EXPECT_EQ(numberedFileName(c.name, c.number), c.numbered) << c.name << " " << c.number;
  }
}

TEST_F(PngNewFileTest, ThePictureIsSavedUnderItsNameAndDecodesToItsIndices) {
  Surface picture(5, 3);
  for (int y = 0; y < 3; ++y) {
    // The values run from 0 to 4 * 51 + 2 = 206 and are all different, so swapped rows or columns
    // would show.
    for (int x = 0; x < 5; ++x) picture.at(x, y) = static_cast<ColourIndex>(x * 51 + y);
  }
  ASSERT_EQ(save(picture, dir_), kName);
  const DecodedPng decoded = readPng(path(kName));
  EXPECT_EQ(decoded.width, 5);
  EXPECT_EQ(decoded.height, 3);
  EXPECT_EQ(decoded.pixels,
            std::vector<std::uint8_t>(picture.pixels().begin(), picture.pixels().end()));
  EXPECT_EQ(names(), std::set<std::string>{kName});
}

TEST_F(PngNewFileTest, ATakenNameGetsTheNextFreeNumberAndWhatHoldsItIsUntouched) {
  write(path(kName), "someone's picture");
  fs::create_directory(path("va_vazuv-dist1-100-frame-46-2.png"));
  // A dangling link: a check that the name is free would see nothing there.
  fs::create_symlink("elsewhere.png", path("va_vazuv-dist1-100-frame-46-3.png"));
  write(path("va_vazuv-dist1-100-frame-46-5.png"), "a later one");

  // The plain name, 2, 3 and 5 are taken by a file, a folder, a link and a file. The first save
  // therefore lands on 4, and the second has to pass 4 and 5 to reach 6.
  EXPECT_EQ(save(Surface(2, 2, 7), dir_), "va_vazuv-dist1-100-frame-46-4.png");
  EXPECT_EQ(save(Surface(2, 2, 8), dir_), "va_vazuv-dist1-100-frame-46-6.png");

  EXPECT_EQ(read(path(kName)), "someone's picture");
  EXPECT_EQ(read(path("va_vazuv-dist1-100-frame-46-5.png")), "a later one");
  EXPECT_TRUE(fs::is_empty(path("va_vazuv-dist1-100-frame-46-2.png")));
  EXPECT_TRUE(fs::is_symlink(path("va_vazuv-dist1-100-frame-46-3.png")));
  // A save that followed the link would have created its target.
  EXPECT_FALSE(fs::exists(path("elsewhere.png")));
  EXPECT_EQ(readPng(path("va_vazuv-dist1-100-frame-46-4.png")).pixels,
            std::vector<std::uint8_t>(4, 7));
  // Four entries made by the test and two saved pictures.
  EXPECT_EQ(names().size(), 6u) << "no temporary file left";
}

TEST_F(PngNewFileTest, EverySaveOfOneNameIsAFileOfItsOwn) {
  // More saves than a run can hold temporary files at once: each must let its go.
  for (int number = 1; number <= 12; ++number) {
    const std::string expected =
        number == 1 ? kName : "va_vazuv-dist1-100-frame-46-" + std::to_string(number) + ".png";
    ASSERT_EQ(save(Surface(1, 1, static_cast<ColourIndex>(number)), dir_), expected);
  }
  EXPECT_EQ(names().size(), 12u);
  // The first and the last file still hold their own index, so the later saves did not write over
  // the first.
  EXPECT_EQ(readPng(path(kName)).pixels, std::vector<std::uint8_t>{1});
  EXPECT_EQ(readPng(path("va_vazuv-dist1-100-frame-46-12.png")).pixels,
            std::vector<std::uint8_t>{12});
}

TEST_F(PngNewFileTest, AFolderThatCannotTakeThePictureSaysWhyAndKeepsNothing) {
  write(path("file"), "");
  fs::create_directory(path("read-only"));
  ::chmod(path("read-only").c_str(), 0555);
  struct Case {
    fs::path folder;
    const char* reason;
  };
  std::vector<Case> cases{{path("missing"), "No such file or directory"},
                          {path("file"), "Not a directory"}};
  // Permissions do not hold root back.
  if (::geteuid() != 0) cases.push_back({path("read-only"), "Permission denied"});
  for (const Case& c : cases) {
    // The whole message is compared: name, folder and reason, the last worded as the C library
    // words ENOENT, ENOTDIR and EACCES.
    EXPECT_EQ(save(Surface(3, 2), c.folder), "error: cannot save " + std::string(kName) + " in " +
                                                 c.folder.string() + ": " + c.reason);
  }
  EXPECT_EQ(names(), (std::set<std::string>{"file", "read-only"}));
  EXPECT_TRUE(fs::is_empty(path("read-only")));
}

TEST_F(PngNewFileTest, AFailedWriteKeepsNothing) {
  // A file size limit fails the writes as a full disk does, for root too.
  struct sigaction ignore {};
  struct sigaction previous {};
  // Going over the limit raises SIGXFSZ, which ends the process by default; with the signal
  // ignored, the write fails with EFBIG instead. It is ignored before the limit drops and restored
  // after the limit is lifted, so no write in between can kill the test run.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit is lowered. The hard limit stays, because a process without privileges
  // could not raise it again.
  const rlimit small{100, limit.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The palette chunk takes 256 * 3 bytes of colours plus 12 of framing, well over the limit of
  // 100. The limit holds for the whole process, so it is lifted again before the checks below.
  const std::string saved = save(Surface(4, 4), dir_);  // its palette alone is 780 bytes
  ::setrlimit(RLIMIT_FSIZE, &limit);
  sigaction(SIGXFSZ, &previous, nullptr);

  EXPECT_EQ(saved, "error: cannot save " + std::string(kName) + " in " + dir_.string() +
                       ": File too large");
  EXPECT_TRUE(names().empty());
}

}  // namespace
}  // namespace vv
