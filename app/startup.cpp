/*
 * Works out what a run says and corrects for its desktop size before drawing starts: the size
 * line, the oval factor and the note on lost pixels. The functions share no state, and each result
 * depends on its arguments alone.
 */
#include "app/startup.h"

#include <algorithm>
#include <array>

#include "base/message.h"

namespace vv {

std::string sizeLine(const DesktopMode& desktop) {
  return message(desktop.width, "=width x", desktop.height, "=height x", desktop.bitsPerPixel,
                 "=depth\r\n");
}

double ovalAspectFor(int screenW, int screenH) {
  struct Correction {
    int width;
    int height;
    double factor;
  };
  // Desktops whose pixels are known not to be square get the crank ovals corrected.
  static constexpr std::array<Correction, 6> kCorrections{{
      {1920, 1080, 0.5625},
      {1280, 960, 0.7971014492753623},
      {1280, 1024, 0.7971014492753623},
      {1024, 768, 0.7971014492753623},
      {1152, 864, 0.7971014492753623},
      {1280, 768, 0.7971014492753623},
  }};
  for (const Correction& c : kCorrections) {
    if (c.width == screenW && c.height == screenH) {
      // The ratio is rounded to float before the double multiplication, so computing it in double
      // would shift the last digits of the result. For 1280 x 1024 it is 1.25, giving about
      // 0.9964.
      const float screenRatio = static_cast<float>(screenW) / static_cast<float>(screenH);
      return c.factor * static_cast<double>(screenRatio);
    }
  }
  // Zero stands for a desktop not in the table; the table and drawing runs pass the same value to
  // buildModel.
  return 0.0;
}

std::optional<std::string> cutOffNote(const DesktopMode& frame, int zoom, Wording wording) {
  // Positive means pixels lost, negative means room to spare: a 1270 wide frame under a 1280 wide
  // composition loses 10 columns.
  const int columns = kCompositionWidth - frame.width;
  const int rows = kCompositionHeight - frame.height;
  if (columns <= 0 && rows <= 0) return std::nullopt;
  std::string lost;
  if (columns > 0) lost = message("the right ", columns, columns == 1 ? " column" : " columns");
  if (columns > 0 && rows > 0) lost += " and ";
  if (rows > 0) lost += message("the bottom ", rows, rows == 1 ? " row" : " rows");
  // The verb is singular only when one side alone loses exactly one line; one column and one row
  // together still take "are".
  const bool lostSingleLine = (columns > 0) != (rows > 0) && std::max(columns, rows) == 1;
  const std::string zoomed = zoom > 1 ? message("at --zoom ", zoom, " ") : std::string();
  return message(zoomed, "the window shows ", frame.width, "x", frame.height, " of the ",
                 kCompositionWidth, "x", kCompositionHeight,
                 " pixels the composition covers: ", lost, lostSingleLine ? " is" : " are",
                 " cut off",
                 zoom > 1 ? " (a smaller --zoom shows more)"
                          : message(" (", flagAsSet("--fit", wording), " shows all)"));
}

}  // namespace vv
