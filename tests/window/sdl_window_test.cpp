// The SDL window against a real X server (run through tests/e2e/with_xvfb.sh): what reaches
// the display, and when. Under that wrapper (VV_WINDOW_REQUIRED set) a window that cannot be
// made fails the tests; run by hand without a display they are skipped.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "animation/sine_fit_view.h"
#include "display/caret_look.h"
#include "display/frame_area.h"
#include "display/frame_scaler.h"
#include "display/overlay.h"
#include "display/run_title.h"
#include "model/build_model.h"
#include "raster/draw.h"
#include "raster/font8x8.h"
#include "raster/palette.h"
#include "sdl/program_icon.h"
#include "sdl/window.h"
#include "tests/window/shown_pixels.h"

namespace vv {
namespace {

using Clock = std::chrono::steady_clock;

// Pushes a close request as the window manager's close button would.
void pushCloseRequest() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

// Pushes an SDL key press as the window system would deliver it.
void pressKey(SDL_Keycode key, Uint16 modifiers) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  SDL_PushEvent(&event);
}

// The left button pressed, moved with or let go at point (x, y) of `window`, as X reports them.
void pointerEvent(SDL_Window* window, Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.windowID = SDL_GetWindowID(window);
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = SDL_BUTTON_LMASK;
  } else {
    event.button.windowID = SDL_GetWindowID(window);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
  }
  SDL_PushEvent(&event);
}

