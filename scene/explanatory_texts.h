#pragma once

#include <array>
#include <span>
#include <string_view>

#include "console/screen.h"
#include "model/model.h"
#include "raster/draw.h"
#include "scene/frame_state.h"
#include "scene/linkage_at_step.h"

namespace vv {

// One row of text cells written with printAt.
struct CellTextRow {
  int row;
  ColourIndex foreground;
  ColourIndex background;
  std::string_view text;
};

// The twine paragraph under the title bar, at column 3. Its first two rows are blank and
// continue the title bar's colour down to the paragraph.
inline constexpr int kTwineParagraphColumn = 3;
inline constexpr std::array<CellTextRow, 12> kTwineParagraph{{
    {5, 0, 80, "                                                                            "},
    {6, 0, 80, "                                                                            "},
    {7, 0, 80, " Any Sine Wave measurement can be said to be  indicating a  Resultant from  "},
    {8, 1, 81, " Two Twine Waves thus two Twin Particles Closely coupled interacting  with  "},
    {9, 8, 82, " each other and  revealing  a  Sine  Wave  to  our  instruments  while the  "},
    {10, 9, 83, " Variation  in shape of  the  Twine  forms  and  thus the  Rich Variety of  "},
    {11, 0, 84, " Information the Twine Waves carry;- remain hidden from  such  instruments  "},
    {12, 1, 85, " as long as they are not capable of decoupling  the  Sine  Wave  into  its  "},
    {13, 8, 86, " Twine Forms so that such infomation can be read. If by accident or design  "},
    {14, 9, 87, " ;- decoupling of  a Twine  system take place , then  in  that  case  each  "},
    {15, 0, 88, " Seperated  Twine  wave  will  act   with   Soliton   wave ( Single Wave )  "},
    {16, 1, 89, " characteristics.( WAVES= MOSTLY ELECTROMAGNETIC WAVES /ATOMIC PARTICLES )  "},
}};

// One line of the formula listing, printed at column 4 on the listing's dark grey.
struct ListingLine {
  int row;
  ColourIndex foreground;
  std::string_view text;
};

// The formula listing: the linkage formulas in the form the listing shows them, lines 01 to 23
// (the number at the end of each line). Display text only.
inline constexpr int kListingColumn = 4;
inline constexpr ColourIndex kListingBackground = 8;
inline constexpr std::array<ListingLine, 23> kFormulaListing{{
    {20, 7, " angle1 = CDBL(AngCR * (PI / 180)).......Converting degrees to Radians.01 "},
    {21, 101, " a..... = (CrankR * SIN(angle1))...a length of Triangle of CRANK SWING.02 "},
    {22, 7, " b1.... = (CrankR * COS(angle1))...b length of Triangle of CRANK SWING.03 "},
    {23, 101, " xC(i%) = xCenter1 + a ....................X coordinate of CRANK SWING.04 "},
    {24, 7, " yC(i%) = yCrosshair2 - b1.................Y coordinate of CRANK SWING.05 "},
    {25, 101, " b2.... = yCrosshair2 - b1 - yCrosshair1....Triangle in Square Defined.06 "},
    {26, 7, " c2.... = SQR(a ^ 2 + b2 ^ 2).....................Side of Top Triangle.07 "},
    {27, 101, " C3.... = c2 / 2.............................Half of Side/Top Triangle.08 "},
    {28, 7, " angle2 = CDBL(CrankR * SIN(angle1)) / c2...............Opposite Angle.09 "},
    {29, 101, " W..... = SQR((Sqrad ^ 2) - (C3 ^ 2))....................Half of Chord.10 "},
    {32, 7, " xTsmall= C3 * SIN(angle2)...........x Distance to Trace Circle center.11 "},
    {33, 101, " yTsmall= C3 * COS(angle2)...........y Distance to Trace Circle center.12 "},
    {34, 7, " xT(i%) = xCenter1 + xTsmall............x Value for Trace Circle swing.13 "},
    {35, 101, " yT(i%) = yCrosshair1 + yTsmall.........y Value for Trace Circle swing.14 "},
    {38, 7, " xL(i%) = xT(i%) - (W * COS(angle2)).......x Coord for Left  FreePoint.15 "},
    {39, 101, " yL(i%) = yT(i%) + (W * SIN(angle2)).......y Coord for Left  FreePoint.16 "},
    {40, 7, " xR(i%) = xT(i%) + (W * COS(angle2)).......x Coord for Right FreePoint.17 "},
    {41, 101, " yR(i%) = yT(i%) - (W * SIN(angle2)).......y Coord for Right FreePoint.18 "},
    {44, 7, " cbig   = SQR(Rbig ^ 2 - W ^ 2)........................................19 "},
    {45, 101, " aBigx  = (C3 + cbig) * SIN(angle2)....................................20 "},
    {46, 7, " bBigy  = (C3 + cbig) * COS(angle2)....................................21 "},
    {47, 101, " xE(i%) = xCenter1 + aBigx.............THE X CO-OORD OF PENDULUM POINT.22 "},
    {48, 7, " yE(i%) = yCrosshair1 + bBigy..........THE Y CO-OORD OF PENDULUM POINT.23 "},
}};

// The headers over the four sections of the listing, and the blank bar that closes it.
inline constexpr std::string_view kListingHeaderCore =
    "   THIS IS THE MATHEMATICAL CORE OF THE PROGRAM ( A CHAOS CALCULATOR ? )";
inline constexpr std::string_view kListingHeaderTraceCircle =
    "   CALCULATING COORDINATES below FOR TRACE CIRCLE:(for FREE POINT Calc)";
inline constexpr std::string_view kListingHeaderSquareLever =
    "   CALCULATING COORDINATES FOR SQUARE LEVER  FOR 2  SETS OF X_Y_COORDINATES";
inline constexpr std::string_view kListingHeaderPendulum =
    "   CALCULATE PENDULUM : x & y: DEPENDANT ONLY ON VARIABLES w & c3 & angle2.";
inline constexpr std::string_view kListingClosingBar =
    "                                                                          ";

// The captions of the fixed points of the triple-scale linkage.
inline constexpr std::string_view kPivotPointCaption = "Pivot Point";
inline constexpr std::string_view kTraceCircleCaption = "Trace Circle =half Diameter";
inline constexpr std::string_view kTraceCircleCaption2 = "of Crank. ";
inline constexpr std::string_view kCrankCenterCaption = "Crank Center";
inline constexpr std::string_view kMidpointCaption = "Midpoint between Pivot & Crank Center";

// The corner of the dashed leader line from the trace-circle caption to the trace-circle
// centre.
inline constexpr PointF kLeaderCorner{850, 155};

// The sloping part of the leader line, from its corner to the trace-circle centre of the
// step: 8 when drawn, the panel's grey when the erase pass takes it away again.
void drawLeaderToTraceCentre(Surface& s, const LinkageAtStep& p, ColourIndex colour);

// One line of text drawn at a given y (x fixed per block).
struct TextLine {
  int y;
  ColourIndex colour;
  std::string_view text;
};

// The natural-state paragraph in the top box of the right-hand panel, at x = xCenterBig - 318.
inline constexpr std::array<TextLine, 9> kNaturalStateParagraph{{
    {5, 0, " THE NATURAL STATE OF WAVEFORMS  are thus in a  Twineform ( therefore presenting"},
    {15, 128, " a Sine  Resultant ) but  during  moments  when  the Twine particle  split, then"},
    {25, 0, " (while it is for a short while in that split up state) each wave portion of the"},
    {35, 128, " separated   Twine   wave   present   as   a    Soliton    Waveform    with  its"},
    {45, 0, " characteristic Bulging ( to one side ) Odd shape even among the electromagnetic"},
    {55, 128, " spectrum  particles.  THE WORDING  natural  State of Waveforms  are  comparable"},
    {65, 0, " to people that walk together in a parallel  direction  to  each other and while"},
    {75, 128, " in 'conversation' with each other, the Habit is to Fall in Step or mimic rate &"},
    {85, 0, " stride. Does  a  similar thing occur at the subatomic particle level ??????????"},
}};

// The listing lines numbered first..last (01..23), in order.
constexpr std::span<const ListingLine> listingLines(int first, int last) {
  return std::span<const ListingLine>(kFormulaListing)
      .subspan(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// The twine paragraph, the formula listing, the point captions with the leader line and the
// natural-state paragraph.
void drawExplanatoryTexts(Screen& screen, const Model& model, const FrameState& frame);

}  // namespace vv
