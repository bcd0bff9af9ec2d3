/*
 * Builds an SVG document as one string, front to back: the XML header, the root element with its
 * viewport, a background rectangle, then a group per layer holding that layer's shapes and text.
 * Numbers are formatted by cadNumber; the title, layer names and texts pass through escaped(), so
 * they cannot break the markup. Colours come from the palette as hex strings.
 */
#include "encode/svg_encoder.h"

#include <cstdio>
#include <string_view>

#include "encode/cad_number.h"

namespace vv {
namespace {

std::string hexColour(Rgb rgb) {
  // Exactly '#', six digits and the terminating null: 255, 128, 0 becomes "#ff8000".
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
  return text;
}

// `text` as XML character data or an attribute value.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += (c >= ' ' && c <= '~') ? c : '?';
    }
  }
  return out;
}

std::string attribute(std::string_view name, double value) {
  return std::string(" ") + std::string(name) + "=\"" + cadNumber(value) + '"';
}

// The right-hand panel's grey, behind the drawing as behind the picture's construction.
constexpr ColourIndex kPanelGrey = 7;
// A mark of the construction: a dot of this radius.
constexpr double kMarkRadius = 1.5;

}  // namespace

std::string encodeSvg(const CadDrawing& drawing, const Palette& palette) {
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
  // The viewBox starts at the extent's corner, so shapes keep their own coordinates unshifted:
  // corners (320, 0) and (640, 200) give a viewBox of 320 0 320 200.
  const CadPoint topLeft = drawing.extent.topLeft;
  const double width = drawing.extent.bottomRight.x - topLeft.x;
  const double height = drawing.extent.bottomRight.y - topLeft.y;
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"" + attribute("width", width) +
         attribute("height", height) + " viewBox=\"" + cadNumber(topLeft.x) + ' ' +
         cadNumber(topLeft.y) + ' ' + cadNumber(width) + ' ' + cadNumber(height) + "\">\n";
  svg += "<title>" + escaped(drawing.title) + "</title>\n";
  svg += "<rect" + attribute("x", topLeft.x) + attribute("y", topLeft.y) +
         attribute("width", width) + attribute("height", height) + " fill=\"" +
         hexColour(palette[kPanelGrey]) + "\"/>\n";
  // Later elements paint over earlier ones, so layer order is stacking order. Shapes refer to a
  // layer by its position in this list; one whose index matches no layer is left out.
  for (std::size_t l = 0; l < drawing.layers.size(); ++l) {
    const CadLayer& layer = drawing.layers[l];
    const std::string colour = hexColour(palette[layer.colour]);
    const int index = static_cast<int>(l);
    // The shapes inherit these attributes: circles and polylines stay outlines, while marks and
    // texts must override both fill and stroke.
    svg += "<g id=\"" + escaped(layer.name) + "\" stroke=\"" + colour +
           "\" fill=\"none\" stroke-width=\"1\">\n";
    svg += "<title>" + escaped(layer.name) + "</title>\n";
    for (const CadLine& line : drawing.lines) {
      if (line.layer != index) continue;
      svg += "<line" + attribute("x1", line.from.x) + attribute("y1", line.from.y) +
             attribute("x2", line.to.x) + attribute("y2", line.to.y) + "/>\n";
    }
    for (const CadCircle& circle : drawing.circles) {
      if (circle.layer != index) continue;
      svg += "<circle" + attribute("cx", circle.centre.x) + attribute("cy", circle.centre.y) +
             attribute("r", circle.radius) + "/>\n";
    }
    for (const CadPolyline& polyline : drawing.polylines) {
      if (polyline.layer != index) continue;
      svg += "<polyline points=\"";
      for (std::size_t i = 0; i < polyline.points.size(); ++i) {
        if (i > 0) svg += ' ';
        svg += cadNumber(polyline.points[i].x) + ',' + cadNumber(polyline.points[i].y);
      }
      svg += "\"/>\n";
    }
    for (const CadMark& mark : drawing.marks) {
      if (mark.layer != index) continue;
      svg += "<circle" + attribute("cx", mark.at.x) + attribute("cy", mark.at.y) +
             attribute("r", kMarkRadius) + " fill=\"" + colour + "\" stroke=\"none\"/>\n";
    }
    for (const CadText& text : drawing.texts) {
      if (text.layer != index) continue;
      // SVG puts y at the text's baseline, so the height is added to the top position: top 10 and
      // height 8 give y = 18.
      svg += "<text" + attribute("x", text.at.x) + attribute("y", text.at.y + text.height) +
             attribute("font-size", text.height) + " font-family=\"monospace\" fill=\"" + colour +
             "\" stroke=\"none\">" + escaped(text.text) + "</text>\n";
    }
    svg += "</g>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace vv
