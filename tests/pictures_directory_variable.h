/*
 * Records the variable's old state before overwriting it, so that the destructor can tell a
 * variable that was unset, which it removes again, from one that held an empty string.
 */
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace vv {

// Sets the environment variable XDG_PICTURES_DIR for one test and restores it after.
class PicturesDirectoryVariable {
 public:
  explicit PicturesDirectoryVariable(const std::string& value) {
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    if (const char* old = ::getenv(kName)) previous_ = old;
    ::setenv(kName, value.c_str(), 1);
  }
  ~PicturesDirectoryVariable() {
    if (previous_) {
      ::setenv(kName, previous_->c_str(), 1);
    } else {
      ::unsetenv(kName);
    }
  }
  PicturesDirectoryVariable(const PicturesDirectoryVariable&) = delete;
  PicturesDirectoryVariable& operator=(const PicturesDirectoryVariable&) = delete;

 private:
  static constexpr const char* kName = "XDG_PICTURES_DIR";
  std::optional<std::string> previous_;
};

}  // namespace vv
