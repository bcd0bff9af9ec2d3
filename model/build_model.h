#pragma once

#include <cstdint>

#include "model/model.h"

namespace vv {

// Everything derived from a typed Dist1 before the first frame: the constants of both
// linkages and the step tables of the crank angles 0, 15, ..., 345 degrees. ovalAspect is
// stored as given. Pure: reads and draws nothing.
// Any Dist1 gives a defined model. The geometry is the linkage's own for |Dist1| <= 125;
// the input step accepts only kDist1Min..kDist1Max. Beyond 125 the lever cannot reach the
// crank pin at some steps and W is 0 there, and constants and entries that leave the
// 32-bit range saturate at its ends (see computeStepIn).
Model buildModel(std::int32_t Dist1, double ovalAspect);

// The same model (ovalAspect 0) with its steps computed in double precision rather than
// extended: the same integers for every Dist1 the input accepts (the model's tests hold it to
// that), in a fraction of the time, for measuring many Dist1 values at once.
Model buildModelInDouble(std::int32_t Dist1);

}  // namespace vv
