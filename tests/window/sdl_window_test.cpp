// The SDL window against a real X server (run through tests/e2e/with_xvfb.sh): what
// reaches the display, and when.
#include "platform/sdl_window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "raster/draw.h"

namespace vv {
namespace {

class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    auto created = SdlBackend::create({"sdl_window_test", false});
    if (auto* why = std::get_if<std::string>(&created)) GTEST_SKIP() << *why;
    backend_ = std::get<std::unique_ptr<SdlBackend>>(std::move(created));
    ASSERT_FALSE(backend_->openScreen(kWidth, kHeight));
    // Let the window settle: the first waits present it, the key poll after them takes its
    // expose events once the waits have passed, and the next wait repaints.
    for (int i = 0; i < 5; ++i) backend_->waitVSync(surface_, keys_);
    backend_->pumpEvents(surface_, keys_);
    backend_->waitVSync(surface_, keys_);
  }

  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;
  std::unique_ptr<SdlBackend> backend_;
  Surface surface_{kWidth, kHeight};
  KeyQueue keys_;
};

TEST_F(SdlWindow, AHoldOfElevenRetracesPresentsAChangedPictureOnce) {
  const std::uint64_t before = backend_->presentations();
  drawLine(surface_, {10, 10}, {200, 150}, 14, 0xFFFF);
  for (int retrace = 0; retrace < 11; ++retrace) backend_->waitVSync(surface_, keys_);
  EXPECT_EQ(backend_->presentations(), before + 1);

  // Nothing changed: the next hold presents nothing.
  for (int retrace = 0; retrace < 11; ++retrace) backend_->waitVSync(surface_, keys_);
  EXPECT_EQ(backend_->presentations(), before + 1);
}

TEST_F(SdlWindow, PollingKeysPresentsNothing) {
  const std::uint64_t before = backend_->presentations();
  fillBox(surface_, {0, 0}, {50, 50}, 4);
  backend_->pumpEvents(surface_, keys_);
  EXPECT_EQ(backend_->presentations(), before);
  EXPECT_TRUE(keys_.empty());
}

// Nothing is drawn while the caret blinks at the prompt: each blink sends the caret's
// underline (8 x 2 pixels) and nothing else. A close request ends the wait after a few blinks.
TEST_F(SdlWindow, ABlinkingCaretSendsOnlyItsUnderline) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
  const auto closeRequest = [](Uint32 /*interval*/, void* /*unused*/) -> Uint32 {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    return 0;
  };
  const std::uint64_t presentedBefore = backend_->presentations();
  const std::uint64_t sentBefore = backend_->pixelsSent();
  ASSERT_NE(SDL_AddTimer(1200, closeRequest, nullptr), 0) << SDL_GetError();
  EXPECT_TRUE(backend_->waitForKeys(surface_, keys_, Caret{3, 4}));
  const std::uint64_t blinks = backend_->presentations() - presentedBefore;
  EXPECT_GE(blinks, 2u);  // on, off, on again
  EXPECT_EQ(backend_->pixelsSent() - sentBefore, blinks * 8 * 2);
  SDL_QuitSubSystem(SDL_INIT_TIMER);
}

}  // namespace
}  // namespace vv
