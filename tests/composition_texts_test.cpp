// The fixed texts of the composition, written out here character for character (blanks
// included: they decide where every caption ends and which pixels a later call overdraws).
// The expectations are typed independently of the scene headers, so a typo there, even one
// that keeps a text's length, fails here with the line and the first differing character.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "scene/explanatory_texts.h"
#include "scene/notes_panel.h"
#include "scene/panels.h"
#include "scene/rainbow_captions.h"
#include "scene/waveform_grid.h"

namespace vv {
namespace {

const std::string kBlanks74(74, ' ');
// The first two lines of the twine paragraph, as wide as its text lines: " Any Sine Wave ... from
// " also comes to 76 with its leading blank and its two trailing ones.
const std::string kBlanks76(76, ' ');

::testing::AssertionResult reads(std::string_view shown, std::string_view expected) {
  // Equality covers the length as well as the characters, so a lost or added trailing blank counts
  // as a difference although it can't be seen on a plain background.
  if (shown == expected) return ::testing::AssertionSuccess();
  // Counts the characters both texts share from the start. The two bounds come before the
  // indexing, so the scan stops at the end of the shorter text. If one text is the beginning of
  // the other, that end is the difference: "L.FREE" against "L.FREE " stops with at = 6 and is
  // reported as character 7.
  std::size_t at = 0;
  while (at < shown.size() && at < expected.size() && shown[at] == expected[at]) ++at;
  // The position is counted from 1, and both texts are quoted so that blanks at their ends show.
  // Returning a result instead of asserting here lets each caller add which text or line was being
  // read.
  return ::testing::AssertionFailure()
         << "first difference at character " << at + 1 << "\n  shows    \"" << shown
         << "\"\n  expected \"" << expected << "\"";
}

// Pairs every constant with the same text typed by hand. A deliberate change of wording or spacing
// in a scene header therefore needs the same change in this table, and a test that fails after an
// edit shows which pixels' worth of text moved.
TEST(CompositionTextsTest, SingleTextsReadExactly) {
  // Holds views only and owns no characters. The expected side points at string literals or at the
  // blanks above, both of which outlive the table.
  struct Text {
    std::string_view name;
    std::string_view shown;
    std::string_view expected;
  };
  // The odd spellings and uneven gaps are part of the expected value and must not be tidied. The
  // trailing blank of "of Crank. " and the leading one of " FROM THE Line ABOUT :" are compared
  // like any letter.
  const Text kTexts[] = {
      {"title", kTitleText,
       "  dad   VA_VAZUV                                         13th of April 2009"},
      {"subtitle", kSubtitleText,
       "  A LOOK  AT  THE  WAVEFORM's  GENERATED  BY  THE  QK's LINK  CO-OORDINATES"},
      {"Calc. Point label", kCalcPointLabel, "Calc. Point"},
      {"L.FREE label", kLeftFreeLabel, "L.FREE"},
      {"R.FREE label", kRightFreeLabel, "R.FREE"},
      {"listing header 1", kListingHeaderCore,
       "   THIS IS THE MATHEMATICAL CORE OF THE PROGRAM ( A CHAOS CALCULATOR ? )"},
      {"listing header 2", kListingHeaderTraceCircle,
       "   CALCULATING COORDINATES below FOR TRACE CIRCLE:(for FREE POINT Calc)"},
      {"listing header 3", kListingHeaderSquareLever,
       "   CALCULATING COORDINATES FOR SQUARE LEVER  FOR 2  SETS OF X_Y_COORDINATES"},
      {"listing header 4", kListingHeaderPendulum,
       "   CALCULATE PENDULUM : x & y: DEPENDANT ONLY ON VARIABLES w & c3 & angle2."},
      {"listing closing bar", kListingClosingBar, kBlanks74},
      {"Pivot Point caption", kPivotPointCaption, "Pivot Point"},
      {"trace-circle caption", kTraceCircleCaption, "Trace Circle =half Diameter"},
      {"trace-circle caption, second line", kTraceCircleCaption2, "of Crank. "},
      {"Crank Center caption", kCrankCenterCaption, "Crank Center"},
      {"midpoint caption", kMidpointCaption, "Midpoint between Pivot & Crank Center"},
      {"purpose caption", kPurposeCaption, "FOR PURPOSE OF QK READ"},
      {"comment caption", kCommentCaption, "COMMENT IN SOURCE CODE"},
      {"from-line caption", kFromLineCaption, " FROM THE Line ABOUT :"},
      {"date caption", kDateCaption, " 8th of February 2004"},
  };
  // EXPECT, not ASSERT, so one run reports every text that differs; the name is added because the
  // texts alone don't say which constant they came from.
  for (const Text& t : kTexts) EXPECT_TRUE(reads(t.shown, t.expected)) << t.name;
}

// Reduces a table of lines to its texts, in table order, so that blocks with different line types
// can share one comparison. It needs no more of a line than a member `text` that converts to a
// string_view; positions and colours are left out and aren't checked through it.
template <typename Lines>
std::vector<std::string_view> linesOf(const Lines& lines) {
  // The result refers to the characters of the lines passed in, so those must outlive it.
  std::vector<std::string_view> texts;
  // The loop takes each line by reference: a view into a local copy could dangle as soon as the
  // next line is taken.
  for (const auto& line : lines) texts.push_back(line.text);
  return texts;
}

// Blocks of lines in drawing order; an empty text is a bar of the notes without a line.
TEST(CompositionTextsTest, BlocksOfLinesReadExactly) {
  // Both sides are vectors because the blocks differ in length, from five lines to twenty-three.
  struct Block {
    std::string_view name;
    std::vector<std::string_view> shown;
    std::vector<std::string_view> expected;
  };
  // The order of the lines counts as much as their wording: two lines swapped in a scene header
  // give two failures here. The numbers 01 to 23 at the ends of the listing's lines are part of
  // the text, so a line inserted there would also mean renumbering those after it.
  const Block kBlocks[] = {
      {"twine paragraph",
       linesOf(kTwineParagraph),
       {
           kBlanks76,
           kBlanks76,
           " Any Sine Wave measurement can be said to be  indicating a  Resultant from  ",
           " Two Twine Waves thus two Twin Particles Closely coupled interacting  with  ",
           " each other and  revealing  a  Sine  Wave  to  our  instruments  while the  ",
           " Variation  in shape of  the  Twine  forms  and  thus the  Rich Variety of  ",
           " Information the Twine Waves carry;- remain hidden from  such  instruments  ",
           " as long as they are not capable of decoupling  the  Sine  Wave  into  its  ",
           " Twine Forms so that such infomation can be read. If by accident or design  ",
           " ;- decoupling of  a Twine  system take place , then  in  that  case  each  ",
           " Seperated  Twine  wave  will  act   with   Soliton   wave ( Single Wave )  ",
           " characteristics.( WAVES= MOSTLY ELECTROMAGNETIC WAVES /ATOMIC PARTICLES )  ",
       }},
      {"formula listing",
       linesOf(kFormulaListing),
       {
           " angle1 = CDBL(AngCR * (PI / 180)).......Converting degrees to Radians.01 ",
           " a..... = (CrankR * SIN(angle1))...a length of Triangle of CRANK SWING.02 ",
           " b1.... = (CrankR * COS(angle1))...b length of Triangle of CRANK SWING.03 ",
           " xC(i%) = xCenter1 + a ....................X coordinate of CRANK SWING.04 ",
           " yC(i%) = yCrosshair2 - b1.................Y coordinate of CRANK SWING.05 ",
           " b2.... = yCrosshair2 - b1 - yCrosshair1....Triangle in Square Defined.06 ",
           " c2.... = SQR(a ^ 2 + b2 ^ 2).....................Side of Top Triangle.07 ",
           " C3.... = c2 / 2.............................Half of Side/Top Triangle.08 ",
           " angle2 = CDBL(CrankR * SIN(angle1)) / c2...............Opposite Angle.09 ",
           " W..... = SQR((Sqrad ^ 2) - (C3 ^ 2))....................Half of Chord.10 ",
           " xTsmall= C3 * SIN(angle2)...........x Distance to Trace Circle center.11 ",
           " yTsmall= C3 * COS(angle2)...........y Distance to Trace Circle center.12 ",
           " xT(i%) = xCenter1 + xTsmall............x Value for Trace Circle swing.13 ",
           " yT(i%) = yCrosshair1 + yTsmall.........y Value for Trace Circle swing.14 ",
           " xL(i%) = xT(i%) - (W * COS(angle2)).......x Coord for Left  FreePoint.15 ",
           " yL(i%) = yT(i%) + (W * SIN(angle2)).......y Coord for Left  FreePoint.16 ",
           " xR(i%) = xT(i%) + (W * COS(angle2)).......x Coord for Right FreePoint.17 ",
           " yR(i%) = yT(i%) - (W * SIN(angle2)).......y Coord for Right FreePoint.18 ",
           " cbig   = SQR(Rbig ^ 2 - W ^ 2)........................................19 ",
           " aBigx  = (C3 + cbig) * SIN(angle2)....................................20 ",
           " bBigy  = (C3 + cbig) * COS(angle2)....................................21 ",
           " xE(i%) = xCenter1 + aBigx.............THE X CO-OORD OF PENDULUM POINT.22 ",
           " yE(i%) = yCrosshair1 + bBigy..........THE Y CO-OORD OF PENDULUM POINT.23 ",
       }},
      {"natural-state paragraph",
       linesOf(kNaturalStateParagraph),
       {
           " THE NATURAL STATE OF WAVEFORMS  are thus in a  Twineform ( therefore presenting",
           " a Sine  Resultant ) but  during  moments  when  the Twine particle  split, then",
           " (while it is for a short while in that split up state) each wave portion of the",
           " separated   Twine   wave   present   as   a    Soliton    Waveform    with  its",
           " characteristic Bulging ( to one side ) Odd shape even among the electromagnetic",
           " spectrum  particles.  THE WORDING  natural  State of Waveforms  are  comparable",
           " to people that walk together in a parallel  direction  to  each other and while",
           " in 'conversation' with each other, the Habit is to Fall in Step or mimic rate &",
           " stride. Does  a  similar thing occur at the subatomic particle level ??????????",
       }},
      {"comparison notes",
       linesOf(kComparisonNotes),
       {
           "",
           "",
           "Comparing Waveform's @ left with right:The Waveforms can never be in  phase.",
           "The shapes are not Sinewaves but  fit  the  Soliton  waveform's  description",
           "with it's hump shape.  See Wave shapes Near Max. &  Min. of  Pivot ( Dist1 )",
           "to Crank Centre",
           "Max Dist1 =110 & Min Dist1=70",
       }},
      {"disclaimer column",
       linesOf(kDisclaimerColumn),
       {
           "PROOF of this TwineWave Principle is best done  Manually  with a CAD Program  or",
           " by hand drawing. THE Svastika sign's Mathemathical CALC POINT center is the key",
           " from which real co-oords are calculated in the QK Program.   The  Svastika  are",
           " revealed NOT as Mystical but with ONLY a PURE GEOMETRICAL/MATHEMATICAL meaning.",
           "DISCLAIMER 01: NO  glorification  of  this  well  known  BABILONIAN  symbol  are",
           " intended. Not Religious. Neither Racialistic (as from the 1930's onward)  since",
           " it should be  noted  that the QK are  introduced  by  an  African  from Africa.",
       }},
      {"distortion note",
       linesOf(kDistortionNote),
       {
           "At a Dist1 value close to maximum or minimum , a  distortion   can   be  seen on",
           "the 90 degree alignment of the lines crossing from the 4 corner's of the Square.",
           "This is due to the screen pixel ratio that is more easily noticed when  the OVAL",
           "shape the rotation  actually follow on screen  become  clear.  Also note a small",
           "SineWave discrepency in shape due to rounding off to integer value for co-oords.",
       }},
      {"grid captions and notes",
       linesOf(kGridCaptions),
       {
           "RIGHT SIDE  TWINE  WAVE",
           "LEFT  SIDE  TWINE  WAVE",
           "RESULTANT = SINEWAVE ",
           "SUBTRACT LEFT TwineWave FROM RIGHT TwineWave X-Co-oord = SINEWAVE Remainder",
           "NOTE  the  1/24th PHASE",
           "DIFFERENCE:-   Flip One",
           "TWINE  Wave  Vertically",
           "and Horizontally to see",
           "an  overlay comparison.",
           "To Prove Use CAD Prgrm.",
           "The  'Sudden' direction",
           "changes  in  one  Twine",
           "are exactly matched  to",
           "the  other  Twine  Wave",
           "when one is H/V-flipped",
           "&  1/24th phase shifted",
       }},
  };
  for (const Block& block : kBlocks) {
    // The lengths must agree before the loop indexes both vectors with one counter, since a
    // shorter expected side would be read past its end. ASSERT leaves the whole test, so after a
    // wrong line count the blocks further down aren't compared in that run.
    ASSERT_EQ(block.shown.size(), block.expected.size()) << block.name;
    for (std::size_t i = 0; i < block.shown.size(); ++i) {
      EXPECT_TRUE(reads(block.shown[i], block.expected[i])) << block.name << ", line " << i + 1;
    }
  }
}

// The listing's four sections take lines 01-10, 11-14, 15-18 and 19-23, on rows 20-29, 32-35,
// 38-41 and 44-48, light (7) and dark (101) in turn from a light first row.
TEST(CompositionTextsTest, ListingSectionsAndRows) {
  // `first` and `last` are line numbers counted from 1, both included; `firstRow` is the row
  // expected for line `first`.
  struct Section {
    int first, last, firstRow;
  };
  for (const Section s :
       {Section{1, 10, 20}, Section{11, 14, 32}, Section{15, 18, 38}, Section{19, 23, 44}}) {
    const auto lines = listingLines(s.first, s.last);
    // Both ends count, so 19 to 23 must give 23 - 19 + 1 = 5 lines. Without this check an empty
    // result would skip the loop below and pass.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(s.last - s.first + 1));
    // The expected row is counted here and not taken from the lines, so a line that is skipped,
    // repeated or out of order shows up as a wrong row.
    int row = s.firstRow;
    for (const ListingLine& line : lines) {
      EXPECT_EQ(line.row, row) << line.text;
      // The colour follows from whether the row is even. That matches "light first" only because
      // all four sections start on an even row: the last one runs 44 light, 45 dark, 46 light, 47
      // dark, 48 light. Moving a section by an odd number of rows would need a new rule here.
      EXPECT_EQ(line.foreground, row % 2 == 0 ? 7 : 101) << line.text;
      ++row;
    }
  }
}

}  // namespace
}  // namespace vv