class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override { open({"sdl_window_test", false}, kWidth, kHeight); }

  // The backend with `options` and its window for a frame of width x height, once the X
  // server has shown it. `renderDriver`: the SDL render driver asked for by name, which makes
  // the window draw through a renderer; none: as SDL finds best.
  void open(SdlBackend::Options options, int width, int height,
            const char* renderDriver = nullptr) {
    if (backend_) SDL_DelEventWatch(noteExposure, this);
    backend_.reset();
    // Set after the backend before has gone: SDL_Quit forgets hints.
    if (renderDriver != nullptr) SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderDriver);
    exposed_ = false;
    surface_ = Surface(width, height);
    const bool required = std::getenv("VV_WINDOW_REQUIRED") != nullptr;
    auto created = SdlBackend::create(std::move(options));
    if (!created) {
      if (required) FAIL() << "no window under the X server: " << created.failure().message;
      GTEST_SKIP() << created.failure().message;
    }
    backend_ = std::move(*created);
    SDL_AddEventWatch(noteExposure, this);
    ASSERT_TRUE(backend_->openScreen(width, height).ok());
    window_ = theOnlyWindow();
    ASSERT_NE(window_, nullptr);
    // The window has settled once the X server has exposed it and the repaint that asks for
    // has been presented; until then a presentation may be the exposure's, not the test's.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    // Waits may be put off until the key poll, which also takes the window's events.
    while (!exposed_ && Clock::now() < deadline) {
      backend_->waitVSync(surface_, keys_);
      backend_->pumpEvents(keys_);
    }
    ASSERT_TRUE(exposed_) << "the window was never exposed";
    backend_->waitVSync(surface_, keys_);
    // The pointer resting where the window opened reports that it moved into it: each test
    // starts with no keys.
    backend_->pumpEvents(keys_);
    while (keys_.pop()) {
    }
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

  // Waits for keys with `caret` showing; Enter arrives a moment after the wait has shown the
  // caret, well before it blinks off.
  bool waitForEnterWithCaret(Caret caret) {
    std::thread typist([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      pressKey(SDLK_RETURN, KMOD_NONE);
    });
    const bool gotKey = backend_->waitForKeys(surface_, keys_, caret);
    typist.join();
    return gotKey;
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
  backend_->pumpEvents(keys_);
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
    ASSERT_TRUE(waitForEnterWithCaret({3, 5}));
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

// F1's key table and a's sine fit are presented over the picture and taken away again; the
// surface, of which kept pictures and recordings are made, never has them.
TEST_F(SdlWindow, TheKeyTableAndTheSineFitShowOverThePictureAndGoAgain) {
  fillBox(surface_, {0, 0}, {kWidth - 1.0f, kHeight - 1.0f}, 4);
  const Surface drawn = surface_;
  const Rgb red = defaultPalette()[4];
  const std::uint32_t plain = std::uint32_t{red.r} << 16 | std::uint32_t{red.g} << 8 | red.b;
  auto showsThePictureAlone = [&] {
    const std::vector<std::uint32_t> shown = shownPixels(window_, kWidth, kHeight);
    return !shown.empty() && std::all_of(shown.begin(), shown.end(),
                                         [&](std::uint32_t pixel) { return pixel == plain; });
  };
  SineFitView sineFit(kWidth, kHeight);
  const Model model = buildModel(100, 0.0);
  const std::function<bool(bool)> shows[] = {
      [&](bool shown) { return backend_->showKeys(shown); },
      [&](bool shown) {
        if (shown) return sineFit.show(*backend_, model);
        sineFit.hide(*backend_);
        return sineFit.shown();
      },
  };
  for (const auto& show : shows) {
    backend_->waitVSync(surface_, keys_);
    EXPECT_TRUE(showsThePictureAlone());
    ASSERT_TRUE(show(true));
    backend_->waitVSync(surface_, keys_);
    EXPECT_FALSE(showsThePictureAlone());
    EXPECT_EQ(surface_, drawn);
    EXPECT_FALSE(show(false));
    backend_->waitVSync(surface_, keys_);
    EXPECT_TRUE(showsThePictureAlone());
  }
}

// Alt+Enter switches the window to full screen and back; Enter alone does not.
TEST_F(SdlWindow, AltEnterTogglesFullScreen) {
  ASSERT_FALSE(fullscreen());
  pressKey(SDLK_RETURN, KMOD_NONE);
  backend_->pumpEvents(keys_);
  EXPECT_FALSE(fullscreen());
  pressKey(SDLK_RETURN, KMOD_LALT);
  backend_->pumpEvents(keys_);
  EXPECT_TRUE(fullscreen());
  pressKey(SDLK_RETURN, KMOD_RALT);
  backend_->pumpEvents(keys_);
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

// The title says nothing of the run until the animation starts; then its status, and for
// three seconds after each close request, which leaves the window open, how to quit.
TEST_F(SdlWindow, TheTitleSaysTheRunStatusAndTheQuitHintAfterACloseRequest) {
  pushCloseRequest();
  backend_->pumpEvents(keys_);
  EXPECT_EQ(keys_.pop(), keys::kCloseRequest);
  EXPECT_STREQ(SDL_GetWindowTitle(window_), "sdl_window_test");

  const RunStatus status{-42, true, 22};
  backend_->showRunStatus(status);
  EXPECT_EQ(SDL_GetWindowTitle(window_), runTitle(status));

  pushCloseRequest();
  backend_->pumpEvents(keys_);
  EXPECT_EQ(keys_.pop(), keys::kCloseRequest);
  const Clock::time_point requested = Clock::now();
  EXPECT_EQ(SDL_GetWindowTitle(window_), runTitleWithQuitHint(status));
  // Looked at whenever events are gathered: the hint goes after about three seconds.
  const Clock::time_point deadline = requested + std::chrono::seconds(10);
  while (SDL_GetWindowTitle(window_) != runTitle(status) && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    backend_->pumpEvents(keys_);
  }
  EXPECT_EQ(SDL_GetWindowTitle(window_), runTitle(status));
  EXPECT_GE(Clock::now() - requested, std::chrono::milliseconds(2900));
}

TEST_F(SdlWindow, TheWindowCarriesTheProgramsIcon) {
  const std::vector<std::uint32_t> icon = shownIcon(window_);
  ASSERT_EQ(icon.size(), 2 + kProgramIcon.size());
  EXPECT_EQ(icon[0], static_cast<std::uint32_t>(kProgramIconSize));
  EXPECT_EQ(icon[1], static_cast<std::uint32_t>(kProgramIconSize));
  EXPECT_TRUE(std::equal(kProgramIcon.begin(), kProgramIcon.end(), icon.begin() + 2));
}

// The pointer's press, moves and release reach the program at the frame pixel under it,
// however the window shows the frame; the pointer shows a hand over what it can take hold of.
TEST_F(SdlWindow, ThePointerIsReportedAtTheFramePixelUnderIt) {
  pointerEvent(window_, SDL_MOUSEBUTTONDOWN, 100, 60);
  pointerEvent(window_, SDL_MOUSEMOTION, 101, 70);
  pointerEvent(window_, SDL_MOUSEBUTTONUP, 102, 80);
  backend_->pumpEvents(keys_);
  EXPECT_EQ(keys_.pop(), keys::pointerPress(100, 60, keys::kMouseReach));
  EXPECT_EQ(keys_.pop(), keys::pointerMove(101, 70));
  EXPECT_EQ(keys_.pop(), keys::pointerRelease(102, 80));

  SDL_Cursor* const arrow = SDL_GetCursor();
  backend_->showPointerShape(PointerShape::kGrab);
  SDL_Cursor* const hand = SDL_GetCursor();
  EXPECT_NE(hand, arrow);
  backend_->showPointerShape(PointerShape::kGrabbing);
  EXPECT_NE(SDL_GetCursor(), hand);
  backend_->showPointerShape(PointerShape::kArrow);
  EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());

  // Zoomed twice, a window point is half as far into the frame.
  ASSERT_NO_FATAL_FAILURE(open({"sdl_window_test", false, 2, false}, kWidth, kHeight));
  pointerEvent(window_, SDL_MOUSEBUTTONDOWN, 201, 121);
  backend_->pumpEvents(keys_);
  EXPECT_EQ(keys_.pop(), keys::pointerPress(100, 60, keys::kMouseReach));
}

// Fitting, the window covers the desktop and shows the frame, of another size, laid out in
// it: its picture as FrameScaler makes it at its place, black around.
class SdlFitWindow : public SdlWindow {
 protected:
  void SetUp() override {}

  // Without a render driver named, straight into the window's pixels on this X server.
  void openFitted(int width, int height, const char* renderDriver = nullptr) {
    ASSERT_NO_FATAL_FAILURE(open({"sdl_window_test", false, 1, true}, width, height, renderDriver));
    if (IsSkipped()) return;
    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &desktop), 0) << SDL_GetError();
    desktopWidth_ = desktop.w;
    desktopHeight_ = desktop.h;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSizeInPixels(window_, &windowWidth, &windowHeight);
    ASSERT_EQ(windowWidth, desktopWidth_);
    ASSERT_EQ(windowHeight, desktopHeight_);
    std::mt19937 random(5);
    for (ColourIndex& pixel : surface_.pixels()) pixel = static_cast<ColourIndex>(random() % 256);
  }

  // Where the window does not show what it should: the first such pixel, or nothing.
  std::optional<std::string> differenceFrom(PixelRect area, std::optional<Caret> caret = {}) {
    FrameScaler scaler(surface_.width(), surface_.height(), area.width, area.height);
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(area.width) *
                                       static_cast<std::size_t>(area.height));
    scaler.render(surface_, {0, 0, area.width, area.height}, picture.data(),
                  static_cast<std::size_t>(area.width));
    PixelRect underline;
    if (caret) underline = scaler.pictureArea(caretUnderline(*caret));
    const std::uint32_t grey = caret ? caretGrey(surface_, *caret) * 0x010101u : 0;
    const std::vector<std::uint32_t> shown = shownPixels(window_, desktopWidth_, desktopHeight_);
    if (shown.empty()) return "the window's pixels cannot be read";
    for (int y = 0; y < desktopHeight_; ++y) {
      for (int x = 0; x < desktopWidth_; ++x) {
        const int px = x - area.x;
        const int py = y - area.y;
        std::uint32_t expected = 0;
        if (px >= 0 && py >= 0 && px < area.width && py < area.height) {
          const bool onCaret = px >= underline.x && px < underline.x + underline.width &&
                               py >= underline.y && py < underline.y + underline.height;
          expected =
              onCaret ? grey : picture[static_cast<std::size_t>(py * area.width + px)] & 0xFFFFFF;
        }
        const std::uint32_t actual = shown[static_cast<std::size_t>(y * desktopWidth_ + x)];
        if (actual != expected) {
          std::ostringstream where;
          where << "(" << x << ", " << y << "): shows " << std::hex << actual << ", not "
                << expected;
          return where.str();
        }
      }
    }
    return std::nullopt;
  }

  int desktopWidth_ = 0;
  int desktopHeight_ = 0;
};

