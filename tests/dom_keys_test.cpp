#include "web/dom_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace vv {
namespace {

using namespace dom_modifiers;

// The browser's key values give the keys the SDL window gives for the same presses.
TEST(DomKeys, KeyValuesGiveTheWindowsKeys) {
  const struct {
    std::string key;
    std::uint8_t modifiers;
    std::vector<Key> keys;
  } cases[] = {
      {"Escape", 0, {keys::kEscape}},
      {"Enter", 0, {keys::kEnter}},
      {"Enter", kCtrl, {keys::kEnter}},
      {"Backspace", 0, {keys::kBackspace}},
      {"Tab", 0, {keys::kTab}},
      {"ArrowUp", 0, {Key{72, true}}},
      {"ArrowDown", 0, {Key{80, true}}},
      {"ArrowLeft", kAlt, {Key{75, true}}},
      {"ArrowRight", 0, {Key{77, true}}},
      {"Insert", 0, {Key{82, true}}},
      {"Delete", 0, {Key{83, true}}},
      {"Home", 0, {Key{71, true}}},
      {"End", 0, {Key{79, true}}},
      {"PageUp", 0, {Key{73, true}}},
      {"PageDown", 0, {Key{81, true}}},
      {"F1", 0, {Key{59, true}}},
      {"F10", 0, {Key{68, true}}},
      // Beyond F10 the PC scan codes are not contiguous: no key.
      {"F11", 0, {}},
      {"F0", 0, {}},
      // Other named keys, the keypad's Clear (5 without Num Lock) among them, give nothing.
      {"Shift", kAlt, {}},
      {"Clear", 0, {}},
      {"Dead", 0, {}},
      {"Unidentified", 0, {}},
      // Alt+Enter switches full screen on the page; it is no key.
      {"Enter", kAlt, {}},
      // Character values are typed text in code page 437.
      {"1", 0, {Key{'1', false}}},
      {" ", 0, {Key{' ', false}}},
      {"F", 0, {Key{'F', false}}},
      {"a", kAlt, {Key{'a', false}}},
      {"\u00E9", 0, {Key{130, false}}},
      {"\u20AC", 0, {}},  // the euro sign has no code
      // Ctrl or Meta make a shortcut, not typing; AltGr (Ctrl+Alt on some systems) types.
      {"a", kCtrl, {}},
      {"v", kMeta, {}},
      {"@", kCtrl | kAlt | kAltGraph, {Key{'@', false}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keysForDomKey(c.key, c.modifiers), c.keys)
        << "key \"" << c.key << "\" modifiers " << int{c.modifiers};
  }
}

// The page's key handler switches full screen on the chord the key table names, and the key
// mapping gives no key for it.
TEST(DomKeys, TheFullScreenChordIsTheTables) {
  const DomChord chord = domFullscreenToggle();
  EXPECT_EQ(chord.key, "Enter");
  EXPECT_EQ(chord.modifiers, dom_modifiers::kAlt);
  EXPECT_TRUE(isDomFullscreenToggle(chord.key, chord.modifiers));
  EXPECT_TRUE(keysForDomKey(chord.key, chord.modifiers).empty());
  EXPECT_FALSE(isDomFullscreenToggle(chord.key, 0));
}

// The key value the page hands the program for a key gives that key back; keys no key-down
// event gives have none.
TEST(DomKeys, AKeysOwnValueGivesItBack) {
  for (const Key key : {keys::kEscape, keys::kEnter, keys::kUp, keys::kPageDown, keys::kRight,
                        keys::kF1, Key{68, true}, Key{' '}, Key{'s'}, Key{'['}, Key{'?'}}) {
    const std::string value = domKeyOf(key);
    EXPECT_EQ(keysForDomKey(value, 0), std::vector<Key>{key}) << "\"" << value << "\"";
  }
  for (const Key key :
       {keys::kWheelAway, keys::kLeftClick, keys::kCloseRequest, Key{69, true}, Key{200}, Key{7}}) {
    EXPECT_EQ(domKeyOf(key), "") << int{key.code};
  }
}

}  // namespace
}  // namespace vv
