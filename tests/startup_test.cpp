#include "app/startup.h"

#include <gtest/gtest.h>

namespace vv {
namespace {

TEST(Startup, SizeLineIsDecimalTextsThenCrLf) {
  EXPECT_EQ(sizeLine({1920, 1080, 32, 60}), "1920=width x1080=height x32=depth\r\n");
  EXPECT_EQ(sizeLine({1920, 1080, 32, 60}).size(), 35u);
  EXPECT_EQ(sizeLine({-1, 0, 8, 0}), "-1=width x0=height x8=depth\r\n");
}

TEST(Startup, OvalAspectFollowsTheDesktopTable) {
  struct Case {
    int w, h;
    double ovalAspect;
    float handedToDrawCircle;
  };
  const Case cases[] = {
      {1920, 1080, 1.0000000074505806, 1.0f},
      {1280, 960, 1.0628019640411155, 1.0628019571304321f},
      {1024, 768, 1.0628019640411155, 1.0628019571304321f},
      {1152, 864, 1.0628019640411155, 1.0628019571304321f},
      {1280, 1024, 0.9963768115942029, 0.9963768124580383f},
      {1280, 768, 1.3285023837849714, 1.3285024166107178f},
      {1366, 768, 0.0, 0.0f},
      {1080, 1920, 0.0, 0.0f},
  };
  for (const Case& c : cases) {
    const double aspect = ovalAspectFor(c.w, c.h);
    EXPECT_DOUBLE_EQ(aspect, c.ovalAspect) << c.w << "x" << c.h;
    EXPECT_EQ(static_cast<float>(aspect), c.handedToDrawCircle) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace vv