// Enlarged by a whole factor and shrunk by area averaging, in the window's pixels or through
// a renderer; a change sends only the picture of its tile where the window's pixels take it;
// toggleFit switches to 1:1 from the top-left corner (cut off where the frame is larger) and
// back.
TEST_F(SdlFitWindow, ShowsTheFrameFittedOrOneToOne) {
  const struct {
    int width, height;
    const char* renderDriver;
  } cases[] = {{320, 200, nullptr}, {2400, 1500, nullptr}, {2400, 1500, "software"}};
  for (const auto& [width, height, renderDriver] : cases) {
    SCOPED_TRACE(::testing::Message() << width << "x" << height << " "
                                      << (renderDriver ? renderDriver : "window pixels"));
    ASSERT_NO_FATAL_FAILURE(openFitted(width, height, renderDriver));
    if (IsSkipped()) return;
    const PixelRect fitted = fittedArea(width, height, desktopWidth_, desktopHeight_);
    backend_->waitVSync(surface_, keys_);
    EXPECT_EQ(differenceFrom(fitted), std::nullopt);

    const std::uint64_t sentBefore = backend_->pixelsSent();
    fillBox(surface_, {37, 41}, {46, 46}, 14);
    backend_->waitVSync(surface_, keys_);
    const PixelRect tile =
        FrameScaler(width, height, fitted.width, fitted.height)
            .pictureArea({32, 32, ShownPicture::kTileSize, ShownPicture::kTileSize});
    if (renderDriver == nullptr) {
      EXPECT_EQ(backend_->pixelsSent() - sentBefore,
                static_cast<std::uint64_t>(tile.width) * static_cast<std::uint64_t>(tile.height));
    }
    EXPECT_EQ(differenceFrom(fitted), std::nullopt);

    backend_->toggleFit();
    backend_->waitVSync(surface_, keys_);
    EXPECT_EQ(differenceFrom({0, 0, width, height}), std::nullopt);
    backend_->toggleFit();
    backend_->waitVSync(surface_, keys_);
    EXPECT_EQ(differenceFrom(fitted), std::nullopt);
  }
}

