#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

namespace vv {

// Joins the parts of a message as they print on a stream.
template <typename... Parts>
std::string message(const Parts&... parts) {
  std::ostringstream text;
  (text << ... << parts);
  return text.str();
}

// Text a user gave, as a message shows it: in one line, its control characters written as
// escapes ("\n", "\t", "\x1b"), so that a message stays the one line it is meant to be.
inline std::string inOneLine(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      shown += c;
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c == '\t') {
      shown += "\\t";
    } else {
      constexpr char kHex[] = "0123456789abcdef";
      shown += "\\x";
      shown += kHex[byte / 16];
      shown += kHex[byte % 16];
    }
  }
  return shown;
}

// Long texts are quoted by their start; the whole would only bury the message.
inline constexpr std::size_t kMaxQuoted = 40;

// A value a user gave, shown in a message by its start when long: in one line, "..." after
// the first kMaxQuoted characters.
inline std::string shortened(std::string_view text) {
  if (text.size() <= kMaxQuoted) return inOneLine(text);
  return inOneLine(text.substr(0, kMaxQuoted)) + "...";
}

// A value a user gave, quoted in a message: "'500'", or "'99999...'" when long. (Not
// "quoted": std::quoted, found by argument-dependent lookup, would win for a std::string.)
inline std::string inQuotes(std::string_view text) {
  std::string quoted(1, '\'');
  quoted += shortened(text);
  quoted += '\'';
  return quoted;
}

}  // namespace vv
