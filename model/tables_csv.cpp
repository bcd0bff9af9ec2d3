/*
 * Writes the linkage's step tables as CSV text, one row per crank step. A constant list pairs each
 * header name with a pointer to the table member it labels. The header and the rows both walk that
 * list, so a name and its values stay in the same column.
 */
#include "model/tables_csv.h"

#include <array>
#include <string>
#include <string_view>

namespace vv {
namespace {

struct Column {
  std::string_view name;
  StepTable StepTables::*table;
};

// The columns in the order they are written.
constexpr std::array<Column, 17> kColumns{{
    {"xC", &StepTables::xC},
    {"yC", &StepTables::yC},
    {"xL", &StepTables::xL},
    {"yL", &StepTables::yL},
    {"xR", &StepTables::xR},
    {"yR", &StepTables::yR},
    {"leftSpan", &StepTables::leftSpan},
    {"rightSpan", &StepTables::rightSpan},
    {"xTBig", &StepTables::xTBig},
    {"yTBig", &StepTables::yTBig},
    {"xLBig", &StepTables::xLBig},
    {"yLBig", &StepTables::yLBig},
    {"xRBig", &StepTables::xRBig},
    {"yRBig", &StepTables::yRBig},
    {"xCBig", &StepTables::xCBig},
    {"yCBig", &StepTables::yCBig},
    {"xResultant", &StepTables::xResultant},
}};

}  // namespace

void writeTablesCsv(std::ostream& out, const StepTables& tables) {
  out << "step";
  for (const Column& column : kColumns) out << ',' << column.name;
  out << '\n';
  // Starts at 1 because entry 0 of a StepTable is unused; the output is the header plus 24 rows.
  for (int i = 1; i <= kStepCount; ++i) {
    // to_string keeps the digits plain whatever flags or locale the stream carries.
    out << std::to_string(i);
    for (const Column& column : kColumns) out << ',' << std::to_string((tables.*column.table)[i]);
    out << '\n';
  }
}

}  // namespace vv
