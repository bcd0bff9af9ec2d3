// The SDL window against a real X server (run through tests/e2e/with_xvfb.sh): what reaches
// the display, and when. Under that wrapper (VV_WINDOW_REQUIRED set) a window that cannot be
// made fails the tests; run by hand without a display they are skipped.
#include "platform/sdl_window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "raster/draw.h"
#include "tests/window/shown_pixels.h"

namespace vv {
namespace {

using Clock = std::chrono::steady_clock;

// Pushes an SDL key press as the window system would deliver it.
void pressKey(SDL_Keycode key, Uint16 modifiers) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  SDL_PushEvent(&event);
}

class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    const bool required = std::getenv("VV_WINDOW_REQUIRED") != nullptr;
    auto created = SdlBackend::create({"sdl_window_test", false});
    if (auto* why = std::get_if<std::string>(&created)) {
      if (required) FAIL() << "no window under the X server: " << *why;
      GTEST_SKIP() << *why;
    }
    backend_ = std::get<std::unique_ptr<SdlBackend>>(std::move(created));
    SDL_AddEventWatch(noteExposure, this);
    ASSERT_FALSE(backend_->openScreen(kWidth, kHeight));
    window_ = theOnlyWindow();
    ASSERT_NE(window_, nullptr);
    // The window has settled once the X server has exposed it and the repaint that asks for
    // has been presented; until then a presentation may be the exposure's, not the test's.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    // Waits may be put off until the key poll, which also takes the window's events.
    while (!exposed_ && Clock::now() < deadline) {
      backend_->waitVSync(surface_, keys_);
      backend_->pumpEvents(surface_, keys_);
    }
    ASSERT_TRUE(exposed_) << "the window was never exposed";
    backend_->waitVSync(surface_, keys_);
  }

  void TearDown() override {
    if (backend_) SDL_DelEventWatch(noteExposure, this);
  }

  static int noteExposure(void* fixture, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED) {
      static_cast<SdlWindow*>(fixture)->exposed_ = true;
    }
    return 0;
  }

  // The backend's window: the one SDL window of this process (ids count up from 1 over the
  // process's life; the windows of earlier tests are gone).
  static SDL_Window* theOnlyWindow() {
    SDL_Window* found = nullptr;
    for (Uint32 id = 1; id < 1000; ++id) {
      if (SDL_Window* w = SDL_GetWindowFromID(id)) found = w;
    }
    return found;
  }

  bool fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;
  std::unique_ptr<SdlBackend> backend_;
  SDL_Window* window_ = nullptr;
  bool exposed_ = false;
  Surface surface_{kWidth, kHeight};
  KeyQueue keys_;
};

// The hold as the user sees it: a changed picture reaches the screen once, however many
// retraces the hold lasts, and a hold without changes presents nothing.
TEST_F(SdlWindow, AHoldOfElevenRetracesPresentsAChangedPictureOnce) {
  const std::uint64_t before = backend_->presentations();
  drawLine(surface_, {10, 10}, {200, 150}, 14, 0xFFFF);
  for (int retrace = 0; retrace < 11; ++retrace) backend_->waitVSync(surface_, keys_);
  EXPECT_EQ(backend_->presentations(), before + 1);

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

// While a number is typed, the caret underlines its text cell (column 5 of row 3: x 32..39,
// the cell's lowest two rows y 22..23) in white, or in black where the cell's bottom row is
// bright; the rest of the window shows the picture.
TEST_F(SdlWindow, CaretUnderlinesItsCellInAColourThatShows) {
  struct Case {
    ColourIndex background;
    std::uint32_t backgroundRgb, caretRgb;
  };
  for (const Case c : {Case{1, 0x0000AA, 0xFFFFFF}, Case{15, 0xFFFFFF, 0x000000}}) {
    SCOPED_TRACE(::testing::Message() << "background " << int{c.background});
    fillBox(surface_, {0, 0}, {kWidth - 1.0f, kHeight - 1.0f}, c.background);
    // A key arrives a moment after the wait has shown the caret, well before it blinks off.
    std::thread typist([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      pressKey(SDLK_RETURN, KMOD_NONE);
    });
    const bool gotKey = backend_->waitForKeys(surface_, keys_, Caret{3, 5});
    typist.join();
    ASSERT_TRUE(gotKey);
    EXPECT_EQ(keys_.pop(), Key{13});
    const std::vector<std::uint32_t> shown = shownPixels(window_, kWidth, kHeight);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kWidth * kHeight));
    auto at = [&](int x, int y) { return shown[static_cast<std::size_t>(y * kWidth + x)]; };
    for (int y = 21; y <= 24; ++y) {
      for (int x = 31; x <= 40; ++x) {
        const bool onCaret = x >= 32 && x <= 39 && y >= 22 && y <= 23;
        ASSERT_EQ(at(x, y), onCaret ? c.caretRgb : c.backgroundRgb) << "(" << x << ", " << y << ")";
      }
    }
  }
}

// Alt+Enter switches the window to full screen and back; Enter alone does not.
TEST_F(SdlWindow, AltEnterTogglesFullScreen) {
  ASSERT_FALSE(fullscreen());
  pressKey(SDLK_RETURN, KMOD_NONE);
  backend_->pumpEvents(surface_, keys_);
  EXPECT_FALSE(fullscreen());
  pressKey(SDLK_RETURN, KMOD_LALT);
  backend_->pumpEvents(surface_, keys_);
  EXPECT_TRUE(fullscreen());
  pressKey(SDLK_RETURN, KMOD_RALT);
  backend_->pumpEvents(surface_, keys_);
  EXPECT_FALSE(fullscreen());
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
