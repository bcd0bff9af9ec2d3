/*
 * Builds the --help text by alternating fixed blocks with lists taken from optionTable(),
 * animationKeys() and the prompt's key table, so the lists follow the tables. Each list entry
 * passes through appendItem, which lines up the descriptions. The program's name goes in for {0}
 * last, over the joined text, so the lists are searched for it too.
 */
#include "app/usage_text.h"

#include <vector>

#include "app/command_line.h"
#include "base/message.h"
#include "console/dist1_range.h"
#include "console/line_editor.h"
#include "console/screen.h"

namespace vv {
namespace {

// The prompt's keys, said with the range of Dist1, the text cell and the tab stop.
std::vector<KeyHelp> makePromptKeys() {
  // Nothing wraps a long meaning: it breaks its own lines with '\n', as "Up, Down" does, and
  // appendItem indents what follows.
  return {
      KeyHelp{"Enter", message("take the value (one outside ", kDist1Min, "..", kDist1Max,
                               " is asked for again)")},
      KeyHelp{"Escape", "clear the line; on an empty line, quit"},
      KeyHelp{"Backspace", "delete the character left of the caret"},
      KeyHelp{"Delete", "delete the character under the caret"},
      KeyHelp{"Left, Right", "move the caret one character"},
      KeyHelp{"Home, End", "move the caret to the start or the end of the line"},
      KeyHelp{"Up, Down", message("move the caret up or down one screen row (the window's\n"
                                  "width / ",
                                  kCellSize, " characters), stopping at the ends of the line")},
      KeyHelp{"Tab", message("insert blanks up to the next multiple of ", kTabStop, " characters")},
  };
}

// Built on the first call and kept until the program ends, so the span promptKeys() gives out
// stays valid.
const std::vector<KeyHelp>& promptKeyTable() {
  static const std::vector<KeyHelp> keys = makePromptKeys();
  return keys;
}

// Where the descriptions start in the option and key lists.
constexpr std::size_t kDescriptionColumn = 21;

// "  term   description", continuation lines of the description indented under its start.
void appendItem(std::string& text, std::string_view term, std::string_view description) {
  std::string line = "  ";
  line.append(term);
  // Pads to column 21 but leaves at least two blanks: "Tab" makes 5 characters and is padded to
  // 21, while a 24-character term makes 26 and its description starts at 28. Its continuation
  // lines still start at 21.
  line.resize(std::max(kDescriptionColumn, line.size() + 2), ' ');
  text += line;
  for (std::size_t start = 0;;) {
    const std::size_t end = description.find('\n', start);
    // On the last line end is npos, and substr cuts the oversized count at the end of the text.
    // "a\nb" gives "a", then 21 blanks and "b"; an empty description still ends its line.
    text += description.substr(start, end - start);
    text += '\n';
    if (end == std::string_view::npos) break;
    text.append(kDescriptionColumn, ' ');
    start = end + 1;
  }
}

// The heading brings its own line breaks, the blank line before it included.
void appendKeys(std::string& text, std::string_view heading, std::span<const KeyHelp> keys) {
  text += heading;
  for (const KeyHelp& key : keys) appendItem(text, key.keys, key.meaning);
}

void appendKeys(std::string& text, std::string_view heading, std::span<const KeyBinding> bindings) {
  text += heading;
  for (const KeyBinding& binding : bindings) {
    // A binding with no key names in its help is left out of the list.
    if (!binding.help.keys.empty()) appendItem(text, binding.help.keys, binding.help.meaning);
  }
}

}  // namespace

std::span<const KeyHelp> promptKeys() {
  return promptKeyTable();
}

std::string usageText(std::string_view programName) {
  std::string text =
      "Usage: {0} [OPTION]...\n"
      "Animates a crank-and-square-lever linkage and plots the twine waves that the\n"
      "lever's two free points trace, in a window as large as the desktop.\n"
      "\n"
      "Options:\n";
  for (const OptionSpec& option : optionTable()) {
    std::string term;
    // The term reads short name, comma, long name, then the value's name; an empty short or value
    // name drops out with its separator.
    if (!option.shortName.empty()) term.append(option.shortName).append(", ");
    term.append(option.name);
    if (!option.valueName.empty()) term.append(" ").append(option.valueName);
    appendItem(text, term, option.help);
  }
  text +=
      "\n"
      "Without any display (neither DISPLAY nor WAYLAND_DISPLAY is set) the program\n"
      "renders headless instead and, unless --record or --screenshot is given,\n"
      "records one crank turn to va_vazuv.gif in the current directory. A display\n"
      "that is set but cannot be opened is an error.\n";
  appendKeys(text, "\nKeys while the animation runs:\n", animationKeys());
  appendKeys(text, "\nKeys while Dist1 is typed:\n", promptKeyTable());
  text +=
      "\n"
      "Exit status:\n"
      "  0  the run ended normally (Escape, or after --frames frames)\n"
      "  1  an output could not be written, or the display that is set cannot be\n"
      "     opened\n"
      "  2  a bad option or value (one line on standard error names it)\n"
      "\n"
      "Examples:\n"
      "  $ {0}\n"
      "  $ {0} --dist1 100 --fullscreen\n"
      "  $ {0} --zoom 2\n"
      "  $ {0} --headless --dist1 100 --frames 30 --screenshot frame30.png\n"
      "  $ {0} --headless --dist1 -50 --record turn.gif\n"
      "  $ {0} --headless --dist1 100 --loop --record loop.gif\n"
      "  $ {0} --dist1 100 --tables -\n"
      "  $ {0} --dist1 120 --analysis fit.csv\n"
      "  $ {0} --sweep sweep.png\n";
  // Every example line starts with the program's name.
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at))
    text.replace(at, 3, programName);
  return text;
}

}  // namespace vv
