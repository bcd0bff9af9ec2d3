#pragma once

namespace vv {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no file the
// program opens later can take its number and receive what is meant for standard input,
// output or error. All three are opened for reading only: input reads as empty, and a
// write to a closed standard output still fails (EBADF) as it would have, instead of
// vanishing. Call first thing in main.
void occupyClosedStandardDescriptors();

}  // namespace vv