// The caret of a line being typed underlines its cell of the fitted picture.
// Fitted, the pointer over the frame's middle is at the frame's middle; 1:1, at the window's.
TEST_F(SdlFitWindow, ThePointerIsReportedAtTheFramePixelUnderIt) {
  for (const char* renderDriver : {static_cast<const char*>(nullptr), "software"}) {
    SCOPED_TRACE(renderDriver ? renderDriver : "window pixels");
    ASSERT_NO_FATAL_FAILURE(openFitted(320, 200, renderDriver));
    if (IsSkipped()) return;
    const PixelRect fitted = fittedArea(320, 200, desktopWidth_, desktopHeight_);
    pointerEvent(window_, SDL_MOUSEMOTION, fitted.x + fitted.width / 2,
                 fitted.y + fitted.height / 2);
    pointerEvent(window_, SDL_MOUSEMOTION, fitted.x - 1, fitted.y);
    backend_->pumpEvents(keys_);
    // A move replaces the one queued before it: only where the pointer went counts.
    EXPECT_EQ(keys_.pop(), keys::pointerMove(-1, 0));
    pointerEvent(window_, SDL_MOUSEBUTTONDOWN, fitted.x + fitted.width / 2,
                 fitted.y + fitted.height / 2);
    backend_->pumpEvents(keys_);
    EXPECT_EQ(keys_.pop(), keys::pointerPress(160, 100, keys::kMouseReach));
    backend_->toggleFit();
    pointerEvent(window_, SDL_MOUSEBUTTONUP, 7, 9);
    backend_->pumpEvents(keys_);
    EXPECT_EQ(keys_.pop(), keys::pointerRelease(7, 9));
  }
}

TEST_F(SdlFitWindow, TheCaretIsFittedWithThePicture) {
  ASSERT_NO_FATAL_FAILURE(openFitted(320, 200));
  if (IsSkipped()) return;
  ASSERT_TRUE(waitForEnterWithCaret({3, 5}));
  EXPECT_EQ(differenceFrom(fittedArea(320, 200, desktopWidth_, desktopHeight_), Caret{3, 5}),
            std::nullopt);
}

// On a laptop's desktop (run at 1366x768): the key table over a frame larger than the desktop,
// fitted (into the window's pixels or through a renderer), and over a zoomed frame. It is
// drawn at the window's own pixels in the picture's middle: the 8x8 font's pixels exactly, 1:1
// when fitted, in blocks of the zoom factor when zoomed; the frame stays as drawn. The sine
// fit's panel likewise, from the picture's top-left.
class SdlLaptopWindow : public SdlWindow {
 protected:
  void SetUp() override {}
};

