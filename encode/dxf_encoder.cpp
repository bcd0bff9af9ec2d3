/*
 * Writes a CadDrawing as DXF text in one pass: header, tables, then entities, each appended to a
 * DxfText as code and value pairs. Points go through DxfText::point, which flips y, and strings
 * from the drawing through dxfString, which keeps them to one line. Layer colours are matched
 * against a table computed from the standard scheme.
 */
#include "encode/dxf_encoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "encode/cad_number.h"

namespace vv {
namespace {

// The standard CAD colour table: 1..9 named colours, then 24 hues of 15 degrees in ten shades
// each (full and half saturation at five values), then six greys.
std::array<Rgb, 256> cadColourTable() {
  std::array<Rgb, 256> table{};
  const std::array<Rgb, 10> named{{{0, 0, 0},
                                   {255, 0, 0},
                                   {255, 255, 0},
                                   {0, 255, 0},
                                   {0, 255, 255},
                                   {0, 0, 255},
                                   {255, 0, 255},
                                   {255, 255, 255},
                                   {128, 128, 128},
                                   {192, 192, 192}}};
  std::copy(named.begin(), named.end(), table.begin());
  constexpr std::array<double, 5> kValues{255, 165, 127, 76, 38};
  // The tens step picks the hue and the units the shade. Index 35 gives hue 30, value 127 and,
  // being odd, low 63.5; halfway through sector 0 that is red 127, green 95, blue 64.
  for (int i = 10; i <= 249; ++i) {
    // The integer division comes first on purpose: it keeps the ten shades of a decade on one hue.
    const double hue = (i - 10) / 10 * 15.0;
    const double value = kValues[static_cast<std::size_t>((i - 10) % 10 / 2)];
    const double low = (i - 10) % 2 == 0 ? 0.0 : value / 2;  // half saturation when odd
    // The hue's place between the primaries, as in HSV.
    const double sector = hue / 60.0;
    const int whole = static_cast<int>(sector);
    const double f = sector - whole;
    const double rising = low + (value - low) * f, falling = value - (value - low) * f;
    double r = 0, g = 0, b = 0;
    // The hue reaches 345 at most, so the sector is 0 to 5 and the default case is sector 5.
    switch (whole) {
      case 0:
        r = value, g = rising, b = low;
        break;
      case 1:
        r = falling, g = value, b = low;
        break;
      case 2:
        r = low, g = value, b = rising;
        break;
      case 3:
        r = low, g = falling, b = value;
        break;
      case 4:
        r = rising, g = low, b = value;
        break;
      default:
        r = value, g = low, b = falling;
        break;
    }
    const auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(v)); };
    table[static_cast<std::size_t>(i)] = {byte(r), byte(g), byte(b)};
  }
  const std::array<std::uint8_t, 6> greys{51, 80, 105, 130, 190, 255};
  for (int i = 0; i < 6; ++i)
    table[static_cast<std::size_t>(250 + i)] = {greys[i], greys[i], greys[i]};
  return table;
}

// A DXF file is pairs of lines: a group code and its value.
class DxfText {
 public:
  // The value must hold no newline, or the following lines would be read with codes and values
  // swapped.
  void pair(int code, std::string_view value) {
    text_ += std::to_string(code);
    text_ += '\n';
    text_ += value;
    text_ += '\n';
  }
  void number(int code, double value) { pair(code, cadNumber(value)); }
  void integer(int code, long value) { pair(code, std::to_string(value)); }
  // A point of the composition, y flipped so that it points up.
  void point(int code, CadPoint p, double height) {
    // The codes of x, y and z lie ten apart: a point at code 11 writes 11, 21 and 31.
    number(code, p.x);
    number(code + 10, height - p.y);
    number(code + 20, 0.0);
  }
  // Moves the text out, so it comes last in the use of a DxfText.
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

// Text a DXF group can hold: one line of printable ASCII.
std::string dxfString(std::string_view text) {
  std::string out;
  // Works byte by byte, so a character of several UTF-8 bytes becomes as many question marks.
  for (const char c : text) out += (c >= ' ' && c <= '~') ? c : '?';
  return out;
}

}  // namespace

int nearestCadColour(Rgb rgb) {
  // Built on the first call and kept for later ones.
  static const std::array<Rgb, 256> table = cadColourTable();
  int best = 1;
  long bestDistance = std::numeric_limits<long>::max();
  // Entry 0 is left out because it is no colour of its own in DXF.
  for (int i = 1; i <= 255; ++i) {
    const Rgb c = table[static_cast<std::size_t>(i)];
    const long dr = long{c.r} - rgb.r, dg = long{c.g} - rgb.g, db = long{c.b} - rgb.b;
    const long distance = dr * dr + dg * dg + db * db;
    // A strict comparison lets the lowest index win a tie: white is both 7 and 255, and 7 is
    // returned.
    if (distance < bestDistance) best = i, bestDistance = distance;
  }
  return best;
}

