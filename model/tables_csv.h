#pragma once

#include <ostream>

#include "model/model.h"

namespace vv {

// The step tables as CSV: the header line
// step,xC,yC,xL,yL,xR,yR,leftSpan,rightSpan,xTBig,yTBig,xLBig,yLBig,xRBig,yRBig,xCBig,yCBig,xResultant
// then one line per step 1..kStepCount of decimal integers, every line ending in '\n'.
void writeTablesCsv(std::ostream& out, const StepTables& tables);

}  // namespace vv
