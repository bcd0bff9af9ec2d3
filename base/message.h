#pragma once

#include <sstream>
#include <string>

namespace vv {

// Joins the parts of a message as they print on a stream.
template <typename... Parts>
std::string message(const Parts&... parts) {
  std::ostringstream text;
  (text << ... << parts);
  return text.str();
}

}  // namespace vv