std::string encodeDxf(const CadDrawing& drawing, const Palette& palette) {
  DxfText dxf;
  const double h = drawing.height;
  // The index must lie within drawing.layers, as it is not checked. Names pass through dxfString
  // here as in the layer table, so the two spellings agree.
  const auto layerName = [&](int layer) {
    return dxfString(drawing.layers[static_cast<std::size_t>(layer)].name);
  };

  // Group 999 is a comment, which readers skip.
  dxf.pair(999, dxfString(drawing.title));
  dxf.pair(0, "SECTION");
  dxf.pair(2, "HEADER");
  dxf.pair(9, "$ACADVER");
  dxf.pair(1, "AC1009");
  dxf.pair(9, "$EXTMIN");
  // The flip turns the bottom edge into the smallest y, so the minimum corner pairs the left x
  // with the bottom y. With height 200, an extent from y 0 to 150 becomes 50 to 200.
  dxf.point(10, {drawing.extent.topLeft.x, drawing.extent.bottomRight.y}, h);
  dxf.pair(9, "$EXTMAX");
  dxf.point(10, {drawing.extent.bottomRight.x, drawing.extent.topLeft.y}, h);
  dxf.pair(0, "ENDSEC");

  dxf.pair(0, "SECTION");
  dxf.pair(2, "TABLES");
  dxf.pair(0, "TABLE");
  dxf.pair(2, "LTYPE");
  dxf.integer(70, 1);
  dxf.pair(0, "LTYPE");
  dxf.pair(2, "CONTINUOUS");
  dxf.integer(70, 0);
  dxf.pair(3, "Solid line");
  dxf.integer(72, 65);
  dxf.integer(73, 0);
  dxf.number(40, 0.0);
  dxf.pair(0, "ENDTAB");
  dxf.pair(0, "TABLE");
  dxf.pair(2, "LAYER");
  // One more than the drawing's layers, for layer 0 written ahead of them.
  dxf.integer(70, static_cast<long>(drawing.layers.size()) + 1);
  const auto layer = [&](std::string_view name, int colour) {
    dxf.pair(0, "LAYER");
    dxf.pair(2, name);
    dxf.integer(70, 0);
    dxf.integer(62, colour);
    dxf.pair(6, "CONTINUOUS");
  };
  layer("0", 7);
  for (const CadLayer& l : drawing.layers)
    layer(dxfString(l.name), nearestCadColour(palette[l.colour]));
  dxf.pair(0, "ENDTAB");
  dxf.pair(0, "ENDSEC");

  dxf.pair(0, "SECTION");
  dxf.pair(2, "ENTITIES");
  for (const CadLine& line : drawing.lines) {
    dxf.pair(0, "LINE");
    dxf.pair(8, layerName(line.layer));
    dxf.point(10, line.from, h);
    dxf.point(11, line.to, h);
  }
  for (const CadCircle& circle : drawing.circles) {
    dxf.pair(0, "CIRCLE");
    dxf.pair(8, layerName(circle.layer));
    dxf.point(10, circle.centre, h);
    dxf.number(40, circle.radius);
  }
  for (const CadMark& mark : drawing.marks) {
    dxf.pair(0, "POINT");
    dxf.pair(8, layerName(mark.layer));
    dxf.point(10, mark.at, h);
  }
  for (const CadPolyline& polyline : drawing.polylines) {
    dxf.pair(0, "POLYLINE");
    dxf.pair(8, layerName(polyline.layer));
    // Announces that VERTEX entities follow, up to the SEQEND.
    dxf.integer(66, 1);
    // The polyline's own point is a placeholder: y = h flips to 0, so it is written as the origin,
    // and the real positions are in the vertices.
    dxf.point(10, {0, h}, h);
    dxf.integer(70, 0);
    for (const CadPoint& p : polyline.points) {
      dxf.pair(0, "VERTEX");
      dxf.pair(8, layerName(polyline.layer));
      dxf.point(10, p, h);
    }
    // Ends the vertex list, without which the next entity would be taken as part of the polyline.
    dxf.pair(0, "SEQEND");
    dxf.pair(8, layerName(polyline.layer));
  }
  for (const CadText& text : drawing.texts) {
    // A DXF text stands on its baseline, at the foot of the composition's character cell.
    dxf.pair(0, "TEXT");
    dxf.pair(8, layerName(text.layer));
    // Adding the height moves from the cell's top to its foot: text at y 16 and 8 high in a
    // drawing of height 200 gets its baseline at 176.
    dxf.point(10, {text.at.x, text.at.y + text.height}, h);
    dxf.number(40, text.height);
    dxf.pair(1, dxfString(text.text));
  }
  dxf.pair(0, "ENDSEC");
  dxf.pair(0, "EOF");
  return dxf.take();
}

}  // namespace vv
