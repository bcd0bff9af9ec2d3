#include "native/configured_display.h"

#include <gtest/gtest.h>

namespace vv {
namespace {

// Only with neither variable set (or both empty) is there no display; otherwise the run
// must open the one named, X first.
TEST(ConfiguredDisplay, NamesTheDisplayTheEnvironmentSets) {
  struct Case {
    const char* x11;
    const char* wayland;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, std::nullopt}, {"", "", std::nullopt},
      {":99", nullptr, ":99"},          {nullptr, "wayland-0", "wayland-0"},
      {"", "wayland-0", "wayland-0"},   {":0", "wayland-0", ":0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(configuredDisplay(c.x11, c.wayland), c.expected)
        << (c.x11 ? c.x11 : "unset") << " / " << (c.wayland ? c.wayland : "unset");
  }
}

}  // namespace
}  // namespace vv
