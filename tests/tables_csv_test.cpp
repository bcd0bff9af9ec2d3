/*
 * Checks the CSV text written for a built model's tables: a header and 24 step lines, each ended
 * by a bare newline. Both tests write to a string stream, split it with linesOf and compare chosen
 * lines literally, the second after upsetting the stream's number formatting.
 */
#include "model/tables_csv.h"

#include <gtest/gtest.h>

#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "model/build_model.h"

namespace vv {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only text closed by a newline becomes a line, so an unfinished last line leaves start short of
  // the end and fails the check below.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last newline";
  return lines;
}

TEST(TablesCsv, HeaderThenOneLinePerStep) {
  std::ostringstream out;
  writeTablesCsv(out, buildModel(100, 0.0).tables);
  const std::string text = out.str();
  EXPECT_EQ(text.find('\r'), std::string::npos);

  const std::vector<std::string> lines = linesOf(text);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0],
            "step,xC,yC,xL,yL,xR,yR,leftSpan,rightSpan,xTBig,yTBig,xLBig,yLBig,xRBig,yRBig,xCBig,"
            "yCBig,xResultant");
  EXPECT_EQ(lines[1], "1,480,654,393,632,567,632,87,87,950,186,689,186,1211,186,950,252,950");
  // The spans are measured from x 480: 480 - 392 = 88 and 514 - 480 = 34.
  EXPECT_EQ(lines[7], "7,536,710,392,693,514,629,88,34,869,273,686,370,1052,176,1118,420,788");
  EXPECT_EQ(lines[24], "24,466,656,404,607,570,659,76,90,971,189,722,111,1220,267,908,258,992");
}

TEST(TablesCsv, PlainDecimalWhateverTheStreamIsSetTo) {
  // Negative entries, and a stream left in hex with a sign and digit grouping.
  struct Grouping : std::numpunct<char> {
    char do_thousands_sep() const override { return '\''; }
    // One character of value 1, not the digit: groups of one digit, which would turn 480 into
    // 4'8'0.
    std::string do_grouping() const override { return "\1"; }
  };
  std::ostringstream out;
  // The locale takes ownership of the facet, so nothing here deletes it.
  out.imbue(std::locale(out.getloc(), new Grouping));
  out << std::hex << std::showpos;
  writeTablesCsv(out, buildModel(-50, 0.0).tables);

  const std::vector<std::string> lines = linesOf(out.str());
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[1], "1,480,704,553,757,407,757,-73,-73,950,331,731,331,1169,331,950,172,950");
  EXPECT_EQ(lines[13], "13,480,816,570,807,390,807,-90,-90,950,481,680,481,1220,481,950,508,950");
}

}  // namespace
}  // namespace vv
