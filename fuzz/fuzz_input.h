#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace vv {

// Takes typed values off the front of a fuzzer's input; zeros once it runs out.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), left_(size) {}

  template <typename T>
  requires std::is_trivially_copyable_v<T> T take() {
    T value{};
    const std::size_t n = left_ < sizeof(T) ? left_ : sizeof(T);
    std::memcpy(&value, data_, n);
    data_ += n;
    left_ -= n;
    return value;
  }

  // A float that is usually a plausible coordinate and sometimes any bit pattern (huge
  // values, infinities, NaN).
  float coordinate() {
    const auto kind = take<std::uint8_t>();
    if (kind % 4 == 0) return take<float>();
    return static_cast<float>(take<std::int16_t>()) / 4.0f;
  }

  bool empty() const { return left_ == 0; }
  std::size_t left() const { return left_; }

 private:
  const std::uint8_t* data_;
  std::size_t left_;
};

}  // namespace vv
