// The fixed texts of the composition: their lengths decide where every caption ends and which
// pixels a later call overdraws, and their blanks are part of them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "scene/explanatory_texts.h"
#include "scene/notes_panel.h"
#include "scene/panels.h"
#include "scene/rainbow_captions.h"
#include "scene/waveform_grid.h"

namespace vv {
namespace {

struct NamedText {
  std::string_view name;
  std::string_view text;
  std::size_t length;
};

TEST(CompositionTextsTest, SingleTextsHaveTheirLengths) {
  const NamedText kTexts[] = {
      {"title", kTitleText, 75},
      {"subtitle", kSubtitleText, 75},
      {"Calc. Point", kCalcPointLabel, 11},
      {"L.FREE", kLeftFreeLabel, 6},
      {"R.FREE", kRightFreeLabel, 6},
      {"listing header 1", kListingHeaderCore, 72},
      {"listing header 2", kListingHeaderTraceCircle, 71},
      {"listing header 3", kListingHeaderSquareLever, 75},
      {"listing header 4", kListingHeaderPendulum, 75},
      {"listing closing bar", kListingClosingBar, 74},
      {"Pivot Point", kPivotPointCaption, 11},
      {"Trace Circle", kTraceCircleCaption, 27},
      {"of Crank.", kTraceCircleCaption2, 10},
      {"Crank Center", kCrankCenterCaption, 12},
      {"Midpoint", kMidpointCaption, 37},
      {"purpose caption", kPurposeCaption, 22},
      {"comment caption", kCommentCaption, 22},
      {"from-line caption", kFromLineCaption, 22},
      {"date caption", kDateCaption, 21},
  };
  for (const NamedText& t : kTexts) EXPECT_EQ(t.text.size(), t.length) << t.name;

  // Blanks that the lengths alone would not show.
  EXPECT_TRUE(kTitleText.starts_with("  dad   VA_VAZUV "));
  EXPECT_EQ(kTitleText.find("13th"), 16u + 41u);
  EXPECT_TRUE(kSubtitleText.starts_with("  A LOOK  AT  THE"));
  EXPECT_EQ(kListingClosingBar.find_first_not_of(' '), std::string_view::npos);
  EXPECT_TRUE(kTraceCircleCaption2.ends_with(". "));
  EXPECT_TRUE(kFromLineCaption.starts_with(" F"));
  EXPECT_TRUE(kDateCaption.starts_with(" 8"));
}

TEST(CompositionTextsTest, TwineParagraphRows) {
  int row = 5;
  for (const CellTextRow& line : kTwineParagraph) {
    SCOPED_TRACE("row " + std::to_string(line.row));
    EXPECT_EQ(line.row, row++);
    EXPECT_EQ(line.text.size(), 76u);
    if (line.row <= 6) {
      EXPECT_EQ(line.text.find_first_not_of(' '), std::string_view::npos);
    } else {
      EXPECT_EQ(line.text.find_first_not_of(' '), 1u);
      EXPECT_EQ(line.text.find_last_not_of(' '), 73u);
    }
  }
}

TEST(CompositionTextsTest, FormulaListingLinesEndWithTheirNumbers) {
  int number = 1;
  for (const ListingLine& line : kFormulaListing) {
    SCOPED_TRACE("row " + std::to_string(line.row));
    EXPECT_EQ(line.text.size(), 74u);
    EXPECT_EQ(line.text.front(), ' ');
    const std::string ending = (number < 10 ? ".0" : ".") + std::to_string(number) + " ";
    EXPECT_TRUE(line.text.ends_with(ending)) << line.text;
    EXPECT_EQ(line.foreground, line.row % 2 == 0 ? 7 : 101);
    ++number;
  }
  EXPECT_EQ(listingLines(1, 10).back().row, 29);
  EXPECT_EQ(listingLines(11, 14).front().row, 32);
  EXPECT_EQ(listingLines(19, 23).size(), 5u);
}

TEST(CompositionTextsTest, ParagraphAndColumnLines) {
  for (const TextLine& line : kNaturalStateParagraph) {
    EXPECT_EQ(line.text.size(), 80u) << line.y;
    EXPECT_EQ(line.text.front(), ' ') << line.y;
  }
  for (const ColumnLine& line : kDisclaimerColumn) EXPECT_EQ(line.text.size(), 80u) << line.y;
  for (const NoteLine& line : kDistortionNote) EXPECT_EQ(line.text.size(), 80u) << line.y;
  for (int i : {1, 2, 3, 5, 6}) EXPECT_EQ(kDisclaimerColumn[i].text.front(), ' ') << i;

  // The comparison notes: the bars without a line, then lines of 76, 76, 76, 15 and 29.
  constexpr std::size_t kNoteLengths[] = {0, 0, 76, 76, 76, 15, 29};
  for (std::size_t i = 0; i < kComparisonNotes.size(); ++i) {
    EXPECT_EQ(kComparisonNotes[i].text.size(), kNoteLengths[i]) << i;
  }
}

TEST(CompositionTextsTest, GridCaptions) {
  constexpr std::size_t kLengths[] = {23, 23, 21, 75, 23, 23, 23, 23,
                                      23, 23, 23, 23, 23, 23, 23, 23};
  for (std::size_t i = 0; i < kGridCaptions.size(); ++i) {
    EXPECT_EQ(kGridCaptions[i].text.size(), kLengths[i]) << kGridCaptions[i].text;
  }
  EXPECT_TRUE(kGridCaptions[2].text.ends_with("SINEWAVE "));
}

}  // namespace
}  // namespace vv
