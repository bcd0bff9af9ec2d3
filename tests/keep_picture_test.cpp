/*
 * Saves the same small picture twice into an existing folder and once towards a missing one,
 * checking the returned paths, the error and the names left behind.
 */
#include <gtest/gtest.h>

#include "native/files_on_disk.h"
#include "tests/pictures_directory_variable.h"
#include "tests/scratch_directory.h"

namespace vv {
namespace {

class KeepPictureTest : public ScratchDirectory {};

TEST_F(KeepPictureTest, GoesToThePicturesFolderOfTheEnvironmentOrFailsTheRun) {
  {
    // The inner block ends this object's lifetime before `missing` is constructed, so the two
    // settings never overlap.
    const PicturesDirectoryVariable folder(dir_.string());
    const auto kept = keepPictureInPicturesFolder(Surface(2, 2), "shot.png");
    ASSERT_TRUE(kept.ok()) << kept.failure().message;
    EXPECT_EQ(*kept, path("shot.png").string());
    // shot.png is taken by now, so the same request must yield shot-2.png instead of replacing it.
    const auto again = keepPictureInPicturesFolder(Surface(2, 2), "shot.png");
    ASSERT_TRUE(again.ok()) << again.failure().message;
    EXPECT_EQ(*again, path("shot-2.png").string());
  }
  const PicturesDirectoryVariable missing(path("missing").string());
  const auto failed = keepPictureInPicturesFolder(Surface(2, 2), "shot.png");
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.failure().status, ExitStatus::kFailed);
  EXPECT_EQ(failed.failure().message,
            "cannot save shot.png in " + path("missing").string() + ": No such file or directory");
  // The failed save must add no further name, such as a shot-3.png.
  EXPECT_EQ(names(), (std::set<std::string>{"shot.png", "shot-2.png"}));
}

}  // namespace
}  // namespace vv
