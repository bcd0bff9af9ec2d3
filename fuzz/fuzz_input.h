#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// The fuzzers find faults through the asserts of the code under test (the surface's
// bounds checks above all); a build without them would only look for crashes.
#ifdef NDEBUG
#error "fuzz targets need assertions: build them without NDEBUG"
#endif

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

  // A coordinate along a surface side of `extent` pixels: mostly in quarter pixels within
  // two surface sizes either side of the surface, where drawing and clipping happen; now
  // and then any float at all (huge values, infinities, NaN), which must clip like any
  // other.
  float coordinate(int extent) {
    if (take<std::uint8_t>() % 16 == 0) return take<float>();
    const int quarters = take<std::uint16_t>() % (20 * extent);
    return static_cast<float>(quarters) / 4.0f - 2.0f * static_cast<float>(extent);
  }

  // A size (a radius) of up to three times `extent` in eighth pixels, or now and then a
  // small negative one or NaN. Sizes far beyond the surface only make the outline walk
  // longer; their limits are a unit test's to show.
  float size(int extent) {
    const auto kind = take<std::uint8_t>();
    if (kind % 32 == 0) return std::numeric_limits<float>::quiet_NaN();
    const float eighths = static_cast<float>(take<std::uint16_t>() % (24 * extent + 1)) / 8.0f;
    return kind % 16 == 1 ? -eighths / 8.0f : eighths;
  }

  bool empty() const { return left_ == 0; }
  std::size_t left() const { return left_; }

 private:
  const std::uint8_t* data_;
  std::size_t left_;
};

}  // namespace vv
