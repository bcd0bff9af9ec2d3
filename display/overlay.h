#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/sine_fit.h"
#include "console/key_bindings.h"
#include "raster/surface.h"

namespace vv {

// What a window shows over the picture and never draws into it: the key table (F1), the
// sine-fit panel (a) and, for a few seconds after the animation first starts, a one-line hint
// that F1 shows the keys.
// Frames, kept pictures and recordings stay as the program drew them; only what is
// presented changes, and while nothing shows over it the frame itself is presented.
class Overlay {
 public:
  static constexpr std::uint64_t kHintMs = 4000;  // how long the first hint stays

  // The lines of the key table, from the one table of keys: "keys   meaning".
  static std::vector<std::string> keyTableLines(std::span<const KeyBinding> bindings);

  void showKeys(bool shown) { keysShown_ = shown; }
  bool keysShown() const { return keysShown_; }

  // The sine-fit panel of the run with `Dist1`, or (nullopt) none; the key table shows over
  // it. The sweep it charts is measured when the panel first shows, and kept.
  void showSineFit(std::optional<std::int32_t> Dist1);
  bool sineFitShown() const { return sineFit_.has_value(); }

  // The animation started at `nowMs`: the first time, the hint shows for kHintMs.
  void animationStarted(std::uint64_t nowMs);
  bool hintShownAt(std::uint64_t nowMs) const { return hintEndsAtMs_ && nowMs < *hintEndsAtMs_; }

  // The picture to present at `nowMs`: `frame` itself when nothing shows over it, else a copy
  // of it with the key table or the hint drawn on top (valid until the next call).
  const Surface& over(const Surface& frame, std::uint64_t nowMs);

 private:
  bool keysShown_ = false;
  std::optional<SineFit> sineFit_;     // of the Dist1 on screen, while the panel shows
  std::optional<SineFitSweep> sweep_;  // measured once, when the panel first shows
  bool started_ = false;
  std::optional<std::uint64_t> hintEndsAtMs_;
  std::vector<std::string> keyLines_;  // made once, when the table first shows
  std::optional<Surface> composed_;
};

}  // namespace vv
