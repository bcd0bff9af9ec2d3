#pragma once

// Which parts of the frame buffer and of the caret a display must be sent to show a new
// picture, the same for every display: the window's views and the page's canvas each only
// put what a Presentation names in their own way.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "console/backend.h"
#include "display/overlay.h"
#include "display/shown_picture.h"
#include "raster/surface.h"

namespace vv {

// What is new in one presentation.
struct Presentation {
  // Everything goes again: the display lost what it showed, or shows for the first time.
  // `changed` then still names the rectangles that differ from the picture shown before.
  bool whole = false;
  std::span<const PixelRect> changed;  // frame rectangles with new pixels, as takeChanges
  std::optional<Caret> caret;          // the caret to show over the picture, if any
  // The frame pixels under the caret shown before, inside the picture, when that caret went
  // or moved: the display shows the picture there again. Zero-sized when nothing was uncovered.
  PixelRect uncovered;
  // The caret differs from the one shown before (appeared, moved, went) or needs drawing
  // again since new pixels may have covered it.
  bool caretToDraw = false;
  // The panels to show over the picture at the screen's own pixels, drawn last.
  std::span<const PictureLayer> panels;
  // The panels differ from the ones shown before (came, went, moved or were drawn anew): the
  // display shows the picture again where the ones before lay, and draws these.
  bool panelsChanged = false;
};

// What a display shows of the frame buffer and the caret, and what differs in a new picture.
class Presenter {
 public:
  Presenter(int width, int height) : shown_(width, height) {}

  int width() const { return shown_.width(); }
  int height() const { return shown_.height(); }

  // What must be sent to show `picture` (the frame's size) with `caret` and `panels` over it;
  // nothing when the display shows it already. From then on it counts as shown. The
  // presentation's rectangles are valid until the next call, its panels as long as `panels`.
  std::optional<Presentation> present(const Surface& picture, std::optional<Caret> caret,
                                      std::span<const PictureLayer> panels = {});

  // The display lost what it showed: the next presentation is whole.
  void repaint() { whole_ = true; }

 private:
  ShownPicture shown_;
  std::optional<Caret> caretShown_;
  // The panels shown, each with the revision of its pixels then.
  std::vector<std::pair<PictureLayer, std::uint64_t>> panelsShown_;
  bool whole_ = false;
};

// The caret of a wait for keys that began `elapsedMs` ago with it on: shown for
// kCaretBlinkMs, hidden for as long, and so on.
struct CaretBlink {
  std::optional<Caret> shown;  // the caret as it shows now (none while hidden)
  std::uint32_t msToBlink;     // until it next shows or hides
};
CaretBlink caretBlinkAt(std::optional<Caret> caret, std::uint64_t elapsedMs);

}  // namespace vv
