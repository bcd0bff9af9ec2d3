/*
 * Translates between browser key values and the program's keys in both directions. For an incoming
 * event, the full-screen chord is ruled out first, then word-like values are looked up in one name
 * table or parsed as function keys, and what remains is converted to code page 437 characters. The
 * reverse direction searches the same table, so a name added there works both ways.
 */
#include "web/dom_keys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "console/cp437.h"
#include "console/key_bindings.h"

namespace vv {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr std::array<NamedKey, 14> kNamedKeys{{
    {"Escape", keys::kEscape},
    {"Enter", keys::kEnter},
    {"Backspace", keys::kBackspace},
    {"Tab", keys::kTab},
    {"ArrowUp", keys::kUp},
    {"ArrowDown", keys::kDown},
    {"ArrowLeft", keys::kLeft},
    {"ArrowRight", keys::kRight},
    {"Insert", keys::kInsert},
    {"Delete", keys::kDelete},
    {"Home", keys::kHome},
    {"End", keys::kEnd},
    {"PageUp", keys::kPageUp},
    {"PageDown", keys::kPageDown},
}};

// Named key values are words of ASCII letters and digits ("F1", "ArrowUp", "Shift");
// character values are what the key types, one character or a short cluster.
bool isNamedKey(std::string_view key) {
  // The size is in bytes: "a" fails on length, while "é" has two UTF-8 bytes but fails the ASCII
  // test, so both count as typed text.
  return key.size() > 1 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

// F1..F10 as their scan codes 59..68.
std::optional<Key> functionKey(std::string_view key) {
  if (key.size() < 2 || key.front() != 'F') return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), number);
  // Parsing must consume the whole rest, so "F1x" is refused, as is "F11" by range.
  if (error != std::errc{} || end != key.data() + key.size() || number < 1 || number > 10)
    return std::nullopt;
  return Key{static_cast<std::uint8_t>(keys::kF1.code + number - 1), true};
}

}  // namespace

DomChord domFullscreenToggle() {
  for (const KeyBinding& binding : animationKeys()) {
    if (binding.action != KeyAction::kToggleFullscreen) continue;
    for (const NamedKey& named : kNamedKeys) {
      // Only a binding's first chord is considered; if its key has no name in the table, the
      // search moves on.
      const KeyChord& chord = binding.chords[0].chord;
      if (named.key == chord.key)
        return {named.name, chord.alt ? dom_modifiers::kAlt : std::uint8_t{0}};
    }
  }
  return {};
}

std::string domKeyOf(Key key) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return std::string(named.name);
  }
  if (key.extended) {
    // Inverts functionKey: code 68 gives 68 - 59 + 1 = 10, hence "F10".
    const int function = key.code - keys::kF1.code + 1;
    if (function >= 1 && function <= 10) return "F" + std::to_string(function);
    return {};
  }
  if (key.code >= 32 && key.code <= 126) return std::string(1, static_cast<char>(key.code));
  return {};
}

bool isDomFullscreenToggle(std::string_view key, std::uint8_t modifiers) {
  const bool alt = (modifiers & dom_modifiers::kAlt) != 0;
  // Modifiers other than Alt don't affect the match.
  return std::any_of(kNamedKeys.begin(), kNamedKeys.end(), [&](const NamedKey& named) {
    return named.name == key &&
           actionOfKey(KeyChord{named.key, alt}) == KeyAction::kToggleFullscreen;
  });
}

std::vector<Key> keysForDomKey(std::string_view key, std::uint8_t modifiers) {
  // Must precede the table lookup, which would otherwise return Enter for Alt+Enter.
  if (isDomFullscreenToggle(key, modifiers)) return {};
  if (isNamedKey(key)) {
    for (const NamedKey& named : kNamedKeys) {
      if (named.name == key) return {named.key};
    }
    if (const auto function = functionKey(key)) return {*function};
    return {};
  }
  // Some layouts report AltGr as Ctrl+Alt, so its flag keeps such characters as typing.
  const bool shortcut = (modifiers & (dom_modifiers::kCtrl | dom_modifiers::kMeta)) != 0 &&
                        (modifiers & dom_modifiers::kAltGraph) == 0;
  if (shortcut) return {};
  std::vector<Key> typed;
  for (const std::uint8_t code : cp437FromUtf8(key)) typed.push_back(Key{code, false});
  return typed;
}

}  // namespace vv
