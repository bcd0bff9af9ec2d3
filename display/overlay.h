#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/sine_fit.h"
#include "console/key_bindings.h"
#include "display/pixel_conversion.h"
#include "raster/pixel_rect.h"
#include "raster/surface.h"

namespace vv {

// Where a panel goes along one side of the shown picture.
enum class PanelAlign { kStart, kCentre, kEnd };

// A panel a display shows over the picture at the screen's own pixels, after the picture has
// been fitted or zoomed: never shrunk or smoothed with it, and never drawn into the frame, so
// frames, kept pictures and recordings stay as the program drew them.
struct OverlayPanel {
  const Surface* pixels = nullptr;  // the panel in palette colours, 8x8 text at its own size
  PanelAlign across = PanelAlign::kCentre;
  PanelAlign down = PanelAlign::kCentre;
  // Panel pixels between the panel and the picture's edge it is aligned to, across and down.
  int insetAcross = 0;
  int insetDown = 0;

  friend bool operator==(const OverlayPanel&, const OverlayPanel&) = default;
};

// Where `panel` lies on the screen over a picture shown at `picture` (screen pixels), each of
// its pixels a factor x factor block, a whole number of blocks from the picture's top-left
// corner. A panel larger than the picture starts at the picture's left or top edge; the part
// past the picture is not shown (see insideRect).
PixelRect panelArea(const OverlayPanel& panel, PixelRect picture, int factor);

// The part of `rect` that lies inside `bounds`; zero width and height when none.
PixelRect insideRect(PixelRect rect, PixelRect bounds);

// Writes the screen pixels `part` (inside `area`, where panelArea put the panel at `factor`)
// through `table` to `dest`, which points at where part's top-left pixel goes; rows lie
// `destStride` pixels apart. Each panel pixel is a block of exactly its colour.
void renderPanel(const Surface& panel, PixelRect area, int factor, PixelRect part,
                 const PixelTable& table, std::uint32_t* dest, std::size_t destStride);

// A panel of `lines` of 8x8 text, white on blue in a white border with a cell's margin.
Surface textPanel(std::span<const std::string> lines);

// What a window shows over the picture: the key table (F1), the sine-fit panel (a) and, for a
// few seconds after the animation first starts, a one-line hint that F1 shows the keys; and,
// while the sine fit shows, the resultant's best-fitting sine over the waveform grid, which
// belongs to the picture's geometry and so is drawn into a copy of the frame presented, scaled
// with it. Frames, kept pictures and recordings stay as the program drew them.
class Overlay {
 public:
  static constexpr std::uint64_t kHintMs = 4000;  // how long the first hint stays

  // The lines of the key table, from the one table of keys: "keys   meaning".
  static std::vector<std::string> keyTableLines(std::span<const KeyBinding> bindings);

  void showKeys(bool shown) { keysShown_ = shown; }
  bool keysShown() const { return keysShown_; }

  // The sine-fit panel of the run with `Dist1`, or (nullopt) none; the key table shows over
  // it, and the first hint makes way for it. The sweep it charts is measured when the panel
  // first shows, unless prepareSineFit measured it before, and kept.
  void showSineFit(std::optional<std::int32_t> Dist1);
  bool sineFitShown() const { return sineFit_.has_value(); }
  // The figures of the sine fit that shows; null while none shows.
  const SineFit* sineFit() const { return sineFit_ ? &*sineFit_ : nullptr; }

  // Measures the sweep and makes the panel's pixels now, ahead of its first showing, which then
  // costs no more than showing it for another Dist1; a display calls it with time to spare.
  void prepareSineFit();

  // The animation started at `nowMs`: the first time, the hint shows for kHintMs.
  void animationStarted(std::uint64_t nowMs);
  bool hintShownAt(std::uint64_t nowMs) const { return hintEndsAtMs_ && nowMs < *hintEndsAtMs_; }

  // The panels that show over the picture at `nowMs`, in the order they are drawn; none while
  // nothing shows. Valid until the next call; each panel's pixels stay where they are for the
  // overlay's life.
  std::span<const OverlayPanel> panelsAt(std::uint64_t nowMs);

  // The picture to present for `frame`: the frame itself, or while the sine fit shows, a copy
  // of it with the resultant's best-fitting sine drawn over the grid (valid until the next
  // call, and drawn anew only when the frame or the Dist1 changed).
  const Surface& pictureOf(const Surface& frame);

 private:
  bool keysShown_ = false;
  std::optional<SineFit> sineFit_;     // of the Dist1 on screen, while the panel shows
  std::optional<SineFitSweep> sweep_;  // measured once, when the panel first shows
  // The panel's pixels, drawn anew in place for each Dist1 (so that their revision moves).
  std::optional<Surface> sineFitPanel_;
  // The frame with the fitted sine over it, and which frame, at which revision, it was made of.
  std::optional<Surface> withFittedSine_;
  const Surface* fittedOver_ = nullptr;  // compared for identity only
  std::uint64_t fittedOverRevision_ = 0;
  bool fittedSineStale_ = true;
  bool started_ = false;
  std::optional<std::uint64_t> hintEndsAtMs_;
  std::optional<Surface> keyTable_;  // made once, when the table first shows
  std::optional<Surface> hint_;
  std::vector<OverlayPanel> shown_;
};

}  // namespace vv
