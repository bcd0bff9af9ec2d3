#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace vv {

// How the program ends, as its exit status.
enum class ExitStatus : int {
  kSuccess = 0,
  kFailed = 1,    // an output could not be written, or the display that is set cannot be opened
  kBadUsage = 2,  // a bad option or value
};

// Why the run cannot go on: one line for standard error, and the exit status it ends with.
struct Failure {
  ExitStatus status;
  std::string message;
};

// What a step of the run that can fail gives: its value, or the failure that ends the run.
// A step with nothing to give is a Result<>.
template <typename T = std::monostate>
class [[nodiscard]] Result {
 public:
  Result() requires std::is_same_v<T, std::monostate> : outcome_(T{}) {}
  template <typename U>
  requires std::is_convertible_v<U&&, T> &&(!std::is_same_v<std::decay_t<U>, Failure>)
      Result(U&& value)  // NOLINT(google-explicit-constructor)
      : outcome_(std::in_place_index<0>, std::forward<U>(value)) {}
  Result(Failure failure) : outcome_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)

  bool ok() const { return std::holds_alternative<T>(outcome_); }
  explicit operator bool() const { return ok(); }

  T& operator*() { return std::get<T>(outcome_); }
  const T& operator*() const { return std::get<T>(outcome_); }
  T* operator->() { return &std::get<T>(outcome_); }
  const T* operator->() const { return &std::get<T>(outcome_); }
  const Failure& failure() const { return std::get<Failure>(outcome_); }

 private:
  std::variant<T, Failure> outcome_;
};

// The failure of a step that could not be done: an output not written, a display not opened.
inline Failure failed(std::string message) {
  return Failure{ExitStatus::kFailed, std::move(message)};
}

}  // namespace vv
