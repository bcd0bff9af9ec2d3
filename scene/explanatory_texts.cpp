#include "scene/explanatory_texts.h"

#include <cstdint>

#include "model/rounding.h"
#include "raster/draw.h"
#include "scene/pixel_point.h"

namespace vv {
namespace {

void printListingLines(Screen& screen, std::span<const ListingLine> lines) {
  for (const ListingLine& line : lines) {
    printAt(screen, line.row, kListingColumn, line.foreground, kListingBackground, line.text);
  }
}

}  // namespace

void drawLeaderToTraceCentre(Surface& s, const LinkageAtStep& p, ColourIndex colour) {
  drawLine(s, kLeaderCorner, pixelPoint(p.xTBig, p.yTBig), colour, 0xFF00);
}

void drawExplanatoryTexts(Screen& screen, const Model& model, const FrameState& frame) {
  Surface& s = screen.surface;

  // 1. The twine paragraph.
  for (const CellTextRow& line : kTwineParagraph) {
    printAt(screen, line.row, kTwineParagraphColumn, line.foreground, line.background, line.text);
  }

  // 2. The formula listing: four headed sections inside a double frame whose white outer line
  // ends two rows above the magenta inner one. Boxes and fills are solid (drawBox always
  // draws solid; fillBox has no style).
  fillBox(s, {24, 135}, {615, 155}, 153);
  drawText(s, {12, 138}, kListingHeaderCore, 15);
  drawBox(s, {23, 134}, {616, 395}, 5);
  drawBox(s, {22, 133}, {617, 393}, 15);
  printListingLines(screen, listingLines(1, 10));
  fillBox(s, {24, 232}, {615, 247}, 153);
  drawText(s, {9, 237}, kListingHeaderTraceCircle, 15);
  printListingLines(screen, listingLines(11, 14));
  fillBox(s, {24, 280}, {615, 295}, 153);
  drawText(s, {9, 284}, kListingHeaderSquareLever, 15);
  printListingLines(screen, listingLines(15, 18));
  fillBox(s, {24, 328}, {615, 343}, 153);
  drawText(s, {9, 333}, kListingHeaderPendulum, 15);
  printListingLines(screen, listingLines(19, 23));
  printAt(screen, 49, kListingColumn, 0, 153, kListingClosingBar);

  // 3. Captions of the triple-scale linkage, with a dashed leader line that ends at the
  // trace-circle centre of the current step.
  const LinkageAtStep p = linkageAtStep(model, frame);
  // yMidBig is a multiple of 0.5; the caption's row takes the even neighbour of a half.
  const std::int64_t yMidCaption = roundHalfEvenToInt32(static_cast<double>(model.yMidBig) + 5.0);
  drawText(s, pixelPoint(p.xCenterBig - 42, p.yPivotBig - 18), kPivotPointCaption, 8);
  drawLine(s, {727, 155}, kLeaderCorner, 8, 0xFF00);
  drawLeaderToTraceCentre(s, p, 8);
  drawText(s, pixelPoint(p.xCenterBig - 320, p.yPivotBig + 25), kTraceCircleCaption, 8);
  drawText(s, pixelPoint(p.xCenterBig - 320, p.yPivotBig + 39), kTraceCircleCaption2, 8);
  drawText(s, pixelPoint(p.xCenterBig - 42, p.yCrankBig + 18), kCrankCenterCaption, 8);
  drawText(s, pixelPoint(p.xCenterBig - 320, yMidCaption), kMidpointCaption, 8);

  // 4. The natural-state paragraph in the top box of the right-hand panel.
  for (const TextLine& line : kNaturalStateParagraph) {
    drawText(s, pixelPoint(p.xCenterBig - 318, line.y), line.text, line.colour);
  }
}

}  // namespace vv