TEST_F(SdlLaptopWindow, TheKeyTableAndTheSineFitShowAtTheWindowsPixelsInWholeSteps) {
  const struct {
    const char* what;
    SdlBackend::Options options;
    int width, height;
    const char* renderDriver;
  } cases[] = {
      {"fitted, window pixels", {"sdl_window_test", false, 1, true}, 1280, 1024, nullptr},
      {"fitted, renderer", {"sdl_window_test", false, 1, true}, 1280, 1024, "software"},
      {"zoomed twice", {"sdl_window_test", false, 2, false}, 640, 360, nullptr},
  };
  Overlay overlay;
  overlay.showKeys(true);
  const PictureLayer keyTable = overlay.panelsAt(0)[0];
  const Surface& table = *keyTable.pixels;
  const Model model = buildModel(100, 0.0);
  const std::string title = Overlay::keyTableLines(animationKeys())[0];
  const Palette& palette = defaultPalette();
  const auto rgb = [&](ColourIndex index) {
    const Rgb colour = palette[index];
    return std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(open(c.options, c.width, c.height, c.renderDriver));
    if (IsSkipped()) return;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSizeInPixels(window_, &windowWidth, &windowHeight);
    const int factor = c.options.zoom;
    const PixelRect picture = c.options.fit
                                  ? fittedArea(c.width, c.height, windowWidth, windowHeight)
                                  : PixelRect{0, 0, c.width * factor, c.height * factor};
    ASSERT_LE(picture.width, windowWidth);
    if (c.options.fit) {
      ASSERT_LT(picture.width, c.width) << "the desktop is smaller than the frame";
    }
    fillBox(surface_, {0, 0}, {c.width - 1.0f, c.height - 1.0f}, 4);
    const Surface drawn = surface_;
    ASSERT_TRUE(backend_->showKeys(true));
    backend_->waitVSync(surface_, keys_);
    const std::vector<std::uint32_t> shown = shownPixels(window_, windowWidth, windowHeight);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(windowWidth * windowHeight));
    const auto at = [&](int x, int y) {
      return shown[static_cast<std::size_t>(y) * static_cast<std::size_t>(windowWidth) +
                   static_cast<std::size_t>(x)];
    };
    const PixelRect area = panelArea(keyTable, picture, factor);
    ASSERT_EQ(insideRect(area, picture), area) << "the table lies inside the picture";
    // The title's glyph rows against the font, each font pixel a factor x factor block.
    for (std::size_t ch = 0; ch < title.size(); ++ch) {
      const auto glyph = glyph8x8(static_cast<std::uint8_t>(title[ch]));
      for (int row = 0; row < 8 * factor; ++row) {
        for (int column = 0; column < 8 * factor; ++column) {
          const bool set =
              (glyph[static_cast<std::size_t>(row / factor)] & (0x80 >> (column / factor))) != 0;
          ASSERT_EQ(at(area.x + (8 + 8 * static_cast<int>(ch)) * factor + column,
                       area.y + 8 * factor + row),
                    rgb(set ? 15 : 1))
              << "character " << ch << ", screen row " << row << ", column " << column;
        }
      }
    }
    // The whole table is its panel's pixels in blocks, with the picture around it.
    for (int y = area.y; y < area.y + area.height; ++y) {
      for (int x = area.x; x < area.x + area.width; ++x) {
        ASSERT_EQ(at(x, y), rgb(table.at((x - area.x) / factor, (y - area.y) / factor)))
            << "(" << x << ", " << y << ")";
      }
    }
    EXPECT_EQ(at(area.x + area.width / 2, area.y - 1), rgb(4));
    EXPECT_EQ(at(area.x + area.width / 2, area.y + area.height), rgb(4));
    EXPECT_EQ(surface_, drawn);

    EXPECT_FALSE(backend_->showKeys(false));
    backend_->waitVSync(surface_, keys_);
    EXPECT_EQ(shownPixels(window_, windowWidth, windowHeight)[static_cast<std::size_t>(
                  (area.y + 8 * factor) * windowWidth + area.x + 8 * factor)],
              rgb(4))
        << "the picture shows again where the table was";

    // The sine fit's panel, where it lies inside the picture, is its pixels in blocks.
    SineFitView sineFitView(c.width, c.height);
    ASSERT_TRUE(sineFitView.show(*backend_, model));
    const PictureLayer sineFit = sineFitView.layers()[0];
    backend_->waitVSync(surface_, keys_);
    const std::vector<std::uint32_t> withFit = shownPixels(window_, windowWidth, windowHeight);
    const PixelRect fitArea = panelArea(sineFit, picture, factor);
    const PixelRect fitShown = insideRect(fitArea, picture);
    ASSERT_GT(fitShown.width, 0);
    for (int y = fitShown.y; y < fitShown.y + fitShown.height; ++y) {
      for (int x = fitShown.x; x < fitShown.x + fitShown.width; ++x) {
        ASSERT_EQ(withFit[static_cast<std::size_t>(y) * static_cast<std::size_t>(windowWidth) +
                          static_cast<std::size_t>(x)],
                  rgb(sineFit.pixels->at((x - fitArea.x) / factor, (y - fitArea.y) / factor)))
            << "(" << x << ", " << y << ")";
      }
    }
    EXPECT_EQ(surface_, drawn);
    sineFitView.hide(*backend_);
  }
}

}  // namespace
}  // namespace vv
