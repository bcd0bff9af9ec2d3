#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sdl/keys.h"

namespace vv {
namespace {

struct KeyDownCase {
  SDL_Keycode keycode;
  std::uint16_t modifiers;
  std::optional<Key> key;
};

TEST(SdlKeys, KeyDownGivesControlAndExtendedKeys) {
  const KeyDownCase cases[] = {
      {SDLK_ESCAPE, KMOD_NONE, keys::kEscape},
      {SDLK_RETURN, KMOD_NONE, keys::kEnter},
      {SDLK_KP_ENTER, KMOD_NONE, keys::kEnter},
      {SDLK_BACKSPACE, KMOD_NONE, keys::kBackspace},
      {SDLK_TAB, KMOD_SHIFT, keys::kTab},
      {SDLK_UP, KMOD_NONE, Key{72, true}},
      {SDLK_DOWN, KMOD_NONE, Key{80, true}},
      {SDLK_LEFT, KMOD_NONE, Key{75, true}},
      {SDLK_RIGHT, KMOD_NONE, Key{77, true}},
      {SDLK_INSERT, KMOD_NONE, Key{82, true}},
      {SDLK_DELETE, KMOD_NONE, Key{83, true}},
      {SDLK_HOME, KMOD_NONE, Key{71, true}},
      {SDLK_END, KMOD_NONE, Key{79, true}},
      {SDLK_PAGEUP, KMOD_NONE, Key{73, true}},
      {SDLK_PAGEDOWN, KMOD_NONE, Key{81, true}},
      {SDLK_F1, KMOD_NONE, Key{59, true}},
      {SDLK_F5, KMOD_NONE, Key{63, true}},
      {SDLK_F10, KMOD_NONE, Key{68, true}},
      // Beyond F10 the PC scan codes are not contiguous: no key.
      {SDLK_F11, KMOD_NONE, std::nullopt},
      // Character keys arrive as text input, not here.
      {SDLK_a, KMOD_NONE, std::nullopt},
      {SDLK_1, KMOD_NONE, std::nullopt},
      {SDLK_SPACE, KMOD_NONE, std::nullopt},
      {SDLK_LSHIFT, KMOD_SHIFT, std::nullopt},
      // The keypad navigates while Num Lock is off and types digits (as text) while on.
      {SDLK_KP_8, KMOD_NONE, keys::kUp},
      {SDLK_KP_3, KMOD_NONE, keys::kPageDown},
      {SDLK_KP_PERIOD, KMOD_NONE, keys::kDelete},
      {SDLK_KP_8, KMOD_NUM, std::nullopt},
      {SDLK_KP_PERIOD, KMOD_NUM, std::nullopt},
      {SDLK_KP_5, KMOD_NONE, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keyForKeyDown(c.keycode, c.modifiers), c.key)
        << "keycode " << c.keycode << " modifiers " << c.modifiers;
  }
}

TEST(SdlKeys, AltEnterTogglesFullscreenOnly) {
  EXPECT_TRUE(isFullscreenToggle(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(isFullscreenToggle(SDLK_KP_ENTER, KMOD_RALT | KMOD_NUM));
  EXPECT_FALSE(isFullscreenToggle(SDLK_RETURN, KMOD_NONE));
  EXPECT_FALSE(isFullscreenToggle(SDLK_RETURN, KMOD_CTRL));
  EXPECT_FALSE(isFullscreenToggle(SDLK_a, KMOD_ALT));
}

TEST(SdlKeys, TypedTextBecomesCodePage437) {
  const struct {
    std::string utf8;
    std::vector<std::uint8_t> codes;
  } cases[] = {
      {"100", {'1', '0', '0'}},
      {" ~-&H", {' ', '~', '-', '&', 'H'}},
      {"\u00C7", {128}},             // first of the upper half
      {"\u00E9\u00E8", {130, 138}},  // accented letters
      {"\u00DF", {225}},             // sharp s on the beta cell
      {"\u2591\u256C", {176, 206}},  // shade and box drawing
      {"\u03C0\u221E", {227, 236}},  // Greek and maths
      {"\u00A0", {255}},             // the last code: no-break space
      {"a\u20ACb", {'a', 'b'}},      // the euro sign has no code
      {"\U0001F600x", {'x'}},        // nor has an emoji
      {"\t\x7F", {}},                // controls are keys, not text
      {"\x80x\xC3", {'x'}},          // stray continuation and truncated lead
      {"\xC1\x81y", {'y'}},          // overlong encoding of 'A'
      {"\xED\xA0\x80z", {'z'}},      // encoded surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(cp437FromUtf8(c.utf8), c.codes) << c.utf8;
}

TEST(SdlKeys, UpperHalfTableIsOneToOneOutsideAscii) {
  std::set<char32_t> seen;
  for (std::size_t i = 0; i < kCp437UpperHalf.size(); ++i) {
    const char32_t codePoint = kCp437UpperHalf[i];
    EXPECT_GT(codePoint, 0x7Fu);
    EXPECT_TRUE(seen.insert(codePoint).second) << "code " << 128 + i;
    EXPECT_EQ(cp437FromCodePoint(codePoint), 128 + i);
  }
}

// The wheel gives a key per notch, away from the user (more) or towards them, whichever way
// the system reports it; the left button gives a click, the other buttons nothing.
TEST(SdlKeys, TheWheelAndTheLeftButtonBecomeKeys) {
  const struct {
    int y;
    bool flipped;
    Key key;
    int count;
  } wheels[] = {
      {1, false, keys::kWheelAway, 1},
      {-3, false, keys::kWheelToward, 3},
      {-1, true, keys::kWheelAway, 1},
      {2, true, keys::kWheelToward, 2},
  };
  for (const auto& w : wheels) {
    const WheelKeys keys = keysForWheel(w.y, w.flipped);
    EXPECT_EQ(keys.key, w.key) << w.y << (w.flipped ? " flipped" : "");
    EXPECT_EQ(keys.count, w.count) << w.y << (w.flipped ? " flipped" : "");
  }
  EXPECT_EQ(keysForWheel(0, false).count, 0);
  EXPECT_EQ(keyForButton(SDL_BUTTON_LEFT), keys::kLeftClick);
  EXPECT_EQ(keyForButton(SDL_BUTTON_MIDDLE), std::nullopt);
  EXPECT_EQ(keyForButton(SDL_BUTTON_RIGHT), std::nullopt);
}

}  // namespace
}  // namespace vv
