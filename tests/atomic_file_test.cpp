#include "export/atomic_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vv {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Under this build's folder: builds of other checkouts may run the same tests at once.
    dir_ = fs::path(VV_TEST_OUTPUT_DIR) / "atomic_file" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
  }

  fs::path dir_;
};

TEST_F(AtomicFile, WritesTheWholeContentsAndNothingElse) {
  const fs::path target = dir_ / "tables.csv";
  ASSERT_FALSE(writeFileAtomically(target, "step,xC\n1,480\n"));
  std::ifstream in(target);
  std::stringstream read;
  read << in.rdbuf();
  EXPECT_EQ(read.str(), "step,xC\n1,480\n");
  EXPECT_EQ(entries(), 1u);  // no temporary file left beside it
}

TEST_F(AtomicFile, AnUnwritableTargetGivesAnErrorAndLeavesNoFile) {
  const fs::path target = dir_ / "missing" / "tables.csv";
  const auto error = writeFileAtomically(target, "x");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find(target.string()), std::string::npos);
  EXPECT_FALSE(fs::exists(target));
  EXPECT_EQ(entries(), 0u);
  EXPECT_TRUE(checkWritableTarget(target));
  EXPECT_TRUE(checkWritableTarget(dir_));  // a directory is no file target
  EXPECT_FALSE(checkWritableTarget(dir_ / "ok.png"));
}

}  // namespace
}  // namespace vv
